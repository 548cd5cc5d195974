#pragma once

#include <QStringList>
#include <optional>

class SettingsStore;

// The settings that decide which pages a window may show, as stored at one moment: the
// restriction, family-site mode, typing, the match rule and the allowed domains (the rows of
// the database's `Domains` table, or the system file's `[Domains]` section). Two snapshots
// that differ mean the open windows follow an outdated policy.
class PolicySnapshot {
public:
    static PolicySnapshot take(SettingsStore& store, const QString& database);

    bool operator==(const PolicySnapshot& other) const;
    bool operator!=(const PolicySnapshot& other) const { return !(*this == other); }

private:
    QStringList m_values;
    QStringList m_domainRows;
    std::optional<QStringList> m_lockedDomains;
};
