#include "editors/DomainRecords.h"

#include <utility>

#include "editors/RecordOutcomes.h"

using RecordOutcomes::afterChange;
using RecordOutcomes::found;
using RecordOutcomes::notRun;
using Table = LinksDatabase::Table;

namespace {

QString loadFailure(const QString& error) {
    return error + QStringLiteral(" This message will not appear once a domain has been entered.");
}

QString startPageWarning(const QString& domain) {
    return QStringLiteral("The deletion was listed as part of the default home page "
                          "designation. Unless the default home page is changed, on startup ") +
           domain + QStringLiteral(" will be allowed.  Please make a note of it. ");
}

}  // namespace

DomainRecords::DomainRecords(QString databasePath, std::optional<QStringList> lockedDomains,
                             std::function<QString()> startPageText)
    : m_database(std::move(databasePath)),
      m_lockedDomains(std::move(lockedDomains)),
      m_startPageText(std::move(startPageText)) {}

RecordListing DomainRecords::load() const {
    if (m_lockedDomains) return {*m_lockedDomains, int(m_lockedDomains->size()), {}};
    const auto rows = m_database.listInKeyOrder(Table::Domains);
    if (!rows.ok()) return {std::nullopt, 0, loadFailure(rows.error)};
    const auto count = m_database.count(Table::Domains);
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
    if (m_lockedDomains) return found({selected});
    return lookUp(selected);
}

RecordOutcome DomainRecords::beginEdit(const QString& selected) const {
    if (selected.isEmpty() || m_lockedDomains) return notRun();
    return lookUp(selected);
}

RecordOutcome DomainRecords::add(const QStringList& fields) const {
    const QString domain = fields.value(0);
    if (domain.isEmpty()) return notRun();
    RecordOutcome outcome = afterChange(m_database.addDomain(domain));
    if (!outcome.ok()) outcome.disables = RecordEditor::Control::CancelAddNew;
    return outcome;
}

RecordOutcome DomainRecords::saveEdit(const QString& selected, const QStringList& fields) const {
    if (selected.isEmpty()) return notRun();
    return afterChange(m_database.editDomain(selected, fields.value(0)));
}

RecordOutcome DomainRecords::remove(const QString& selected) const {
    if (selected.isEmpty()) return notRun();
    const auto row = m_database.lookUp(Table::Domains, selected);
    if (!row.ok()) return afterChange(row.error);
    RecordOutcome outcome = afterChange(m_database.remove(Table::Domains, selected));
    if (m_startPageText && m_startPageText().contains(row.value.text, Qt::CaseSensitive))
        outcome.messages.prepend(startPageWarning(row.value.text));
    return outcome;
}
