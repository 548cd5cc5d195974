/*
 * Edits the week's time-limit schedule through a TimeLimitEditor, which reads each value from the
 * schedule's settings section and asks whether it is locked. Choosing a day runs showDay, which
 * redraws that day's allowance and hour ranges, then showRange, which puts the chosen range into
 * the two time boxes; m_showing is set around these redraws so the change handlers do not write
 * shown values back into the editor. Each edit calls edited, which marks problems and previews the
 * rules' state now. save writes only the changed values, and refresh rereads the stored schedule,
 * the usage ledger, the grants and the clock events.
 */
#include "dialogs/SetLimitDialog.h"

#include <QStyle>

#include "services/DialogService.h"
#include "state/AppSettings.h"
#include "state/SettingsStore.h"
#include "state/UsageLedger.h"
#include "timelimit/Clock.h"
#include "timelimit/TimeLimitRules.h"
#include "timelimit/TimeLimitSchedule.h"
#include "timelimit/TimeLimitSettings.h"
#include "timelimit/TimeLimitTexts.h"
#include "ui_SetLimitDialog.h"
#include "widgets/LockedControls.h"

namespace {

QString minutesText(qint64 seconds) {
    // qAbs makes a backward clock jump, which has negative seconds, read as a positive count; the
    // division truncates, so 119 seconds give "1 minute" and -150 give "2 minutes".
    const qint64 minutes = qAbs(seconds) / 60;
    return minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
}

// What `schedule` and `usage` mean at the clock's reading now.
TimeLimitRules::State stateNow(const TimeLimitServices& services, const TimeLimitSchedule& schedule,
                               const UsageLedger::Snapshot& usage) {
    TimeLimitRules::Input input;
    input.schedule = schedule;
    input.usage = usage;
    // Evaluated at the clock's wall time in the services' zone, for both the today line and the
    // preview.
    input.instant = services.clock->wallUtc();
    input.zone = services.zone;
    return TimeLimitRules::evaluate(input);
}

using Field = TimeLimitEditor::Field;

}  // namespace

SetLimitDialog::SetLimitDialog(TimeLimitServices services, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::SetLimitDialog>()),
      m_services(std::move(services)),
      m_editor(
          [this](const QString& key) {
              return m_services.settings->read(TimeLimitSchedule::kSection, key);
          },
          [this](const QString& key) {
              return TimeLimitSettings::isLocked(*m_services.settings, key);
          }) {
    m_ui->setupUi(this);
    // Styles every widget whose "invalid" property setMarked has set to true.
    setStyleSheet(QStringLiteral("[invalid=\"true\"] { background-color: #ffd8d8; }"));
    // The designed tips are kept so lockIfLocked can put them back when a control is not locked.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_ui->spnMinutes, m_ui->chkNoLimit, m_ui->lstHours, m_ui->timFrom, m_ui->timTo,
             m_ui->cmdAddHours, m_ui->cmdRemoveHours, m_ui->timResetAt})
        m_toolTips.insert(control, control->toolTip());
    // Days 1 to 7 sit in rows 0 to 6; currentDay adds the 1 back.
    for (int day = 1; day <= 7; ++day) m_ui->lstDays->addItem(TimeLimitTexts::dayName(day));
    m_ui->timResetAt->setTime(m_editor.resetAt());
    // The reset time is not tied to a day, so day 0 is asked.
    lockIfLocked(m_ui->timResetAt, m_editor.isLocked(0, Field::ResetAt));

    connect(m_ui->lstDays, &QListWidget::currentRowChanged, this, [this] {
        showDay();
        showProblems();
    });
    connect(m_ui->lstHours, &QListWidget::currentRowChanged, this, &SetLimitDialog::showRange);
    connect(m_ui->spnMinutes, &QSpinBox::valueChanged, this, [this](int minutes) {
        // Skipped while showDay writes the value; typing a number clears the no-limit box.
        if (m_showing) return;
        m_editor.setMinutes(currentDay(), minutes);
        m_ui->chkNoLimit->setChecked(false);
        edited();
    });
    // Confirms a value shown for one not understood, which no change of value would.
    connect(m_ui->spnMinutes, &QSpinBox::editingFinished, this, [this] {
        // Only a day holding a value that was not understood needs this; otherwise valueChanged
        // has already stored the number.
        if (m_editor.day(currentDay()).unreadMinutes.isEmpty()) return;
        m_editor.setMinutes(currentDay(), m_ui->spnMinutes->value());
        edited();
    });
    connect(m_ui->chkNoLimit, &QCheckBox::toggled, this, [this](bool noLimit) {
        if (m_showing) return;
        // No limit is stored as nullopt; showDay then enables or disables the minutes box to
        // match.
        m_editor.setMinutes(currentDay(),
                            noLimit ? std::nullopt : std::optional<int>(m_ui->spnMinutes->value()));
        showDay();
        edited();
    });
    const auto rangeChanged = [this] {
        // Skipped while showing, or when no range is chosen; the chosen row's text is changed in
        // place so the selection stays.
        if (m_showing || currentRange() < 0) return;
        m_editor.setRange(currentDay(), currentRange(), m_ui->timFrom->time(), m_ui->timTo->time());
        m_ui->lstHours->currentItem()->setText(
            TimeLimitEditor::rangeText(m_editor.day(currentDay()).ranges.at(currentRange())));
        edited();
    };
    connect(m_ui->timFrom, &QTimeEdit::timeChanged, this, rangeChanged);
    connect(m_ui->timTo, &QTimeEdit::timeChanged, this, rangeChanged);
    connect(m_ui->cmdAddHours, &QPushButton::clicked, this, [this] {
        // addRange returns the new range's index; showDay runs first so that row exists when it is
        // selected.
        const int added = m_editor.addRange(currentDay());
        showDay();
        m_ui->lstHours->setCurrentRow(added);
        edited();
    });
    connect(m_ui->cmdRemoveHours, &QPushButton::clicked, this, [this] {
        const int row = currentRange();
        m_editor.removeRange(currentDay(), row);
        showDay();
        // The same position is chosen again, clamped to the last row; an empty list gives -1.
        m_ui->lstHours->setCurrentRow(qMin(row, m_ui->lstHours->count() - 1));
        edited();
    });
    const std::pair<QPushButton*, TimeLimitEditor::CopyTarget> copies[] = {
        {m_ui->cmdCopyWeekdays, TimeLimitEditor::CopyTarget::Weekdays},
        {m_ui->cmdCopyWeekend, TimeLimitEditor::CopyTarget::Weekend},
        {m_ui->cmdCopyAll, TimeLimitEditor::CopyTarget::AllDays}};
    for (const auto& [button, target] : copies) {
        // Structured bindings cannot be captured directly before C++20, hence the init-capture.
        connect(button, &QPushButton::clicked, this, [this, target = target] {
            m_editor.copyDay(currentDay(), target);
            edited();
        });
    }
    connect(m_ui->timResetAt, &QTimeEdit::timeChanged, this, [this](QTime time) {
        m_editor.setResetAt(time);
        edited();
    });
    connect(m_ui->cmdGrant, &QPushButton::clicked, this, &SetLimitDialog::grant);
    connect(m_ui->cmdSave, &QPushButton::clicked, this, &SetLimitDialog::save);
    connect(m_ui->cmdClose, &QPushButton::clicked, this, &SetLimitDialog::reject);

    // Choosing the first day fires currentRowChanged, which shows it before refresh.
    m_ui->lstDays->setCurrentRow(0);
    refresh();
}

SetLimitDialog::~SetLimitDialog() = default;

int SetLimitDialog::currentDay() const {
    // With no day chosen, currentRow is -1 and qMax makes it day 1.
    return qMax(0, m_ui->lstDays->currentRow()) + 1;
}

int SetLimitDialog::currentRange() const {
    return m_ui->lstHours->currentRow();
}

void SetLimitDialog::showDay() {
    m_showing = true;
    const int dayOfWeek = currentDay();
    const TimeLimitEditor::Day& day = m_editor.day(dayOfWeek);
    m_ui->grpDay->setTitle(TimeLimitTexts::dayName(dayOfWeek));
    // No limit is checked only when there are no minutes and no value left not understood; such a
    // value leaves it unchecked with the box showing 0.
    m_ui->chkNoLimit->setChecked(!day.minutes && day.unreadMinutes.isEmpty());
    m_ui->spnMinutes->setValue(day.minutes.value_or(0));
    const bool allowanceLocked = m_editor.isLocked(dayOfWeek, Field::Allowance);
    lockIfLocked(m_ui->chkNoLimit, allowanceLocked);
    lockIfLocked(m_ui->spnMinutes, allowanceLocked);
    // The minutes box is enabled only when not locked and no limit is unchecked.
    if (!allowanceLocked) m_ui->spnMinutes->setEnabled(!m_ui->chkNoLimit->isChecked());

    // The row is read before clear(), which drops the selection.
    const int row = currentRange();
    m_ui->lstHours->clear();
    for (const TimeLimitEditor::Range& range : day.ranges)
        m_ui->lstHours->addItem(TimeLimitEditor::rangeText(range));
    const bool hoursLocked = m_editor.isLocked(dayOfWeek, Field::AllowedHours);
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_ui->lstHours, m_ui->timFrom, m_ui->timTo, m_ui->cmdAddHours, m_ui->cmdRemoveHours})
        lockIfLocked(control, hoursLocked);
    // Cleared before setCurrentRow, so the showRange it may trigger fills the time boxes.
    m_showing = false;
    // The earlier row, clamped into the new list; an empty list gives -1.
    m_ui->lstHours->setCurrentRow(qMin(qMax(row, 0), m_ui->lstHours->count() - 1));
    showRange();
}

void SetLimitDialog::showRange() {
    const int row = currentRange();
    const bool hoursLocked = m_editor.isLocked(currentDay(), Field::AllowedHours);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->timFrom, m_ui->timTo, m_ui->cmdRemoveHours})
        control->setEnabled(!hoursLocked && row >= 0);
    if (row < 0) return;
    m_showing = true;
    const TimeLimitEditor::Range& range = m_editor.day(currentDay()).ranges.at(row);
    m_ui->timFrom->setTime(range.start);
    m_ui->timTo->setTime(range.end);
    m_showing = false;
}

// refresh passes the usage it has just read; every other caller passes null, and the ledger is
// read again for each edit.
void SetLimitDialog::edited(const UsageLedger::Snapshot* usage) {
    showProblems();
    const std::optional<TimeLimitSchedule> schedule = m_editor.schedule();
    // The editor gives no schedule while some value is not understood.
    if (!schedule) {
        m_ui->lblPreview->setText(QStringLiteral(
            "With these settings: nothing can be said until every value is understood."));
        return;
    }
    const TimeLimitRules::State state =
        usage ? stateNow(m_services, *schedule, *usage)
              : stateNow(m_services, *schedule, UsageLedger(m_services.databaseFile).read().value);
    m_ui->lblPreview->setText(TimeLimitTexts::preview(state, m_services.zone));
}

void SetLimitDialog::showProblems() {
    const QList<TimeLimitEditor::Problem> problems = m_editor.problems();
    QStringList texts;
    bool allowance = false, hours = false, reset = false;
    // Every day's colour is reset first, then the days with problems are coloured red; a dayOfWeek
    // of 0 or less marks no day.
    for (int row = 0; row < m_ui->lstDays->count(); ++row)
        m_ui->lstDays->item(row)->setForeground(palette().text());
    for (const TimeLimitEditor::Problem& problem : problems) {
        texts << problem.text;
        if (problem.dayOfWeek > 0)
            m_ui->lstDays->item(problem.dayOfWeek - 1)->setForeground(QColor(0xb0, 0, 0));
        // The allowance and hours marks follow the shown day only, while the reset-time mark takes
        // any problem with that field.
        const bool shown = problem.dayOfWeek == currentDay();
        allowance |= shown && problem.field == Field::Allowance;
        hours |= shown && problem.field == Field::AllowedHours;
        reset |= problem.field == Field::ResetAt;
    }
    setMarked(m_ui->spnMinutes, allowance);
    setMarked(m_ui->lstHours, hours);
    setMarked(m_ui->timResetAt, reset);
    m_ui->lblProblems->setText(texts.join(QLatin1Char('\n')));
    m_ui->lblProblems->setVisible(!texts.isEmpty());
}

void SetLimitDialog::setMarked(QWidget* widget, bool marked) {
    // Skipped when unchanged; unpolish and polish make the style sheet read the property again.
    if (widget->property("invalid").toBool() == marked) return;
    widget->setProperty("invalid", marked);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void SetLimitDialog::lockIfLocked(QWidget* widget, bool locked) {
    widget->setEnabled(!locked);
    // When not locked, the tip saved in the constructor comes back.
    widget->setToolTip(locked ? LockedControls::toolTip() : m_toolTips.value(widget));
}

bool SetLimitDialog::save() {
    const QList<TimeLimitEditor::Problem> problems = m_editor.problems();
    if (!problems.isEmpty()) {
        const TimeLimitEditor::Problem& first = problems.first();
        // The first problem's day is chosen so its marks show with the message.
        if (first.dayOfWeek > 0) m_ui->lstDays->setCurrentRow(first.dayOfWeek - 1);
        showProblems();
        m_services.dialogs->message(this, first.text);
        return false;
    }
    // Only the changed values are written; markSaved then clears the modified state, so closing
    // does not ask again.
    if (!TimeLimitSettings::writeSchedule(*m_services.settings, m_editor.changedValues())) {
        m_services.dialogs->message(this, QStringLiteral("The settings could not be saved."));
        return false;
    }
    m_editor.markSaved();
    refresh();
    return true;
}

void SetLimitDialog::reject() {
    if (m_editor.isModified()) {
        const auto answer = m_services.dialogs->question(
            this, QStringLiteral("Save the changes to the time limit?"));
        // Yes with a failed save keeps the dialog open; any other answer closes without saving.
        if (answer == DialogService::Answer::Yes && !save()) return;
    }
    QDialog::reject();
}

void SetLimitDialog::refresh() {
    SettingsStore& settings = *m_services.settings;
    const auto parsed = TimeLimitSettings::readSchedule(settings);
    // Without a password the grant button is disabled and a warning is shown.
    const bool passwordSet = AppSettings(settings).hasPassword();
    m_ui->lblPasswordWarning->setVisible(!passwordSet);
    m_ui->cmdGrant->setEnabled(passwordSet);

    const UsageLedger ledger(m_services.databaseFile);
    const auto usage = ledger.read();
    // The today line uses the stored schedule, while the preview in edited uses the values being
    // edited.
    QString today = TimeLimitTexts::todayState(stateNow(m_services, parsed.schedule, usage.value),
                                               m_services.zone);
    // A ledger read error is added to the line, and the value read is still used.
    if (!usage.ok()) today += QLatin1Char('\n') + usage.error;
    m_ui->lblToday->setText(today);
    // Passes the usage read here, so edited does not read the ledger again.
    edited(&usage.value);

    m_ui->lstEvents->clear();
    const auto local = [this](const QDateTime& instant) {
        return instant.toTimeZone(m_services.zone).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    };
    // Grants come first, then clock events; the two are not merged by time.
    for (const UsageLedger::Grant& grant : ledger.grants().value) {
        m_ui->lstEvents->addItem(QStringLiteral("%1  %2 granted")
                                     .arg(local(grant.moment), minutesText(grant.minutes * 60)));
    }
    for (const UsageLedger::ClockEvent& event : ledger.clockEvents().value) {
        m_ui->lstEvents->addItem(
            QStringLiteral("%1  %2 (%3 %4)")
                .arg(local(event.moment), event.note, minutesText(event.jumpSeconds),
                     event.jumpSeconds < 0 ? QStringLiteral("back") : QStringLiteral("forward")));
    }
}

void SetLimitDialog::grant() {
    // The dialog is refreshed only when grantExtraTime reports true.
    if (grantExtraTime(this, m_services)) refresh();
}
