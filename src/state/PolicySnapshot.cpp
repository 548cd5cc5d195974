#include "state/PolicySnapshot.h"

#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"

namespace K = SettingsKeys;

PolicySnapshot PolicySnapshot::take(const SettingsStore& store, const QString& database) {
    const auto value = [&store](const char* section, const char* key) {
        return store.read(QString::fromLatin1(section), QString::fromLatin1(key));
    };
    PolicySnapshot snapshot;
    // Stored texts, compared as they are: any edit counts, even one that keeps the meaning.
    snapshot.m_values = {value(K::kRestriction, K::kAllowed), value(K::kDisney, K::kOnly),
                         value(K::kManualBrowsing, K::kAllowed), value(K::kRestriction, K::kMatch)};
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
