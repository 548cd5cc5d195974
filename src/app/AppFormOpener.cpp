/*
 * Opens each of the program's forms as a modal dialog built on the stack, so each call returns
 * only when its form has closed. The constructor sets the forms entry of its own copy of the
 * services to this opener, so a form opened from inside another form comes back here. The wizard
 * must be admitted first and runs with m_wizardOpen set. The time limit dialogs need a runtime set
 * through setTimeLimit.
 */
#include "app/AppFormOpener.h"

#include "app/TimeLimitRuntime.h"
#include "dialogs/AdminLogAccess.h"
#include "dialogs/AdminLogDialog.h"
#include "dialogs/DomainListEditor.h"
#include "dialogs/InformationDialogs.h"
#include "dialogs/RemindersDialog.h"
#include "dialogs/SetLimitDialog.h"
#include "dialogs/VisitLogViewer.h"
#include "services/DialogService.h"
#include "state/PolicySnapshot.h"
#include "wizard/WizardDialog.h"
#include "wizard/WizardEntry.h"

namespace {

const QString kNotRunning = QStringLiteral("The time limit and the reminders are not running.");

}  // namespace

AppFormOpener::AppFormOpener(const AppServices& services) : m_services(services) {
    m_services.forms = this;
}

bool AppFormOpener::openWizard(QWidget* parent, const QString& buttonCapacity) {
    if (!WizardEntry::admit(m_services, parent, buttonCapacity)) return false;
    // The policy is taken before the wizard opens and again after it closes; the handler runs only
    // when the two differ, so closing the wizard with nothing changed reopens nothing.
    const PolicySnapshot before =
        PolicySnapshot::take(*m_services.store, m_services.paths.database());
    {
        // The wizard is destroyed at the end of this block, before the second snapshot and the
        // handler.
        WizardDialog wizard(m_services, parent);
        wizard.startUp();
        // Set only while exec runs, so an administrator's log opened from a form within the wizard
        // counts as opened from inside it.
        m_wizardOpen = true;
        wizard.exec();
        m_wizardOpen = false;
    }
    if (m_policyChanged &&
        PolicySnapshot::take(*m_services.store, m_services.paths.database()) != before)
        m_policyChanged();
    return true;
}

void AppFormOpener::openVisitLog(QWidget* parent) {
    VisitLogViewer viewer(m_services, parent);
    viewer.exec();
}

void AppFormOpener::openAdminLog(QWidget* parent, bool fromWizard) {
    using AdminLogAccess::Origin;
    // The log viewer opened from inside the wizard is inside it too: the password was asked.
    const bool insideWizard = fromWizard || m_wizardOpen;
    if (!AdminLogAccess::admit(m_services, parent,
                               insideWizard ? Origin::Wizard : Origin::VisitLog))
        return;
    AdminLogDialog log(m_services, QDate::currentDate(), QTimeZone::systemTimeZone(), parent);
    log.setEntryValidator(AllowSiteProposal::editorValidator(m_services.settings()));
    log.setDeliveryStatus(m_delivery);
    log.exec();
}

void AppFormOpener::openDomainEditor(QWidget* parent, DomainEditorHost& host) {
    DomainListEditor editor(m_services, host, parent);
    editor.exec();
}

// The information dialogs arrive with their own change.
void AppFormOpener::openAbout(QWidget* parent) {
    InformationDialogs::showAbout(m_services, parent);
}

void AppFormOpener::openCompanyProfile(QWidget* parent) {
    InformationDialogs::showCompanyProfile(m_services, parent);
}

void AppFormOpener::openTipOfTheDay(QWidget* parent) {
    InformationDialogs::showTipOfTheDay(m_tip, m_services, parent);
}

void AppFormOpener::openSetLimit(QWidget* parent) {
    // Without a runtime the user is told that both are not running, and no dialog opens.
    if (!m_timeLimit) {
        m_services.dialogs->message(parent, kNotRunning);
        return;
    }
    SetLimitDialog dialog(m_timeLimit->dialogServices(), parent);
    dialog.exec();
    // Reloads however the dialog closed, so a schedule saved in it takes effect at once.
    m_timeLimit->reloadSchedule();
}

void AppFormOpener::openReminders(QWidget* parent) {
    if (!m_timeLimit) {
        m_services.dialogs->message(parent, kNotRunning);
        return;
    }
    RemindersDialog dialog(m_timeLimit->remindersServices(), parent);
    dialog.exec();
    m_timeLimit->reloadReminders();
}
