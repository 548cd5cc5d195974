/*
 * Keeps the match-host box and the rule label in step with the stored settings: show reads them
 * back, clicked writes the box's value and then shows what was stored, and a ticked box is checked
 * against the domain rows the policy reads. The object is a QObject child of the box, so it lives
 * as long as the box.
 */
#include "wizard/MatchRuleOption.h"

#include <QCheckBox>
#include <QLabel>

#include "policy/EntryValidator.h"
#include "services/DialogService.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"
#include "widgets/LockedControls.h"

namespace K = SettingsKeys;

MatchRuleOption::MatchRuleOption(const AppServices& services, QCheckBox* matchHost,
                                 QLabel* ruleInForce)
    : QObject(matchHost), m_services(services), m_matchHost(matchHost), m_ruleInForce(ruleInForce) {
    LockedControls::apply(*services.store, matchHost, K::kRestriction, K::kMatch);
    connect(matchHost, &QCheckBox::clicked, this, &MatchRuleOption::clicked);
    show();
}

QString MatchRuleOption::ruleText(bool familySite, bool restricted, bool host) {
    // Family-site mode wins, then an unrestricted setting; host matters only under a restriction.
    // Example: familySite false, restricted true, host false gives the contains-an-entry rule.
    if (familySite) return QStringLiteral("Only the family site is allowed");
    if (!restricted) return QStringLiteral("All sites are allowed");
    return host ? QStringLiteral("Only the listed sites are allowed")
                : QStringLiteral("Only addresses that contain a listed entry are allowed");
}

void MatchRuleOption::show() {
    const AppSettings settings = m_services.settings();
    const bool host = settings.matchesWholeSites();
    // The box is set from storage with its signals blocked.
    const QSignalBlocker blocker(m_matchHost);
    m_matchHost->setChecked(host);
    m_ruleInForce->setText(
        ruleText(settings.familySiteOnly(), settings.domainRestrictionOn(), host));
}

// The label follows what was stored, so a write that failed shows the rule still in force.
void MatchRuleOption::clicked(bool ticked) {
    m_services.settings().setMatchesWholeSites(ticked);
    show();
    // Counting runs only when the box is still ticked after show, so a failed write or an untick
    // shows no message.
    if (!ticked || !m_matchHost->isChecked()) return;
    const int invalid = invalidHostRows();
    if (invalid == 0) return;
    m_services.dialogs->message(
        m_matchHost->window(),
        (invalid == 1
             ? QStringLiteral("1 allowed domain is not a valid site name")
             : QStringLiteral("%1 allowed domains are not valid site names").arg(invalid)) +
            QStringLiteral(
                " and will be ignored under this rule.  The Domains editor marks them and "
                "says why."));
}

// The rows the policy reads: the system file's list when it fixes one, else the database's.
int MatchRuleOption::invalidHostRows() const {
    const std::optional<QStringList> locked = m_services.store->lockedDomains();
    // A locked list is wrapped with an empty error so both sources are read alike.
    const auto rows = locked ? LinksDatabase::Result<QStringList>{*locked, {}}
                             : LinksDatabase(m_services.paths.database()).allowedDomains();
    int invalid = 0;
    for (const QString& row : rows.value) {
        // A row counts when EntryValidator reports any problem for it.
        if (!EntryValidator::problem(row).isEmpty()) ++invalid;
    }
    return invalid;
}
