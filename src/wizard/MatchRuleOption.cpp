#include "wizard/MatchRuleOption.h"

#include <QCheckBox>
#include <QLabel>

#include "policy/AddressMatcher.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"
#include "wizard/LockedControls.h"

namespace K = SettingsKeys;

MatchRuleOption::MatchRuleOption(SettingsStore& settings, QCheckBox* matchHost, QLabel* ruleInForce)
    : QObject(matchHost), m_settings(settings), m_matchHost(matchHost), m_ruleInForce(ruleInForce) {
    LockedControls::apply(settings, matchHost, K::kRestriction, K::kMatch);
    connect(matchHost, &QCheckBox::clicked, this, &MatchRuleOption::clicked);
    show();
}

QString MatchRuleOption::ruleText(bool host) {
    return host ? QStringLiteral("Rule in force: host (example.org allows www.example.org).")
                : QStringLiteral("Rule in force: contains (an entry anywhere in the address).");
}

void MatchRuleOption::show() {
    const bool host =
        matchRuleNamed(m_settings.read(K::kRestriction, K::kMatch)) == MatchRule::Host;
    const QSignalBlocker blocker(m_matchHost);
    m_matchHost->setChecked(host);
    m_ruleInForce->setText(ruleText(host));
}

// The label follows what was stored, so a write that failed shows the rule still in force.
void MatchRuleOption::clicked(bool ticked) {
    m_settings.write(K::kRestriction, K::kMatch,
                     QString::fromLatin1(ticked ? K::kMatchHost : K::kMatchContains));
    show();
}
