#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// Which rule reads the allowed list.
enum class MatchRule {
    Host,      // an entry names a site (and the names under it), a path and a port
    Contains,  // an entry allows every address that contains its text anywhere
};

// The rule the settings' match flag (whole sites, or text anywhere) stands for.
inline MatchRule matchRuleFor(bool matchesWholeSites) {
    return matchesWholeSites ? MatchRule::Host : MatchRule::Contains;
}

// Decides addresses against the allowed list, and tells which entry allowed one.
class AddressMatcher {
public:
    struct IgnoredEntry {
        int index;  // in the list as given
        QString text;
        QString problem;
    };

    virtual ~AddressMatcher() = default;
    // The index, in the list as given, of the first entry that allows `address`.
    virtual std::optional<int> allowingEntry(const QString& address) const = 0;
    // The entries that take no part in the decision, and why.
    virtual QList<IgnoredEntry> ignoredEntries() const = 0;

    bool allows(const QString& address) const { return allowingEntry(address).has_value(); }
};

// The matcher of `rule` over `entries`. `ignoreCase` concerns the substring rule only: the
// host rule never minds the letter case of host names.
std::unique_ptr<AddressMatcher> makeAddressMatcher(MatchRule rule, const QStringList& entries,
                                                   bool ignoreCase);
