/*
 * Records form requests instead of opening forms. Each open call appends a fixed name to opened,
 * so a test can compare the sequence of forms asked for. openWizard also records its capacity text
 * and returns wizardShown.
 */
#pragma once

#include <QStringList>

#include "services/FormOpener.h"

// Records which form was asked for, in order, instead of opening it.
class RecordingFormOpener : public FormOpener {
public:
    bool openWizard(QWidget*, const QString& buttonCapacity) override {
        opened << QStringLiteral("Form1");
        capacities << buttonCapacity;
        return wizardShown;
    }
    void openVisitLog(QWidget*) override { opened << QStringLiteral("frmTip1"); }
    void openAdminLog(QWidget*, bool fromWizard) override {
        // The two routes to the admin log get different names, so a test can tell them apart.
        opened << (fromWizard ? QStringLiteral("frmAdminLog from the wizard")
                              : QStringLiteral("frmAdminLog"));
    }
    void openDomainEditor(QWidget*, DomainEditorHost&) override {
        opened << QStringLiteral("Form8");
    }
    void openAbout(QWidget*) override { opened << QStringLiteral("frmAbout"); }
    void openCompanyProfile(QWidget*) override { opened << QStringLiteral("company"); }
    void openTipOfTheDay(QWidget*) override { opened << QStringLiteral("frmTip"); }
    void openSetLimit(QWidget*) override { opened << QStringLiteral("SetLimitDialog"); }
    void openReminders(QWidget*) override { opened << QStringLiteral("RemindersDialog"); }

    QStringList opened, capacities;
    // Setting this to false makes openWizard report that the wizard was not shown.
    bool wizardShown = true;
};
