#pragma once

#include <QList>
#include <utility>

#include "timelimit/Reminder.h"
#include "timelimit/TimeLimitSchedule.h"

class SettingsStore;

// The time limit's and the reminders' settings as the store holds them.
namespace TimeLimitSettings {

TimeLimitSchedule::Parsed readSchedule(const SettingsStore& settings);
Reminder::Parsed readReminders(const SettingsStore& settings);
// Writes `TimeLimit` keys with their values in one go; false when any was not stored.
bool writeSchedule(SettingsStore& settings, const QList<std::pair<QString, QString>>& values);
// Whether the system settings file locks a `TimeLimit` key.
bool isLocked(const SettingsStore& settings, const QString& key);

}  // namespace TimeLimitSettings
