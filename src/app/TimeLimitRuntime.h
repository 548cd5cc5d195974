#pragma once

#include <QObject>
#include <QTimeZone>
#include <memory>

#include "dialogs/TimeLimitServices.h"
#include "services/AppServices.h"

class Clock;
class ReminderScheduler;
class Speaker;
class TimeLimitMonitor;
struct BrowserContext;

// The daily time limit and the reminders while the program runs: the counter and the
// reminder schedule, read from the settings, and what the windows and the two dialogs need
// of them. Outlives every window.
class TimeLimitRuntime : public QObject {
    Q_OBJECT
public:
    // `speaker` may be null: reminders are then shown and never spoken.
    TimeLimitRuntime(const AppServices& services, Clock& clock, Speaker* speaker,
                     QTimeZone zone = QTimeZone::systemTimeZone());
    ~TimeLimitRuntime() override;

    // Reads the ledger and starts counting and scheduling.
    void start();

    TimeLimitMonitor& monitor() const { return *m_monitor; }
    ReminderScheduler& reminders() const { return *m_reminders; }
    Speaker* speaker() const { return m_speaker; }

    // What the Set Limit dialog and the grant need; they never ask for the voice.
    TimeLimitServices dialogServices() const;
    // Those and whether a voice speaks, which the Reminders dialog shows: asking loads the
    // speech engine.
    TimeLimitServices remindersServices() const;
    // Sets the counter and the grant that browser windows of `context` obey.
    void attachTo(BrowserContext& context);
    // Applies what the dialogs saved: the schedule and the reminders as the settings hold them.
    void reloadSchedule();
    void reloadReminders();

private:
    AppServices m_services;
    Clock& m_clock;
    Speaker* m_speaker;
    QTimeZone m_zone;
    std::unique_ptr<TimeLimitMonitor> m_monitor;
    std::unique_ptr<ReminderScheduler> m_reminders;
};
