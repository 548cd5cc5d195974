/*
 * Builds the host rule's index once from the entry list and answers which entry allows an address.
 * Each entry goes through EntryValidator: an invalid one is kept for ignoredEntries, a file-path
 * rule joins one list, and a site rule is filed under its host. allowingEntry checks only the file
 * rules and the buckets of the address's host and the names above it, keeping the lowest list
 * index.
 */
#include "policy/HostMatcher.h"

#include "policy/EntryValidator.h"

HostMatcher::HostMatcher(const QStringList& entries) {
    for (int i = 0; i < entries.size(); ++i) {
        const EntryReading reading = EntryValidator::read(entries.at(i));
        if (!reading.entry) {
            m_ignored.push_back({i, entries.at(i), reading.problem});
        } else if (reading.entry->kind == AllowedEntry::Kind::FilePath) {
            m_fileRules.push_back({i, *reading.entry});
        } else {
            m_siteRules[reading.entry->host].push_back({i, *reading.entry});
        }
    }
}

std::optional<int> HostMatcher::allowingEntry(const QString& address) const {
    return allowingEntry(AllowedAddress::fromText(address));
}

// The first entry in the list's order that allows the address, whichever host it is filed
// under.
std::optional<int> HostMatcher::allowingEntry(const QUrl& url) const {
    const AddressParts address = AddressParts::of(url);
    std::optional<int> first;
    const auto consider = [&](const Rules& rules) {
        for (const Rule& rule : rules) {
            // Each bucket was filled in rising index order, so once a rule passes the best match
            // so far, no later rule in it can win.
            if (first && rule.index > *first) return;
            if (rule.entry.matches(address)) first = rule.index;
        }
    };
    if (address.file) consider(m_fileRules);
    if (!address.web) return first;
    // The host itself, then each name above it at a dot boundary.
    for (qsizetype from = 0; from >= 0;) {
        const auto rules = m_siteRules.constFind(address.host.mid(from));
        if (rules != m_siteRules.constEnd()) consider(*rules);
        const qsizetype dot = address.host.indexOf(QLatin1Char('.'), from);
        from = dot < 0 ? -1 : dot + 1;
    }
    return first;
}
