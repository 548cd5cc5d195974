/*
 * Connects the time limit and reminder settings to SettingsStore. Reading hands the parsers a
 * reader bound to the right section; writing turns key/value pairs into section entries passed to
 * one writeAll call. Lock queries cover only the TimeLimit section.
 */
#include "timelimit/TimeLimitSettings.h"

#include "state/SettingsStore.h"

namespace TimeLimitSettings {

namespace {

bool writeSection(SettingsStore& settings, const QString& section,
                  const std::vector<std::pair<QString, QString>>& values) {
    std::vector<SettingsStore::Entry> entries;
    // Every pair becomes one entry of `section`; all go through a single writeAll, whose result is
    // returned.
    for (const auto& [key, value] : values) entries.push_back({section, key, value});
    return settings.writeAll(entries);
}

}  // namespace

TimeLimitSchedule::Parsed readSchedule(const SettingsStore& settings) {
    // The lambda holds `settings` by reference and is used only while parse runs.
    return TimeLimitSchedule::parse([&settings](const QString& key) {
        return settings.read(TimeLimitSchedule::kSection, key);
    });
}

Reminder::Parsed readReminders(const SettingsStore& settings) {
    return Reminder::parse(
        [&settings](const QString& key) { return settings.read(Reminder::kSection, key); });
}

bool writeSchedule(SettingsStore& settings,
                   const std::vector<std::pair<QString, QString>>& values) {
    return writeSection(settings, TimeLimitSchedule::kSection, values);
}

bool writeReminders(SettingsStore& settings, const QList<Reminder>& reminders, int previousCount) {
    return writeSection(settings, Reminder::kSection, Reminder::entries(reminders, previousCount));
}

bool isLocked(const SettingsStore& settings, const QString& key) {
    return settings.isLocked(TimeLimitSchedule::kSection, key);
}

}  // namespace TimeLimitSettings
