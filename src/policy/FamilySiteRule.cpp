/*
 * Refuses any address whose web host comes out empty; otherwise AllowedAddress::hostWithin judges
 * that host against the family domain.
 */
#include "policy/FamilySiteRule.h"

#include "policy/AllowedEntry.h"

namespace FamilySiteRule {

bool allows(const QString& address, const QString& familyDomain) {
    const QString host = AllowedAddress::webHost(AllowedAddress::fromText(address));
    return !host.isEmpty() && AllowedAddress::hostWithin(host, familyDomain);
}

}  // namespace FamilySiteRule
