#pragma once

#include <QObject>

#include "services/AppServices.h"

class QCheckBox;
class QLabel;

// The wizard's choice of how allowed domains match addresses: `MatchHost` stores the rule
// the moment it is clicked, and `RuleInForce` says in plain words what the settings allow.
// Ticking the box says how many rows of the list the host rule cannot use.
class MatchRuleOption : public QObject {
    Q_OBJECT
public:
    MatchRuleOption(const AppServices& services, QCheckBox* matchHost, QLabel* ruleInForce);

    // What is in force, in plain words.
    static QString ruleText(bool familySite, bool restricted, bool host);
    // Shows the stored settings again, after the restriction or family-site mode changed.
    void show();

private:
    void clicked(bool ticked);
    int invalidHostRows() const;

    AppServices m_services;
    QCheckBox* m_matchHost;
    QLabel* m_ruleInForce;
};
