#include "policy/HostMatcher.h"

#include "policy/EntryValidator.h"

HostMatcher::HostMatcher(const QStringList& entries) {
    for (int i = 0; i < entries.size(); ++i) {
        const EntryReading reading = EntryValidator::read(entries.at(i));
        if (reading.entry) {
            m_rules.push_back({i, *reading.entry});
        } else {
            m_ignored.push_back({i, entries.at(i), reading.problem});
        }
    }
}

std::optional<int> HostMatcher::allowingEntry(const QString& address) const {
    return allowingEntry(AllowedAddress::fromText(address));
}

std::optional<int> HostMatcher::allowingEntry(const QUrl& url) const {
    const AddressParts address = AddressParts::of(url);
    for (const Rule& rule : m_rules) {
        if (rule.entry.matches(address)) return rule.index;
    }
    return std::nullopt;
}
