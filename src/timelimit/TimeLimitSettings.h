#pragma once

#include <QList>
#include <utility>
#include <vector>

#include "timelimit/Reminder.h"
#include "timelimit/TimeLimitSchedule.h"

class SettingsStore;

// The time limit's and the reminders' settings as the store holds them.
namespace TimeLimitSettings {

TimeLimitSchedule::Parsed readSchedule(const SettingsStore& settings);
Reminder::Parsed readReminders(const SettingsStore& settings);
// Writes `TimeLimit` keys with their values in one go; false when any was not stored.
bool writeSchedule(SettingsStore& settings, const std::vector<std::pair<QString, QString>>& values);
// Stores `reminders` in one go, clearing the `previousCount` stored before; false when any
// value was not stored.
bool writeReminders(SettingsStore& settings, const QList<Reminder>& reminders, int previousCount);
// Whether the system settings file locks a `TimeLimit` key.
bool isLocked(const SettingsStore& settings, const QString& key);

}  // namespace TimeLimitSettings
