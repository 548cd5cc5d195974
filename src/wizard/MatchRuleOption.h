#pragma once

#include <QObject>

class QCheckBox;
class QLabel;
class SettingsStore;

// The wizard's choice of how allowed domains match addresses: `MatchHost` stores the rule
// the moment it is clicked, and `RuleInForce` says in words which rule the settings hold.
class MatchRuleOption : public QObject {
    Q_OBJECT
public:
    MatchRuleOption(SettingsStore& settings, QCheckBox* matchHost, QLabel* ruleInForce);

    static QString ruleText(bool host);

private:
    void show();
    void clicked(bool ticked);

    SettingsStore& m_settings;
    QCheckBox* m_matchHost;
    QLabel* m_ruleInForce;
};
