#pragma once

#include <QString>
#include <QStringList>

#include "editors/RecordSource.h"
#include "state/LinksDatabase.h"

// The quick-link editor's records: table Links, a name and an address each.
class QuickLinkRecords : public RecordSource {
public:
    explicit QuickLinkRecords(QString databasePath);

    // The Name of every link in key order. On failure the error is shown and the list and
    // boxes are left as they were.
    RecordListing load() const override;
    // The first link in natural order named `selected`. An empty selection does nothing; a
    // failed look-up reloads the list without a message.
    RecordOutcome show(const QString& selected) const override;
    // The link to edit. Failure: message, reload.
    RecordOutcome beginEdit(const QString& selected) const override;
    // Needs both texts; otherwise nothing is stored and adding goes on. Failure: message,
    // Add To List switched off, reload.
    RecordOutcome add(const QStringList& fields) const override;
    // Writes both texts, unchecked, over the link named `selected`. Failure: message, reload.
    RecordOutcome saveEdit(const QString& selected, const QStringList& fields) const override;
    // Deletes the first link named `selected`. Failure: message, reload.
    RecordOutcome remove(const QString& selected) const override;

private:
    LinksDatabase m_database;
};
