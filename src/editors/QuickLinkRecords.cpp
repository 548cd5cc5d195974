/*
 * Gives the quick-link editor its records from the Links table, each a name and an address. It
 * calls the database and maps the results through the shared outcome helpers. Every action returns
 * notRun for an empty selection or missing text.
 */
#include "editors/QuickLinkRecords.h"

#include <utility>

#include "editors/RecordOutcomes.h"

using RecordOutcomes::afterChange;
using RecordOutcomes::found;
using RecordOutcomes::notRun;
using Status = RecordOutcome::Status;

QuickLinkRecords::QuickLinkRecords(QString databasePath) : m_database(std::move(databasePath)) {}

RecordListing QuickLinkRecords::load() const {
    const auto names = m_database.listInKeyOrder(LinksDatabase::Table::Links);
    if (!names.ok()) return {std::nullopt, 0, names.error};
    // The count is the number of names read; no separate count query is made.
    return {names.value, int(names.value.size()), {}};
}

RecordOutcome QuickLinkRecords::show(const QString& selected) const {
    if (selected.isEmpty()) return notRun();
    const auto link = m_database.lookUp(LinksDatabase::Table::Links, selected);
    // Unlike the other actions, a failed look-up here gives Failed and a reload with no message.
    if (!link.ok()) {
        RecordOutcome outcome;
        outcome.status = Status::Failed;
        outcome.reload = true;
        return outcome;
    }
    return found({link.value.text, link.value.url});
}

RecordOutcome QuickLinkRecords::beginEdit(const QString& selected) const {
    if (selected.isEmpty()) return notRun();
    const auto link = m_database.lookUp(LinksDatabase::Table::Links, selected);
    if (!link.ok()) return afterChange(link.error);
    return found({link.value.text, link.value.url});
}

RecordOutcome QuickLinkRecords::add(const QStringList& fields) const {
    const QString name = fields.value(0);
    const QString url = fields.value(1);
    if (name.isEmpty() || url.isEmpty()) return notRun();
    RecordOutcome outcome = afterChange(m_database.addLink(name, url));
    // A failed add switches Add To List off in the outcome, where DomainRecords switches Cancel
    // Add New off instead.
    if (!outcome.ok()) outcome.disables = RecordEditor::Control::AddRec;
    return outcome;
}

RecordOutcome QuickLinkRecords::saveEdit(const QString& selected, const QStringList& fields) const {
    if (selected.isEmpty()) return notRun();
    // Missing fields reach editLink as empty strings, because QStringList::value returns an empty
    // string past the end.
    return afterChange(m_database.editLink(selected, fields.value(0), fields.value(1)));
}

RecordOutcome QuickLinkRecords::remove(const QString& selected) const {
    if (selected.isEmpty()) return notRun();
    return afterChange(m_database.remove(LinksDatabase::Table::Links, selected));
}
