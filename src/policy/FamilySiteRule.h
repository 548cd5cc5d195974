#pragma once

#include <QString>

// The family site under the host rule: a web address whose host is the family site's
// domain or a name under it, whatever else the address holds.
namespace FamilySiteRule {

bool allows(const QString& address, const QString& familyDomain);

}  // namespace FamilySiteRule
