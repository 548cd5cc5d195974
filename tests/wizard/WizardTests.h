#pragma once

// The wizard's test classes, one per tab and one for the dialog as a whole. Each runs its
// class through QTest::qExec and returns what that returns; tst_wizard.cpp runs them all.
int runWizardDialogTests(int argc, char** argv);
int runHomePageTabTests(int argc, char** argv);
int runLinksTabTests(int argc, char** argv);
int runAboutBoxTabTests(int argc, char** argv);
int runToolBarTabTests(int argc, char** argv);
int runCompanyProfileTabTests(int argc, char** argv);
int runSettingsTabTests(int argc, char** argv);
int runWizardKeysTests(int argc, char** argv);
