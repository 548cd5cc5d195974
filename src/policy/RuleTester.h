#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "policy/AddressMatcher.h"

// What the domain list editor tells the administrator about the list: which entry allows
// an address, and what is wrong with an entry, in words.
class RuleTester {
public:
    // `shippedPages`: the program's own pages, which the host rule always allows.
    RuleTester(MatchRule rule, const QStringList& entries, const QStringList& shippedPages = {});
    ~RuleTester();

    // The verdict on `address` and the entry behind it; empty for an empty address.
    QString verdict(const QString& address) const;
    // Why `entry` cannot stand in the list under `rule`; empty when it can. The substring
    // rule takes any entry.
    static QString entryProblem(MatchRule rule, const QString& entry);

private:
    MatchRule m_rule;
    QStringList m_entries;
    QStringList m_shippedPages;
    std::unique_ptr<AddressMatcher> m_matcher;
};
