#pragma once

#include <QDialog>
#include <QHash>
#include <memory>

#include "dialogs/TimeLimitServices.h"
#include "state/UsageLedger.h"
#include "timelimit/TimeLimitEditor.h"

namespace Ui {
class SetLimitDialog;
}

// The administrator's daily time limit: each weekday's allowance and allowed hours, chosen
// from a list of days, and the time a new day starts. The values are checked and stored by
// Save, only when every one is understood; closing with unsaved edits asks first. The dialog
// shows today's state, what the edited values mean for today, the values it does not
// understand, and the clock changes and grants recorded. TimeLimitEditor makes the decisions.
class SetLimitDialog : public QDialog {
    Q_OBJECT
public:
    SetLimitDialog(TimeLimitServices services, QWidget* parent = nullptr);
    ~SetLimitDialog() override;

    // Reads the stored schedule and the ledger again and shows what they mean now.
    void refresh();
    // Stores the edited values; false, naming the first value not understood, when any is.
    bool save();

public slots:
    // Asks whether unsaved edits are to be saved first.
    void reject() override;

private:
    int currentDay() const;
    int currentRange() const;
    void showDay();
    void showRange();
    void showProblems();
    // Shows the problems and what the edited values mean for today, on `usage` when given,
    // else on the ledger read afresh.
    void edited(const UsageLedger::Snapshot* usage = nullptr);
    void setMarked(QWidget* widget, bool marked);
    void lockIfLocked(QWidget* widget, bool locked);
    void grant();

    std::unique_ptr<Ui::SetLimitDialog> m_ui;
    TimeLimitServices m_services;
    TimeLimitEditor m_editor;
    QHash<QWidget*, QString> m_toolTips;  // as designed, for controls a lock may change
    bool m_showing = false;
};
