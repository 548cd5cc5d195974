/*
 * Picks the matcher for a rule: Contains gets ContainsMatcher with the case flag; every other rule
 * gets HostMatcher, which takes no case flag.
 */
#include "policy/AddressMatcher.h"

#include "policy/ContainsMatcher.h"
#include "policy/HostMatcher.h"

std::unique_ptr<AddressMatcher> makeAddressMatcher(MatchRule rule, const QStringList& entries,
                                                   bool ignoreCase) {
    if (rule == MatchRule::Contains) return std::make_unique<ContainsMatcher>(entries, ignoreCase);
    return std::make_unique<HostMatcher>(entries);
}
