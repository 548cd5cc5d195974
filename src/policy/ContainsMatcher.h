#pragma once

#include "policy/AddressMatcher.h"

// The substring rule: an entry allows every address that contains it, in the host, the
// path or the query alike. Kept for the lists written for it.
class ContainsMatcher : public AddressMatcher {
public:
    ContainsMatcher(const QStringList& entries, bool ignoreCase);

    std::optional<int> allowingEntry(const QString& address) const override;
    QList<IgnoredEntry> ignoredEntries() const override;

private:
    QStringList m_entries;  // up to the first empty one, folded when case is ignored
    int m_given = 0;
    bool m_ignoreCase;
};
