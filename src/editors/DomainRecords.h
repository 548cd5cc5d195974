#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "editors/RecordSource.h"
#include "policy/AddressMatcher.h"
#include "state/LinksDatabase.h"

// The domain list editor's records: table Domains, or the list the system settings file
// fixes, which is shown but never changed.
class DomainRecords : public RecordSource {
public:
    // `startPageText` gives the start page as it stands in the wizard, saved or not; `rule`
    // is the match rule in force, which decides what an entry may be.
    DomainRecords(QString databasePath, std::optional<QStringList> lockedDomains,
                  std::function<QString()> startPageText, MatchRule rule);

    // A failure keeps the list, and says that the message goes once a domain is on file.
    RecordListing load() const override;
    // A failed look-up says why and reloads the list.
    RecordOutcome show(const QString& selected) const override;
    RecordOutcome beginEdit(const QString& selected) const override;
    // Needs the text, and one the rule can use (else it is refused and says why); a failure
    // says why, switches Cancel Add New off and reloads.
    RecordOutcome add(const QStringList& fields) const override;
    // A text the rule cannot use is refused, and stays to be corrected.
    RecordOutcome saveEdit(const QString& selected, const QStringList& fields) const override;
    // Warns first when the start page names the domain: unless the start page changes, it
    // stays allowed at start-up.
    RecordOutcome remove(const QString& selected) const override;
    bool editable() const override { return !m_lockedDomains.has_value(); }

    // The entries in `order`, equal texts in the order of entry; nothing when the table
    // cannot be read.
    std::optional<QStringList> sorted(LinksDatabase::SortOrder order) const;
    MatchRule rule() const { return m_rule; }

private:
    RecordOutcome lookUp(const QString& selected) const;
    // Nothing when the rule can use `entry`, else its refusal.
    std::optional<RecordOutcome> refusal(const QString& entry) const;

    LinksDatabase m_database;
    std::optional<QStringList> m_lockedDomains;
    std::function<QString()> m_startPageText;
    MatchRule m_rule;
};
