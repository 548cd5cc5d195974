#pragma once

#include <QHash>
#include <QUrl>
#include <vector>

#include "policy/AddressMatcher.h"
#include "policy/AllowedEntry.h"

// The host rule: each valid entry is parsed once into a rule on the address's parts
// (host, port, path); invalid entries take no part. Site rules are filed under their host,
// so a verdict looks only at the rules for the address's host and the names above it.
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
    using Rules = std::vector<Rule>;

    QHash<QString, Rules> m_siteRules;  // by host
    Rules m_fileRules;
    QList<IgnoredEntry> m_ignored;
};
