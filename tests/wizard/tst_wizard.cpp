#include <QApplication>
#include <QtTest>

#include "WizardTests.h"

// The wizard's test classes as one program, so that CTest still runs them as one test. The
// application is set up as QTEST_MAIN sets it up; the program fails if any class fails.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    int failedClasses = 0;
    for (const auto run :
         {runWizardDialogTests, runHomePageTabTests, runLinksTabTests, runAboutBoxTabTests,
          runToolBarTabTests, runCompanyProfileTabTests, runSettingsTabTests, runWizardKeysTests})
        if (run(argc, argv) != 0) ++failedClasses;
    return failedClasses;
}
