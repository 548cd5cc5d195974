/*
 * Tests the Set Limit dialog against a temporary directory holding an empty links database and a
 * lockable settings file, a fake clock set to a Wednesday afternoon, and a recording dialog
 * service that hands out queued answers and inputs. services() bundles these with callbacks that
 * count password prompts and write every grant to the usage ledger, so the dialog can list it.
 * Tests store settings or ledger rows first, then build the dialog, drive its controls by object
 * name, and read back the TimeLimit section. Weekdays are numbered 1 for Monday to 7 for Sunday in
 * keys such as Minutes3 and Windows2.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include "FakeClock.h"
#include "FormTexts.h"
#include "LockingSettingsStore.h"
#include "RecordingDialogService.h"
#include "ScreenFit.h"
#include "dialogs/SetLimitDialog.h"
#include "state/LinksDatabase.h"
#include "state/UsageLedger.h"
#include "timelimit/TimeLimitRules.h"
#include "timelimit/TimeLimitTexts.h"
#include "widgets/LockedControls.h"

// The Set Limit dialog: its texts, what it stores and when, the preview, locks, and the
// extra-time grant.
class TestSetLimitDialog : public QObject {
    Q_OBJECT

    QString databaseFile() const { return m_dir->path() + QStringLiteral("/Links.mdb"); }
    // Builds a new bundle for each dialog, with the zone fixed to Berlin so shown times are local.
    // askAdminPassword counts its calls and returns whatever m_passwordGiven holds; grantMinutes
    // records the minutes and stores a grant at the clock's current instant, returning the
    // ledger's result.
    TimeLimitServices services() {
        TimeLimitServices s;
        s.settings = m_settings.get();
        s.dialogs = &m_dialogs;
        s.databaseFile = databaseFile();
        s.clock = m_clock.get();
        s.zone = QTimeZone("Europe/Berlin");
        s.askAdminPassword = [this](QWidget*) {
            ++m_passwordAsked;
            return m_passwordGiven;
        };
        s.grantMinutes = [this](int minutes) {
            m_granted << minutes;
            return UsageLedger(databaseFile())
                .addGrant({QDate(2026, 6, 10), m_clock->wallUtc(), minutes});
        };
        return s;
    }
    // Stops the run with qFatal instead of returning null, so a missing or renamed control is
    // reported by name and never dereferenced.
    template <typename T>
    static T* child(QWidget& dialog, const QString& name) {
        T* found = dialog.findChild<T*>(name);
        if (!found) qFatal("no child %s", qPrintable(name));
        return found;
    }
    // Tests compare this with an empty string for any key the dialog has not written.
    QString stored(const QString& key) const { return m_settings->read("TimeLimit", key); }
    // Day numbers map to rows by subtracting one: 5, Friday, selects row 4.
    static void selectDay(QWidget& dialog, int dayOfWeek) {
        child<QListWidget>(dialog, "lstDays")->setCurrentRow(dayOfWeek - 1);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LockingSettingsStore> m_settings;
    std::unique_ptr<FakeClock> m_clock;
    RecordingDialogService m_dialogs;
    int m_passwordAsked = 0;
    bool m_passwordGiven = true;
    QList<int> m_granted;

private slots:
    // The database must be created without error (an empty error text) before any ledger call uses
    // it; the counters and queues are reset so each test starts with no password asked and none
    // refused.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(LinksDatabase::createEmpty(databaseFile()).isEmpty());
        m_settings = std::make_unique<LockingSettingsStore>(m_dir->path() + "/Browser.ini");
        m_clock = std::make_unique<FakeClock>(
            QDateTime::fromString("2026-06-10T12:35:00Z", Qt::ISODate));  // 14:35 in Berlin
        m_dialogs = RecordingDialogService();
        m_passwordAsked = 0;
        m_passwordGiven = true;
        m_granted.clear();
    }

    // The first row gives the dialog's own name, class and title; every later row names a child
    // control, its class, text and tooltip, and rows ending in false expect that control to start
    // disabled.
    void fixedTexts_data() {
        FormTexts::addColumns();
        FormTexts::row("frmSetLimit", "SetLimitDialog", "Set Limit");
        FormTexts::row(
            "lblPasswordWarning", "QLabel",
            "No administrator password is set: anyone at the keyboard can change the limit.");
        FormTexts::row("lstDays", "QListWidget", "",
                       "The day whose allowance and allowed hours are shown");
        FormTexts::row("grpDay", "QGroupBox", "Monday");
        FormTexts::row("lblMinutes", "QLabel", "&Allowance:");
        FormTexts::row("spnMinutes", "QSpinBox", "", "Minutes of browsing on this day", false);
        FormTexts::row("chkNoLimit", "QCheckBox", "&No limit",
                       "Browsing on this day is not limited in minutes");
        FormTexts::row("lblHours", "QLabel", "Allowed &hours (none: the whole day):");
        FormTexts::row("lstHours", "QListWidget", "",
                       "The times of this day at which browsing is allowed");
        FormTexts::row("lblFrom", "QLabel", "&From");
        FormTexts::row("timFrom", "QTimeEdit", "", "Start of the selected range", false);
        FormTexts::row("lblTo", "QLabel", "&to");
        FormTexts::row("timTo", "QTimeEdit", "",
                       "End of the selected range; 00:00 is midnight, and an end before the start "
                       "runs past midnight",
                       false);
        FormTexts::row("cmdAddHours", "QPushButton", "A&dd", "Adds a range of allowed hours");
        FormTexts::row("cmdRemoveHours", "QPushButton", "&Remove", "Removes the selected range",
                       false);
        FormTexts::row("cmdCopyWeekdays", "QPushButton", "Copy to Monday\u2013Friday",
                       "Copies this day's allowance and allowed hours to Monday to Friday");
        FormTexts::row("cmdCopyWeekend", "QPushButton", "Copy to Saturday and Sunday",
                       "Copies this day's allowance and allowed hours to Saturday and Sunday");
        FormTexts::row("cmdCopyAll", "QPushButton", "Copy to all days",
                       "Copies this day's allowance and allowed hours to every day");
        FormTexts::row("lblResetAt", "QLabel", "A new &day starts at:");
        FormTexts::row("timResetAt", "QTimeEdit", "",
                       "The time of day at which the allowance starts again");
        FormTexts::row("lblEvents", "QLabel", "Clock changes and &grants:");
        FormTexts::row("cmdGrant", "QPushButton", "G&rant Extra Time...",
                       "Allows browsing from now for the minutes given, whatever the limit says; "
                       "asks for the administrator password",
                       false);
        FormTexts::row("cmdSave", "QPushButton", "&Save",
                       "Stores the values once every one is understood");
        FormTexts::row("cmdClose", "QPushButton", "&Close");
    }
    void fixedTexts() {
        SetLimitDialog dialog(services());
        FormTexts::check(&dialog);
    }

    // Windows1 "7:30-8" is not understood, so the problems label is shown and the dialog reaches
    // its tallest. The layout's needed height uses height-for-width when available, so wrapped
    // labels are counted at the dialog's current width.
    void fitsASmallScreen() {
        // With a value named, as the tallest the dialog gets.
        QVERIFY(m_settings->write("TimeLimit", "Windows1", "7:30-8"));
        SetLimitDialog dialog(services());
        QVERIFY(!child<QLabel>(dialog, "lblProblems")->isHidden());
        QVERIFY2(ScreenFit::fits(dialog.size()),
                 qPrintable(ScreenFit::describe(dialog.objectName(), dialog.size())));
        QLayout* layout = dialog.layout();
        const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(dialog.width())
                                                       : layout->totalSizeHint().height();
        QVERIFY2(needed <= dialog.height(), qPrintable(QString::number(needed)));
        QVERIFY(layout->totalMinimumSize().width() <= dialog.width());
    }

    // 900 seconds used is 15 of Wednesday's 60 minutes; the remaining 45 minutes from 14:35 end at
    // 15:20, and Wednesday's allowance counts until Thursday 04:00.
    void todaysStateNamesTheDayWhoseAllowanceCounts() {
        QVERIFY(m_settings->write("TimeLimit", "Minutes3", "60"));
        QVERIFY(UsageLedger(databaseFile()).saveDay({QDate(2026, 6, 10), 900, {}, {}}).isEmpty());
        SetLimitDialog dialog(services());
        QCOMPARE(child<QLabel>(dialog, "lblToday")->text(),
                 QString("Today (Wednesday's allowance, until Thursday 04:00): 15 of 60 minutes "
                         "used; browsing possible until 15:20"));
    }

    // Tuesday's "7:30-8" is not understood. Save then shows one message, switches the view to
    // Tuesday, marks the hours list through its "invalid" property, and stores nothing, not even
    // Monday's edit.
    void savesOnlyWhenEveryValueIsUnderstood() {
        QVERIFY(m_settings->write("TimeLimit", "Windows2", "7:30-8;15:00-19:00"));
        SetLimitDialog dialog(services());
        auto* problems = child<QLabel>(dialog, "lblProblems");
        QVERIFY(!problems->isHidden());
        QVERIFY(problems->text().startsWith("Tuesday, allowed hours: \"7:30-8\""));

        // Monday's allowance is edited, but nothing is stored while Tuesday is not understood.
        child<QCheckBox>(dialog, "chkNoLimit")->setChecked(false);
        child<QSpinBox>(dialog, "spnMinutes")->setValue(45);
        child<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(m_dialogs.messages.size(), 1);
        QVERIFY(m_dialogs.messages.last().startsWith("Tuesday, allowed hours:"));
        QCOMPARE(child<QGroupBox>(dialog, "grpDay")->title(), QString("Tuesday"));
        auto* hours = child<QListWidget>(dialog, "lstHours");
        QVERIFY(hours->property("invalid").toBool());
        QCOMPARE(stored("Minutes1"), QString());

        // Setting the range's times makes it understood.
        hours->setCurrentRow(0);
        // Setting the range's end to 08:05 makes it understood; the problems label hides and the
        // item is rewritten with an en dash and zero-padded times.
        child<QTimeEdit>(dialog, "timTo")->setTime(QTime(8, 5));
        QVERIFY(problems->isHidden());
        QVERIFY(!hours->property("invalid").toBool());
        QCOMPARE(hours->item(0)->text(), QString("07:30\u201308:05"));

        // A range to midnight, entered as 00:00.
        selectDay(dialog, 5);
        child<QPushButton>(dialog, "cmdAddHours")->click();
        child<QTimeEdit>(dialog, "timFrom")->setTime(QTime(20, 10));
        child<QTimeEdit>(dialog, "timTo")->setTime(QTime(0, 0));
        child<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(m_dialogs.messages.size(), 1);
        QCOMPARE(stored("Minutes1"), QString("45"));
        QCOMPARE(stored("Windows2"), QString("07:30-08:05;15:00-19:00"));
        QCOMPARE(stored("Windows5"), QString("20:10-24:00"));

        // Closing after saving asks nothing.
        dialog.reject();
        QVERIFY(m_dialogs.questions.isEmpty());
    }

    // Saturday's 90 minutes are copied to the weekend only: Sunday shows and stores 90, while
    // Friday stays unwritten.
    void copyCommandsCopyTheShownDay() {
        SetLimitDialog dialog(services());
        selectDay(dialog, 6);
        child<QCheckBox>(dialog, "chkNoLimit")->setChecked(false);
        child<QSpinBox>(dialog, "spnMinutes")->setValue(90);
        child<QPushButton>(dialog, "cmdCopyWeekend")->click();
        selectDay(dialog, 7);
        QCOMPARE(child<QSpinBox>(dialog, "spnMinutes")->value(), 90);
        child<QPushButton>(dialog, "cmdSave")->click();
        QCOMPARE(stored("Minutes6"), QString("90"));
        QCOMPARE(stored("Minutes7"), QString("90"));
        QCOMPARE(stored("Minutes5"), QString());
    }

    // The preview is what the rules decide for the edited values, before anything is stored.
    void previewFollowsTheRules() {
        // 15 minutes are already used today.
        QVERIFY(UsageLedger(databaseFile()).saveDay({QDate(2026, 6, 10), 900, {}, {}}).isEmpty());
        SetLimitDialog dialog(services());
        auto* preview = child<QLabel>(dialog, "lblPreview");
        selectDay(dialog, 3);
        child<QCheckBox>(dialog, "chkNoLimit")->setChecked(false);
        child<QSpinBox>(dialog, "spnMinutes")->setValue(60);
        child<QPushButton>(dialog, "cmdAddHours")->click();
        child<QTimeEdit>(dialog, "timFrom")->setTime(QTime(14, 0));
        child<QTimeEdit>(dialog, "timTo")->setTime(QTime(14, 50));
        QCOMPARE(stored("Minutes3"), QString());

        // Builds the same rules input the dialog should be evaluating; windows are minutes since
        // midnight, so 14:00-14:50 is 840 to 890.
        TimeLimitRules::Input input;
        input.schedule.day(3).minutes = 60;
        input.schedule.day(3).windows << TimeLimitSchedule::Window{14 * 60, 14 * 60 + 50};
        input.usage = UsageLedger(databaseFile()).read().value;
        input.instant = m_clock->wallUtc();
        input.zone = QTimeZone("Europe/Berlin");
        QCOMPARE(preview->text(),
                 TimeLimitTexts::preview(TimeLimitRules::evaluate(input), input.zone));
        // The window ends at 14:50, before the 45 remaining minutes would run out at 15:20, so the
        // window decides.
        QCOMPARE(preview->text(), QString("With these settings, browsing stops today at 14:50."));

        child<QTimeEdit>(dialog, "timTo")->setTime(QTime(18, 0));
        // Widening the window to 18:00 lets the allowance decide instead: 14:35 plus 45 minutes
        // gives 15:20.
        QCOMPARE(preview->text(), QString("With these settings, browsing stops today at 15:20."));
        // An end equal to the start makes the range not understood, and the preview refuses to
        // predict anything.
        child<QTimeEdit>(dialog, "timTo")->setTime(QTime(14, 0));
        QCOMPARE(preview->text(), QString("With these settings: nothing can be said until every "
                                          "value is understood."));
    }

    // Rows answer Yes and No to the save question.
    void closingWithUnsavedEditsAsks_data() {
        QTest::addColumn<bool>("saveThem");
        QTest::newRow("saved") << true;
        QTest::newRow("discarded") << false;
    }
    void closingWithUnsavedEditsAsks() {
        QFETCH(bool, saveThem);
        SetLimitDialog dialog(services());
        dialog.show();
        // Changing the reset time is the only unsaved edit; closing asks exactly one question and
        // hides the dialog whatever the answer, storing "05:30" only on Yes.
        child<QTimeEdit>(dialog, "timResetAt")->setTime(QTime(5, 30));
        m_dialogs.answers.enqueue(saveThem ? DialogService::Answer::Yes
                                           : DialogService::Answer::No);
        child<QPushButton>(dialog, "cmdClose")->click();
        QCOMPARE(m_dialogs.questions, QStringList{"Save the changes to the time limit?"});
        QVERIFY(dialog.isHidden());
        QCOMPARE(stored("ResetAt"), saveThem ? QString("05:30") : QString());
    }

    // Only Tuesday's keys are locked: Monday's controls start enabled, Tuesday's four are disabled
    // with the locked tooltip, and on Wednesday the add button gets its own tooltip back.
    void lockedKeysShowDisabled() {
        m_settings->lock("TimeLimit", "Minutes2");
        m_settings->lock("TimeLimit", "Windows2");
        SetLimitDialog dialog(services());
        auto* noLimit = child<QCheckBox>(dialog, "chkNoLimit");
        auto* add = child<QPushButton>(dialog, "cmdAddHours");
        QVERIFY(noLimit->isEnabled());
        selectDay(dialog, 2);
        for (QWidget* control : {static_cast<QWidget*>(noLimit),
                                 static_cast<QWidget*>(child<QSpinBox>(dialog, "spnMinutes")),
                                 static_cast<QWidget*>(child<QListWidget>(dialog, "lstHours")),
                                 static_cast<QWidget*>(add)}) {
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
            QCOMPARE(control->toolTip(), LockedControls::toolTip());
        }
        selectDay(dialog, 3);
        QVERIFY(add->isEnabled());
        QCOMPARE(add->toolTip(), QString("Adds a range of allowed hours"));
    }

    // A stored hash hides the no-password warning and enables Grant. A refused password stops
    // before any prompt or grant; "0" is rejected with the 1 to 1440 range message; "20" is
    // granted and listed at local time 14:35.
    void grantAsksThePasswordFirst() {
        QVERIFY(m_settings->write("Password", "Hash", "x"));
        SetLimitDialog dialog(services());
        QVERIFY(child<QLabel>(dialog, "lblPasswordWarning")->isHidden());
        auto* grant = child<QPushButton>(dialog, "cmdGrant");
        QVERIFY(grant->isEnabled());

        m_passwordGiven = false;
        grant->click();
        QCOMPARE(m_passwordAsked, 1);
        QVERIFY(m_dialogs.prompts.isEmpty());
        QVERIFY(m_granted.isEmpty());

        m_passwordGiven = true;
        m_dialogs.inputs.enqueue("0");
        grant->click();
        QCOMPARE(m_dialogs.messages.last(),
                 QString("Please enter a number of minutes from 1 to 1440."));
        QVERIFY(m_granted.isEmpty());

        m_dialogs.inputs.enqueue("20");
        grant->click();
        QCOMPARE(m_granted, QList<int>{20});
        QCOMPARE(m_dialogs.prompts.last(),
                 QString("Minutes of browsing to allow from now, whatever the limit says:"));
        auto* events = child<QListWidget>(dialog, "lstEvents");
        QCOMPARE(events->count(), 1);
        QCOMPARE(events->item(0)->text(), QString("2026-06-10 14:35  20 minutes granted"));
    }

    // With no password stored, grantExtraTime refuses with a message before asking for the
    // administrator password.
    void noGrantWithoutAPassword() {
        TimeLimitServices s = services();
        QVERIFY(!grantExtraTime(nullptr, s));
        QCOMPARE(m_passwordAsked, 0);
        QCOMPARE(
            m_dialogs.messages,
            QStringList{"Extra time can be granted only when an administrator password is set."});
    }

    // A change of -3600 seconds is listed as 60 minutes back, after the event's own text.
    void clockEventsAreListed() {
        QVERIFY(UsageLedger(databaseFile())
                    .addClockEvent({m_clock->wallUtc(), -3600, "The clock was set back."})
                    .isEmpty());
        SetLimitDialog dialog(services());
        QCOMPARE(child<QListWidget>(dialog, "lstEvents")->item(0)->text(),
                 QString("2026-06-10 14:35  The clock was set back. (60 minutes back)"));
    }
};

// Supplies main() for this test class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestSetLimitDialog)
#include "tst_setlimitdialog.moc"
