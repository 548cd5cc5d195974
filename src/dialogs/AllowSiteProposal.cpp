/*
 * Decides whether a refused visit's site may be proposed for the allowed domains and in what form,
 * and checks the entry typed. The reasons to decline are tested in a fixed order: not refused,
 * family-site mode, a locked list, no host. The first that holds supplies its message. The store
 * overload reads those conditions from the settings and hands them to the plain overload.
 */
#include "dialogs/AllowSiteProposal.h"

#include "policy/RuleTester.h"
#include "state/AppSettings.h"
#include "state/SettingsStore.h"

MatchRule AllowSiteProposal::ruleIn(const AppSettings& settings) {
    return matchRuleFor(settings.matchesWholeSites());
}

AllowSiteProposal::Outcome AllowSiteProposal::propose(const VisitLogQuery::Row& row, MatchRule rule,
                                                      bool familySiteMode, bool listLocked) {
    if (!row.refused) return {false, {}, notRefusedMessage()};
    if (familySiteMode) return {false, {}, familySiteMessage()};
    if (listLocked) return {false, {}, lockedMessage()};
    if (row.host.isEmpty()) return {false, {}, noHostMessage()};
    // Under the Host rule the host gets a leading dot, so 'ex.com' becomes '.ex.com'; any other
    // rule takes the bare host.
    return {true, rule == MatchRule::Host ? QLatin1Char('.') + row.host : row.host, {}};
}

AllowSiteProposal::Outcome AllowSiteProposal::propose(const VisitLogQuery::Row& row,
                                                      SettingsStore& settings) {
    const AppSettings view(settings);
    // The list counts as locked whenever the store returns a list at all, even an empty one.
    return propose(row, ruleIn(view), view.familySiteOnly(), settings.lockedDomains().has_value());
}

AllowSiteProposal::Validator AllowSiteProposal::editorValidator(const AppSettings& settings) {
    const MatchRule rule = ruleIn(settings);
    // The rule is read once, so the validator keeps it even if the settings change later.
    return [rule](const QString& entry) { return RuleTester::entryProblem(rule, entry); };
}

QString AllowSiteProposal::basicProblem(const QString& entry) {
    if (entry.trimmed().isEmpty()) return QStringLiteral("Type the site to allow.");
    // Any whitespace inside the entry, a tab as much as a space, rejects it; trimming is left to
    // the caller.
    for (const QChar c : entry)
        if (c.isSpace()) return QStringLiteral("A site to allow has no blanks in it.");
    return QString();
}

QString AllowSiteProposal::notRefusedMessage() {
    return QStringLiteral("This visit was not refused, so its site is already allowed.");
}

QString AllowSiteProposal::familySiteMessage() {
    return QStringLiteral(
        "Family-site mode refused this visit.  The allowed domains take no part in it, so "
        "adding the site there would not let it through.");
}

QString AllowSiteProposal::lockedMessage() {
    return QStringLiteral(
        "The allowed domains are fixed by the system settings file.  Nothing can be added "
        "to them here.");
}

QString AllowSiteProposal::noHostMessage() {
    return QStringLiteral(
        "This address names no site (it may be a local file).  Add it in the domain list "
        "editor.");
}
