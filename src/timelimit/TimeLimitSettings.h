#pragma once

#include "timelimit/Reminder.h"
#include "timelimit/TimeLimitSchedule.h"

class SettingsStore;

// The time limit's and the reminders' settings as the store holds them.
namespace TimeLimitSettings {

TimeLimitSchedule::Parsed readSchedule(const SettingsStore& settings);
Reminder::Parsed readReminders(const SettingsStore& settings);

}  // namespace TimeLimitSettings
