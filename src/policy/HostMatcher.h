#pragma once

#include <QUrl>
#include <vector>

#include "policy/AddressMatcher.h"
#include "policy/AllowedEntry.h"

// The host rule: each valid entry is parsed once into a rule on the address's parts
// (host, port, path); invalid entries take no part.
class HostMatcher : public AddressMatcher {
public:
    explicit HostMatcher(const QStringList& entries);

    std::optional<int> allowingEntry(const QString& address) const override;
    std::optional<int> allowingEntry(const QUrl& url) const;
    QList<IgnoredEntry> ignoredEntries() const override { return m_ignored; }

private:
    struct Rule {
        int index;
        AllowedEntry entry;
    };
    std::vector<Rule> m_rules;
    QList<IgnoredEntry> m_ignored;
};
