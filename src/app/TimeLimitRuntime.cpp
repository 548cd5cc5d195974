/*
 * Builds the time limit monitor and the reminder scheduler from the settings at construction, but
 * neither runs until start. It hands the dialogs TimeLimitServices bundles whose closures reach
 * the monitor and a copy of the settings. attachTo puts the monitor and a grant closure into a
 * BrowserContext. The reload methods read the settings again into the existing monitor and
 * scheduler.
 */
#include "app/TimeLimitRuntime.h"

#include "browser/BrowserContext.h"
#include "platform/AdminPasswordPrompt.h"
#include "services/DialogService.h"
#include "services/Speaker.h"
#include "state/SettingsStore.h"
#include "timelimit/ReminderScheduler.h"
#include "timelimit/TimeLimitMonitor.h"
#include "timelimit/TimeLimitSettings.h"

TimeLimitRuntime::TimeLimitRuntime(const AppServices& services, Clock& clock, Speaker* speaker,
                                   QTimeZone zone)
    : m_services(services),
      m_clock(clock),
      m_speaker(speaker),
      m_zone(std::move(zone)),
      m_monitor(std::make_unique<TimeLimitMonitor>(
          TimeLimitSettings::readSchedule(*services.store).schedule, services.paths.database(),
          clock, m_zone)),
      m_reminders(std::make_unique<ReminderScheduler>(
          TimeLimitSettings::readReminders(*services.store).reminders, clock, m_zone)) {
    // A missing database is the frame's to report, once; any other ledger error is shown.
    connect(m_monitor.get(), &TimeLimitMonitor::ledgerProblem, this, [this](const QString& error) {
        // Ledger errors are shown with no parent window.
        if (m_services.paths.databaseExists()) m_services.dialogs->message(nullptr, error);
    });
}

TimeLimitRuntime::~TimeLimitRuntime() = default;

void TimeLimitRuntime::start() {
    m_monitor->start();
    m_reminders->start();
}

TimeLimitServices TimeLimitRuntime::dialogServices() const {
    TimeLimitServices services;
    services.settings = m_services.store;
    services.dialogs = m_services.dialogs;
    services.databaseFile = m_services.paths.database();
    services.clock = &m_clock;
    services.zone = m_zone;
    // The closures hold copies of the settings value and the dialog pointer, but only a raw
    // monitor pointer, so this runtime must outlive every bundle it hands out.
    const AppSettings settings = m_services.settings();
    DialogService* dialogs = m_services.dialogs;
    services.askAdminPassword = [settings, dialogs](QWidget* parent) {
        return AdminPasswordPrompt::admit(*dialogs, parent, settings.passwordHash());
    };
    TimeLimitMonitor* monitor = m_monitor.get();
    services.grantMinutes = [monitor](int minutes) { return monitor->grant(minutes); };
    return services;
}

TimeLimitServices TimeLimitRuntime::remindersServices() const {
    TimeLimitServices services = dialogServices();
    // A null speaker gives false without asking anything; available() is called only here, never
    // from dialogServices.
    services.voiceAvailable = m_speaker && m_speaker->available();
    return services;
}

void TimeLimitRuntime::attachTo(BrowserContext& context) {
    context.timeLimit = m_monitor.get();
    // The bundle is built once, here, and copied into the closure, so each grant from a window
    // uses that same bundle.
    context.grantExtraTime = [services = dialogServices()](QWidget* parent) {
        return grantExtraTime(parent, services);
    };
}

void TimeLimitRuntime::reloadSchedule() {
    // Only the schedule part of what is read is applied; the running monitor takes it in place.
    m_monitor->setSchedule(TimeLimitSettings::readSchedule(*m_services.store).schedule);
}

void TimeLimitRuntime::reloadReminders() {
    m_reminders->setReminders(TimeLimitSettings::readReminders(*m_services.store).reminders);
}
