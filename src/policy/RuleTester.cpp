/*
 * Builds one matcher for the chosen rule and entries, then turns each check into a sentence for
 * the domain list editor.
 */
#include "policy/RuleTester.h"

#include "policy/EntryValidator.h"
#include "policy/PolicyAddress.h"
#include "policy/ShippedPages.h"

RuleTester::RuleTester(MatchRule rule, const QStringList& entries, const QStringList& shippedPages)
    : m_rule(rule),
      m_entries(entries),
      m_shippedPages(shippedPages),
      m_matcher(makeAddressMatcher(rule, entries, false)) {}

RuleTester::~RuleTester() = default;

QString RuleTester::verdict(const QString& address) const {
    // A blank address gets no verdict; the scheme is checked before any entry, so no entry can
    // allow a data: address; shipped pages pass ahead of the list under the host rule only.
    if (address.trimmed().isEmpty()) return {};
    if (!PolicyAddress::searchableText(address))
        return QStringLiteral(
            "Not allowed: only web (http, https) and file addresses can be allowed.");
    if (m_rule == MatchRule::Host && ShippedPages::contains(m_shippedPages, address))
        return QStringLiteral("Allowed: one of the program's own pages");
    const auto entry = m_matcher->allowingEntry(address);
    if (!entry) return QStringLiteral("Not allowed: no entry allows this address.");
    // The matcher's index points into the same list it was built from, so the entry is quoted as
    // typed.
    return QStringLiteral("Allowed by ") + m_entries.at(*entry);
}

QString RuleTester::entryProblem(MatchRule rule, const QString& entry) {
    return rule == MatchRule::Host ? EntryValidator::problem(entry) : QString();
}
