#pragma once

#include <QString>
#include <functional>

#include "policy/AddressMatcher.h"
#include "state/VisitLogQuery.h"

class AppSettings;
class SettingsStore;

// What "Allow this site" offers for a row of the visit log: the entry to add to the allowed
// domains, or why nothing can be added.
//
// The entry follows the list's matching rule (`Restriction`/`Match`): under `Host` it is the
// refused host in the single-host form (".host", the host alone, not the names under it);
// under `Contains` it is the host itself. A refusal made by family-site mode is not the
// domain list's, so nothing is proposed for it; neither when the system settings file fixes
// the `[Domains]` list. Whether the administrator's (possibly edited) entry is valid is
// decided by the validator handed in, the same one the domain list editor uses.
class AllowSiteProposal {
public:
    struct Outcome {
        bool proposed = false;
        QString entry;    // the proposal, when there is one
        QString message;  // why there is none
    };

    // An empty text when the entry is valid, else the reason.
    using Validator = std::function<QString(const QString& entry)>;

    // The rule in force, as the settings view reads it for every other part of the program.
    static MatchRule ruleIn(const AppSettings& settings);
    static Outcome propose(const VisitLogQuery::Row& row, MatchRule rule, bool familySiteMode,
                           bool listLocked);
    // Reads the rule, family-site mode and the lock from `settings`.
    static Outcome propose(const VisitLogQuery::Row& row, SettingsStore& settings);

    // The domain list editor's check of an entry under the rule in force: under `Host` an
    // entry must name a site (not a public suffix such as "co.uk").
    static Validator editorValidator(const AppSettings& settings);

    // The check the domain list editor makes where no stricter validator is plugged in: an
    // entry must not be empty, nor hold blanks, which no address contains.
    static QString basicProblem(const QString& entry);

    static QString notRefusedMessage();
    static QString familySiteMessage();
    static QString lockedMessage();
    static QString noHostMessage();
};
