/*
 * Supplies the domain editor's records, either from the Domains table or from a locked list that
 * is shown but never written. Each action first checks for an empty selection, then checks new
 * texts against the match rule, then calls the database and turns the result into an outcome with
 * the shared helpers. Removal also warns when the start page text still names the removed domain.
 */
#include "editors/DomainRecords.h"

#include <algorithm>
#include <utility>

#include "editors/RecordOutcomes.h"
#include "policy/RuleTester.h"

using RecordOutcomes::afterChange;
using RecordOutcomes::found;
using RecordOutcomes::notRun;
using Table = LinksDatabase::Table;

namespace {

QString loadFailure(const QString& error) {
    return error + QStringLiteral(" This message will not appear once a domain has been entered.");
}

QString startPageWarning(const QString& domain) {
    return QStringLiteral(
               "The deletion was listed as part of the default home page "
               "designation. Unless the default home page is changed, on startup ") +
           domain + QStringLiteral(" will be allowed.  Please make a note of it. ");
}

}  // namespace

DomainRecords::DomainRecords(QString databasePath, std::optional<QStringList> lockedDomains,
                             std::function<QString()> startPageText, MatchRule rule)
    : m_database(std::move(databasePath)),
      m_lockedDomains(std::move(lockedDomains)),
      m_startPageText(std::move(startPageText)),
      m_rule(rule) {}

std::optional<RecordOutcome> DomainRecords::refusal(const QString& entry) const {
    const QString problem = RuleTester::entryProblem(m_rule, entry);
    if (problem.isEmpty()) return std::nullopt;
    RecordOutcome outcome;
    outcome.status = RecordOutcome::Status::Refused;
    outcome.messages
        << QStringLiteral("\"%1\" cannot be an allowed domain.  %2").arg(entry, problem);
    return outcome;
}

RecordListing DomainRecords::load() const {
    // A locked list skips the database; its count is its own size and it has no error.
    if (m_lockedDomains) return {*m_lockedDomains, int(m_lockedDomains->size()), {}};
    const auto rows = m_database.listInKeyOrder(Table::Domains);
    if (!rows.ok()) return {std::nullopt, 0, loadFailure(rows.error)};
    const auto count = m_database.count(Table::Domains);
    // If only the count fails, the rows already read are still returned, with a count of 0 and the
    // error.
    if (!count.ok()) return {rows.value, 0, loadFailure(count.error)};
    return {rows.value, count.value, {}};
}

RecordOutcome DomainRecords::lookUp(const QString& selected) const {
    const auto row = m_database.lookUp(Table::Domains, selected);
    if (!row.ok()) return afterChange(row.error);
    return found({row.value.text});
}

RecordOutcome DomainRecords::show(const QString& selected) const {
    if (selected.isEmpty()) return notRun();
    // Locked entries have no row to look up, so the selected text itself is the one field.
    if (m_lockedDomains) return found({selected});
    return lookUp(selected);
}

RecordOutcome DomainRecords::beginEdit(const QString& selected) const {
    // Locked domains cannot be edited, so editing never starts for them.
    if (selected.isEmpty() || m_lockedDomains) return notRun();
    return lookUp(selected);
}

RecordOutcome DomainRecords::add(const QStringList& fields) const {
    const QString domain = fields.value(0);
    if (domain.isEmpty()) return notRun();
    // The rule check runs before the database, so a refused text is never stored and the outcome
    // carries the reason.
    if (auto refused = refusal(domain)) return *refused;
    RecordOutcome outcome = afterChange(m_database.addDomain(domain));
    if (!outcome.ok()) outcome.disables = RecordEditor::Control::CancelAddNew;
    return outcome;
}

RecordOutcome DomainRecords::saveEdit(const QString& selected, const QStringList& fields) const {
    if (selected.isEmpty()) return notRun();
    if (auto refused = refusal(fields.value(0))) return *refused;
    return afterChange(m_database.editDomain(selected, fields.value(0)));
}

RecordOutcome DomainRecords::remove(const QString& selected) const {
    if (selected.isEmpty()) return notRun();
    // The row is read before deletion because its text is needed afterwards for the start page
    // check.
    const auto row = m_database.lookUp(Table::Domains, selected);
    if (!row.ok()) return afterChange(row.error);
    RecordOutcome outcome = afterChange(m_database.remove(Table::Domains, selected));
    // This is a case-sensitive substring test: a start page containing "example.org/home" warns
    // for the domain "example.org". The warning is placed ahead of the outcome's own messages.
    if (m_startPageText && m_startPageText().contains(row.value.text, Qt::CaseSensitive))
        outcome.messages.prepend(startPageWarning(row.value.text));
    return outcome;
}

std::optional<QStringList> DomainRecords::sorted(LinksDatabase::SortOrder order) const {
    const bool ascending = order == LinksDatabase::SortOrder::Ascending;
    if (m_lockedDomains) {
        QStringList lines = *m_lockedDomains;
        // stable_sort keeps equal texts in the locked list's order. Descending swaps the operands
        // instead of reversing the list, so equal texts keep that order there too.
        std::stable_sort(
            lines.begin(), lines.end(),
            [ascending](const QString& a, const QString& b) { return ascending ? a < b : b < a; });
        return lines;
    }
    const auto rows = m_database.sortedList(Table::Domains, order);
    if (!rows.ok()) return std::nullopt;
    return rows.value;
}
