/*
 * Tests TimeLimitEditor, the administrator's editor for daily allowances, allowed hours and the
 * reset time. Each data row starts the editor on stored "Key=value" lines and applies edits
 * through apply. It then checks the problem messages and that a schedule exists exactly when there
 * are none. When every value is understood it also checks the changed keys, and it checks
 * isModified. Other tests parse the stored values back with TimeLimitSchedule, compare them with
 * the values read at run time, and check locked keys.
 */
#include <QtTest>

#include "SettingsReader.h"
#include "timelimit/TimeLimitEditor.h"

// The time limit as the administrator edits it: the values entered, the keys they store and
// the messages they give.
class TestTimeLimitEditor : public QObject {
    Q_OBJECT

    static QTime time(const QString& text) { return QTime::fromString(text, "HH:mm"); }
    // One edit, as the dialog makes it: "minutes 1 45", "nolimit 1", "add 1",
    // "range 1 0 07:30 08:00", "remove 1 0", "copy 1 weekdays|weekend|all", "reset 05:00".
    static void apply(TimeLimitEditor& editor, const QString& edit) {
        // w.value(1) gives an empty string when the word is missing, and toInt reads "05:00" as 0,
        // so "reset" gets day 0, which it does not use.
        const QStringList w = edit.split(QLatin1Char(' '));
        const int day = w.value(1).toInt();
        // Each command word matches at most one branch; an unknown word changes nothing.
        if (w[0] == "minutes") editor.setMinutes(day, w[2].toInt());
        if (w[0] == "nolimit") editor.setMinutes(day, std::nullopt);
        if (w[0] == "add") editor.addRange(day);
        // "range 1 0 07:30 08:00" sets range 0 of day 1; times are read as HH:mm, so "7:30" here
        // would give an invalid QTime.
        if (w[0] == "range") editor.setRange(day, w[2].toInt(), time(w[3]), time(w[4]));
        if (w[0] == "remove") editor.removeRange(day, w[2].toInt());
        if (w[0] == "reset") editor.setResetAt(time(w[1]));
        if (w[0] == "copy") {
            // Any target word other than "weekdays" or "weekend" copies to all days.
            editor.copyDay(day, w[2] == "weekdays"  ? TimeLimitEditor::CopyTarget::Weekdays
                                : w[2] == "weekend" ? TimeLimitEditor::CopyTarget::Weekend
                                                    : TimeLimitEditor::CopyTarget::AllDays);
        }
    }
    static QStringList written(const TimeLimitEditor& editor) {
        QStringList values;
        // changedValues lists only keys that differ from what was stored, so an unchanged stored
        // key never appears.
        for (const auto& [key, value] : editor.changedValues()) values << key + "=" + value;
        return values;
    }
    static QStringList messages(const TimeLimitEditor& editor) {
        QStringList texts;
        for (const TimeLimitEditor::Problem& problem : editor.problems()) texts << problem.text;
        return texts;
    }

private slots:
    void enteredValues_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("written");  // when every value is understood
        QTest::addColumn<QStringList>("messages");

        // With no edits, nothing is written and isModified stays false; the stored "7:30" is
        // accepted and not rewritten as "07:30".
        QTest::newRow("nothing changed writes nothing")
            << QStringList{"Minutes1=60", "Windows1=7:30-08:00"} << QStringList{} << QStringList{}
            << QStringList{};
        QTest::newRow("allowance and a range at any minute")
            << QStringList{} << QStringList{"minutes 1 45", "add 1", "range 1 0 07:05 07:55"}
            << QStringList{"Minutes1=45", "Windows1=07:05-07:55"} << QStringList{};
        QTest::newRow("no limit empties the allowance")
            << QStringList{"Minutes2=30"} << QStringList{"nolimit 2"} << QStringList{"Minutes2="}
            << QStringList{};
        // An end of 00:00 becomes 24:00, while 23:10-01:20 is kept as a range past midnight; both
        // are joined with ";" in one key.
        QTest::newRow("an end at 00:00 is stored as 24:00; past midnight as entered")
            << QStringList{}
            << QStringList{"add 5", "range 5 0 20:00 00:00", "add 5", "range 5 1 23:10 01:20"}
            << QStringList{"Windows5=20:00-24:00;23:10-01:20"} << QStringList{};
        QTest::newRow("removing the last range allows the whole day")
            << QStringList{"Windows3=15:00-19:00"} << QStringList{"remove 3 0"}
            << QStringList{"Windows3="} << QStringList{};
        // Five stored ranges load without a problem; here the added range is 17:00-18:00, right
        // after the last one.
        QTest::newRow("more than four ranges are kept")
            << QStringList{"Windows4=08:00-09:00;10:00-11:00;12:00-13:00;14:00-15:00;16:00-17:00"}
            << QStringList{"add 4"}
            << QStringList{"Windows4=08:00-09:00;10:00-11:00;12:00-13:00;14:00-15:00;16:00-17:00;"
                           "17:00-18:00"}
            << QStringList{};
        // "8" has no minutes, so the message names the day, the field and the raw text; no
        // schedule exists, and written is not checked.
        QTest::newRow("a bare hour is named")
            << QStringList{"Windows1=7:30-8;15:00-19:00"} << QStringList{} << QStringList{}
            << QStringList{
                   "Monday, allowed hours: \"7:30-8\" is not understood: times are "
                   "written HH:MM, for example 08:00. Set its times or remove it."};
        QTest::newRow("setting its times makes it understood")
            << QStringList{"Windows1=7:30-8;15:00-19:00"} << QStringList{"range 1 0 07:30 08:00"}
            << QStringList{"Windows1=07:30-08:00;15:00-19:00"} << QStringList{};
        // A start equal to its end is empty; the message puts an en dash between the two times.
        QTest::newRow("an empty range is named")
            << QStringList{} << QStringList{"add 7", "range 7 0 09:00 09:00"} << QStringList{}
            << QStringList{"Sunday, allowed hours: the range 09:00\u201309:00 is empty."};
        // 10080 is 7 × 24 × 60, the minutes in a week.
        QTest::newRow("letters in a stored allowance are named")
            << QStringList{"Minutes3=forty"} << QStringList{} << QStringList{}
            << QStringList{
                   "Wednesday, allowance: \"forty\" is not a number of minutes from 0 to "
                   "10080."};
        QTest::newRow("a stored reset time not understood is named")
            << QStringList{"ResetAt=25:00"} << QStringList{} << QStringList{}
            << QStringList{"A new day starts at: \"25:00\" is not understood."};
        // Entering a reset time replaces the stored one that was not understood and clears its
        // problem.
        QTest::newRow("reset time") << QStringList{"ResetAt=25:00"} << QStringList{"reset 05:30"}
                                    << QStringList{"ResetAt=05:30"} << QStringList{};
        // Day 1's own edits and both keys of days 2-5 are written; the stored Minutes5=20 is
        // overwritten with 60.
        QTest::newRow("copy to Monday-Friday")
            << QStringList{"Minutes5=20"}
            << QStringList{"minutes 1 60", "add 1", "range 1 0 15:00 19:00", "copy 1 weekdays"}
            << QStringList{"Minutes1=60",          "Windows1=15:00-19:00", "Minutes2=60",
                           "Windows2=15:00-19:00", "Minutes3=60",          "Windows3=15:00-19:00",
                           "Minutes4=60",          "Windows4=15:00-19:00", "Minutes5=60",
                           "Windows5=15:00-19:00"}
            << QStringList{};
        // Day 2 has no ranges and neither has the weekend, so only the Minutes keys change.
        QTest::newRow("copy to Saturday and Sunday")
            << QStringList{"Minutes2=90"} << QStringList{"copy 2 weekend"}
            << QStringList{"Minutes6=90", "Minutes7=90"} << QStringList{};
        // Sunday is the source and does not change; days 1-6 get its ranges, and their minutes,
        // empty like Sunday's, write nothing.
        QTest::newRow("copy to all days")
            << QStringList{"Windows7=10:00-12:00"} << QStringList{"copy 7 all"}
            << QStringList{"Windows1=10:00-12:00", "Windows2=10:00-12:00", "Windows3=10:00-12:00",
                           "Windows4=10:00-12:00", "Windows5=10:00-12:00", "Windows6=10:00-12:00"}
            << QStringList{};
    }
    void enteredValues() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, edits);
        TimeLimitEditor editor(settingsReader(stored));
        for (const QString& edit : edits) apply(editor, edit);
        QTEST(messages(editor), "messages");
        // The rule the editor keeps: it has a schedule exactly when it has no problems.
        QCOMPARE(editor.schedule().has_value(), editor.problems().isEmpty());
        if (editor.problems().isEmpty()) QTEST(written(editor), "written");
        // In these rows every edit changes a value, so any edit marks the editor modified.
        QCOMPARE(editor.isModified(), !edits.isEmpty());
    }

    // What the editor stores means what the running program reads.
    void storedValuesReadBackAsEdited() {
        TimeLimitEditor editor(settingsReader({}));
        editor.setMinutes(1, 45);
        editor.addRange(1);
        // Stored as 22:10-24:00, this reads back as the window {1330, 1440}, since 22 × 60 + 10 =
        // 1330 and 24 × 60 = 1440.
        editor.setRange(1, 0, time("22:10"), time("00:00"));
        QStringList stored;
        for (const auto& [key, value] : editor.changedValues()) stored << key + "=" + value;
        const TimeLimitSchedule::Parsed parsed = TimeLimitSchedule::parse(settingsReader(stored));
        QVERIFY(parsed.problems.isEmpty());
        QCOMPARE(parsed.schedule.day(1).minutes, 45);
        QCOMPARE(parsed.schedule.day(1).windows,
                 (QList<TimeLimitSchedule::Window>{{22 * 60 + 10, 24 * 60}}));
        // The editor's own schedule equals the one the running program parses from the written
        // keys.
        QCOMPARE(editor.schedule()->day(1).windows, parsed.schedule.day(1).windows);
    }

    void oldQuarterHourValuesReadUnchanged() {
        // These values cover a range past midnight (22:00-01:00) and an end at 24:00, all on
        // quarter hours.
        const QStringList stored{"Minutes1=60", "Windows1=07:30-08:00;15:00-19:00",
                                 "Windows5=22:00-01:00", "Windows6=20:00-24:00", "ResetAt=04:00"};
        const TimeLimitEditor editor(settingsReader(stored));
        QVERIFY(editor.problems().isEmpty());
        const TimeLimitSchedule edited = *editor.schedule();
        const TimeLimitSchedule read = TimeLimitSchedule::parse(settingsReader(stored)).schedule;
        for (int day = 1; day <= 7; ++day) {
            QCOMPARE(edited.minutesText(day), read.minutesText(day));
            QCOMPARE(edited.windowsText(day), read.windowsText(day));
        }
        // rangeText joins start and end with an en dash; range 1 of day 1 is 15:00-19:00.
        QCOMPARE(TimeLimitEditor::rangeText(editor.day(1).ranges.at(1)),
                 QString("15:00\u201319:00"));
        // Loading alone changes nothing.
        QVERIFY(editor.changedValues().empty());
    }

    void lockedKeysAreNeitherEditedNorCopiedInto() {
        // The second argument marks locked keys; here Minutes2 and Windows7 are locked.
        TimeLimitEditor editor(settingsReader({"Minutes2=30"}), [](const QString& key) {
            return key == "Minutes2" || key == "Windows7";
        });
        QVERIFY(editor.isLocked(2, TimeLimitEditor::Field::Allowance));
        QVERIFY(!editor.isLocked(2, TimeLimitEditor::Field::AllowedHours));
        editor.setMinutes(2, 90);
        // A locked allowance ignores the edit and keeps its stored 30.
        QCOMPARE(editor.day(2).minutes, 30);
        editor.setMinutes(1, 60);
        editor.addRange(1);
        editor.copyDay(1, TimeLimitEditor::CopyTarget::AllDays);
        // The copy skips locked keys only: day 2 keeps 30 minutes but takes day 1's range, and day
        // 7 takes the minutes but no range.
        QCOMPARE(editor.day(2).minutes, 30);
        QCOMPARE(editor.day(2).ranges.size(), 1);
        QCOMPARE(editor.day(7).minutes, 60);
        QVERIFY(editor.day(7).ranges.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTimeLimitEditor)
#include "tst_timelimiteditor.moc"
