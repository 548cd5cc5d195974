/*
 * Allows an address whose searchable text contains an entry and reports the first such entry.
 * Entries are kept up to the first empty one, so indices match the given list.
 */
#include "policy/ContainsMatcher.h"

#include "policy/PolicyAddress.h"

ContainsMatcher::ContainsMatcher(const QStringList& entries, bool ignoreCase)
    : m_given(entries.size()), m_ignoreCase(ignoreCase) {
    for (const QString& entry : entries) {
        // An empty entry ends the list: it would otherwise match every address.
        if (entry.isEmpty()) break;
        // Entries are upper-cased once here, so each lookup upper-cases only the address.
        m_entries << (ignoreCase ? entry.toUpper() : entry);
    }
}

std::optional<int> ContainsMatcher::allowingEntry(const QString& address) const {
    const auto searchable = PolicyAddress::searchableText(address);
    // An address with no searchable text is never allowed.
    if (!searchable) return std::nullopt;
    const QString haystack = m_ignoreCase ? searchable->toUpper() : *searchable;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (haystack.contains(m_entries.at(i))) return i;
    }
    return std::nullopt;
}

QList<AddressMatcher::IgnoredEntry> ContainsMatcher::ignoredEntries() const {
    if (m_entries.size() == m_given) return {};
    // One report covers the empty entry and all after it: for ["a", "", "b"], index 1 is reported.
    return {{static_cast<int>(m_entries.size()), QString(),
             QStringLiteral("An empty entry ends the list.")}};
}
