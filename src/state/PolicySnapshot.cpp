#include "state/PolicySnapshot.h"

#include "state/AppSettings.h"
#include "state/LinksDatabase.h"
#include "state/SettingsStore.h"

PolicySnapshot PolicySnapshot::take(SettingsStore& store, const QString& database) {
    PolicySnapshot snapshot;
    snapshot.m_values = AppSettings(store).browsingPolicyTexts();
    const auto rows = LinksDatabase(database).listInKeyOrder(LinksDatabase::Table::Domains);
    // A list that cannot be read is not a change of its own: it reads as empty both times.
    if (rows.ok()) snapshot.m_domainRows = rows.value;
    snapshot.m_lockedDomains = store.lockedDomains();
    return snapshot;
}

bool PolicySnapshot::operator==(const PolicySnapshot& other) const {
    return m_values == other.m_values && m_domainRows == other.m_domainRows &&
           m_lockedDomains == other.m_lockedDomains;
}
