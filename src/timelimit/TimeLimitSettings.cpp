#include "timelimit/TimeLimitSettings.h"

#include "state/SettingsStore.h"

namespace TimeLimitSettings {

TimeLimitSchedule::Parsed readSchedule(const SettingsStore& settings) {
    return TimeLimitSchedule::parse([&settings](const QString& key) {
        return settings.read(TimeLimitSchedule::kSection, key);
    });
}

Reminder::Parsed readReminders(const SettingsStore& settings) {
    return Reminder::parse(
        [&settings](const QString& key) { return settings.read(Reminder::kSection, key); });
}

bool writeSchedule(SettingsStore& settings, const QList<std::pair<QString, QString>>& values) {
    std::vector<SettingsStore::Entry> entries;
    for (const auto& [key, value] : values)
        entries.push_back({TimeLimitSchedule::kSection, key, value});
    return settings.writeAll(entries);
}

bool isLocked(const SettingsStore& settings, const QString& key) {
    return settings.isLocked(TimeLimitSchedule::kSection, key);
}

}  // namespace TimeLimitSettings
