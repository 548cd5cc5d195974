/*
 * Checks the time limit's decision function against a table of expected outcomes in the
 * Europe/Berlin zone. It also checks the local-time helper, the settings parser and the sentences
 * shown to the user. Each golden row builds a TimeLimitRules::Input from settings lines, ledger
 * rows, a stored last moment, a wall-clock instant and a clock correction. It then evaluates that
 * input and compares five results: whether browsing is allowed, which allowance day applies, the
 * seconds left, the next change and the warning text. The helpers turn compact strings into
 * inputs, and every instant in the table is UTC text, so the Berlin offset is added to get local
 * times.
 */
#include <QtTest>

#include "SettingsReader.h"
#include "timelimit/LocalTime.h"
#include "timelimit/TimeLimitRules.h"
#include "timelimit/TimeLimitSchedule.h"
#include "timelimit/TimeLimitTexts.h"

// The time limit's decisions, as a table of golden cases in Europe/Berlin, and the parser of
// its settings.
class TestTimeLimitRules : public QObject {
    Q_OBJECT

    static QDateTime utc(const QString& text) {
        // Empty text yields an invalid QDateTime, which rows use to mean that no last moment was
        // stored; otherwise the ISO text with its Z suffix is normalized to UTC.
        return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODate).toUTC();
    }
    static QString iso(const QDateTime& instant) {
        // The inverse of utc(): an invalid instant becomes an empty string, so every comparison
        // stays textual.
        return instant.isValid() ? instant.toUTC().toString(Qt::ISODate) : QString();
    }
    static TimeLimitSchedule::Parsed parse(const QStringList& settings) {
        // Runs the schedule parser over the settings lines; callers take either the parsed
        // schedule or the list of problems it collected.
        return TimeLimitSchedule::parse(settingsReader(settings));
    }
    // "2026-06-10=3300" or "2026-06-10=3300=A3600/5": a day's charged seconds and warnings.
    // "grant 2026-06-10 2026-06-10T08:00:00Z 15": a grant of 15 minutes.
    static UsageLedger::Snapshot usage(const QStringList& rows, const QString& lastMoment) {
        UsageLedger::Snapshot snapshot;
        // Rows starting with "grant " are split on spaces into day, start instant and minutes;
        // every other row is split on '=' into day, charged seconds and any trailing warning
        // entries.
        for (const QString& row : rows) {
            if (row.startsWith(QLatin1String("grant "))) {
                const QStringList parts = row.split(QLatin1Char(' '));
                // Needs exactly the four space-separated fields shown above: parts[1] is the day
                // the grant belongs to, parts[2] its UTC start and parts[3] its minutes.
                snapshot.grants << UsageLedger::Grant{QDate::fromString(parts[1], Qt::ISODate),
                                                      utc(parts[2]), parts[3].toInt()};
                continue;
            }
            // For "2026-06-10=3300=A3600/5" this gives the date, 3300 charged seconds and mid(2) =
            // {"A3600/5"}, kept as the day's recorded warnings; a row without a third field has no
            // warnings.
            const QStringList parts = row.split(QLatin1Char('='));
            snapshot.days << UsageLedger::Day{QDate::fromString(parts[0], Qt::ISODate),
                                              parts[1].toLongLong(), utc(lastMoment), parts.mid(2)};
        }
        // The ledger-wide last moment is what a new instant is compared with to notice a clock set
        // back; empty text leaves it invalid.
        snapshot.lastMoment = utc(lastMoment);
        return snapshot;
    }

private slots:
    void goldenTable_data() {
        // The row's inputs come first (settings, ledger rows, stored last moment, evaluated
        // instant, correction in seconds), then the five expected results.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("usage");
        QTest::addColumn<QString>("lastMoment");
        QTest::addColumn<QString>("instant");
        QTest::addColumn<qint64>("correction");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("day");
        QTest::addColumn<qint64>("secondsLeft");  // -1: no stop before the day ends
        // Expected as UTC ISO text; with the default 04:00 reset, a summer day ends at 02:00Z of
        // the next calendar day.
        QTest::addColumn<QString>("nextChange");
        QTest::addColumn<QString>("warning");

        // 2026-06-10 is a Wednesday; Berlin is UTC+2 in summer, UTC+1 in winter.
        const QStringList wednesdayHour{"Minutes3=60"};
        // With no settings the only change ahead is the default reset, at 04:00 Berlin on
        // Thursday, which is 2026-06-11 02:00Z.
        QTest::newRow("no limit: no stop, next change at the day's end")
            << QStringList{} << QStringList{} << ""
            << "2026-06-10T08:00:00Z" << 0ll << true << "2026-06-10" << -1ll
            << "2026-06-11T02:00:00Z"
            << "";
        // Minutes3=60 gives Wednesday 3600 s; 900 used leaves 2700, so the stop is 08:00Z + 45 min
        // = 08:45Z, and no warning is due yet.
        QTest::newRow("allowance partly used")
            << wednesdayHour << QStringList{"2026-06-10=900"} << ""
            << "2026-06-10T08:00:00Z" << 0ll << true << "2026-06-10" << 2700ll
            << "2026-06-10T08:45:00Z"
            << "";
        // 3300 of 3600 s used leaves 300, so the stop is 09:05Z and the five-minute warning is due
        // on the first evaluation after the restart.
        QTest::newRow("restart mid-day: the stored usage counts, 5-minute warning due")
            << wednesdayHour << QStringList{"2026-06-10=3300"} << "2026-06-10T08:00:00Z"
            << "2026-06-10T09:00:00Z" << 0ll << true << "2026-06-10" << 300ll
            << "2026-06-10T09:05:00Z"
            << "5 minutes of browsing left today";
        // Same usage, but the day row already records a warning entry, so the five-minute warning
        // is expected not to repeat.
        QTest::newRow("restart after the 5-minute warning: not given again")
            << wednesdayHour << QStringList{"2026-06-10=3300=A3600/5"} << "2026-06-10T08:00:00Z"
            << "2026-06-10T09:00:00Z" << 0ll << true << "2026-06-10" << 300ll
            << "2026-06-10T09:05:00Z"
            << "";
        // 2880 of 3600 s leaves 720 s (12 min): past the 15-minute mark and not yet at the
        // 5-minute one, so no warning is expected.
        QTest::newRow("restart with 12 minutes left: no 15-minute warning late")
            << wednesdayHour << QStringList{"2026-06-10=2880"} << ""
            << "2026-06-10T09:00:00Z" << 0ll << true << "2026-06-10" << 720ll
            << "2026-06-10T09:12:00Z"
            << "";
        // Used up: seconds left is 0 and nothing changes until Thursday's 04:00 reset, which is
        // 02:00Z.
        QTest::newRow("allowance used up: again at the next reset")
            << wednesdayHour << QStringList{"2026-06-10=3600"} << ""
            << "2026-06-10T09:00:00Z" << 0ll << false << "2026-06-10" << 0ll
            << "2026-06-11T02:00:00Z"
            << "";
        // A week-old row is ignored, so the full 3600 s remain and the stop is 09:00Z + 1 h =
        // 10:00Z.
        QTest::newRow("usage of an earlier day does not count")
            << wednesdayHour << QStringList{"2026-06-03=3600"} << ""
            << "2026-06-10T09:00:00Z" << 0ll << true << "2026-06-10" << 3600ll
            << "2026-06-10T10:00:00Z"
            << "";

        // Windows. 2026-06-12 is a Friday.
        const QStringList fridayNight{"Windows5=22:00-01:00"};
        // Windows5 covers Friday from 22:00 to 01:00 Berlin time; 19:00Z is 21:00 local, so
        // browsing stays closed until the window opens at 20:00Z.
        QTest::newRow("window across midnight: before it")
            << fridayNight << QStringList{} << ""
            << "2026-06-12T19:00:00Z" << 0ll << false << "2026-06-12" << 0ll
            << "2026-06-12T20:00:00Z"
            << "";
        // 22:30Z is 00:30 Saturday local, yet the window belongs to Friday's day, which runs until
        // the 04:00 reset; 1800 s remain until 01:00 local, which is 23:00Z.
        QTest::newRow("window across midnight: after midnight, still Friday's")
            << fridayNight << QStringList{} << ""
            << "2026-06-12T22:30:00Z" << 0ll << true << "2026-06-12" << 1800ll
            << "2026-06-12T23:00:00Z"
            << "";
        // Once that window closes nothing else opens in Friday's day, so the next change is
        // Saturday's reset at 04:00 local, which is 02:00Z.
        QTest::newRow("window across midnight: after it, again at Saturday's start")
            << fridayNight << QStringList{} << ""
            << "2026-06-12T23:30:00Z" << 0ll << false << "2026-06-12" << 0ll
            << "2026-06-13T02:00:00Z"
            << "";
        const QStringList twoWindows{"Windows3=07:30-08:00;15:00-19:00"};
        // 05:55Z is 07:55 local, five minutes before the first window ends; the warning names
        // 08:00 because another window follows later that day.
        QTest::newRow("before a window's end with another to come")
            << twoWindows << QStringList{} << ""
            << "2026-06-10T05:55:00Z" << 0ll << true << "2026-06-10" << 300ll
            << "2026-06-10T06:00:00Z"
            << "5 minutes of browsing left until 08:00";
        // 16:59Z is 18:59 local, one minute before the last window closes, so the text says
        // "today" and uses the singular "minute".
        QTest::newRow("before the last window's end")
            << twoWindows << QStringList{} << ""
            << "2026-06-10T16:59:00Z" << 0ll << true << "2026-06-10" << 60ll
            << "2026-06-10T17:00:00Z"
            << "1 minute of browsing left today";
        // 08:00Z is 10:00 local, after the first window, so browsing is closed until the second
        // window opens at 15:00 local, which is 13:00Z.
        QTest::newRow("between the windows") << twoWindows << QStringList{} << ""
                                             << "2026-06-10T08:00:00Z" << 0ll << false
                                             << "2026-06-10" << 0ll << "2026-06-10T13:00:00Z"
                                             << "";

        // The reset (04:00) inside a window 03:00-05:00 that Wednesday's day ends with.
        const QStringList resetInside{"Minutes3=30", "Minutes4=60", "Windows3=03:00-05:00",
                                      "Windows4=03:00-05:00"};
        // 01:30Z is 03:30 on Thursday local, before the 04:00 reset, so the day is still
        // Wednesday; its 1800 s are used, so browsing is closed until the reset at 02:00Z.
        QTest::newRow("reset inside a window: Wednesday's allowance used, until the reset")
            << resetInside << QStringList{"2026-06-10=1800"} << ""
            << "2026-06-11T01:30:00Z" << 0ll << false << "2026-06-10" << 0ll
            << "2026-06-11T02:00:00Z"
            << "";
        // 02:30Z is 04:30 local, after the reset: Thursday's 60 minutes apply with nothing used,
        // but the window ends at 05:00 local (03:00Z), so only 1800 s are left.
        QTest::newRow("reset inside a window: Thursday's allowance in the same window")
            << resetInside << QStringList{"2026-06-10=1800"} << ""
            << "2026-06-11T02:30:00Z" << 0ll << true << "2026-06-11" << 1800ll
            << "2026-06-11T03:00:00Z"
            << "";

        // Daylight saving time: 2026-03-29 skips 02:00-03:00, 2026-10-25 repeats 02:00-03:00.
        const QStringList spring{"Minutes6=60", "Minutes7=120"};
        // On 2026-03-29 Berlin clocks jump from 02:00 to 03:00, so Saturday's day runs from 03:00Z
        // Saturday to 04:00 summer time on Sunday (02:00Z), 23 hours; its 3600 s are used.
        QTest::newRow("spring: a 23-hour Saturday ends at 04:00 summer time")
            << spring << QStringList{"2026-03-28=3600"} << ""
            << "2026-03-29T01:30:00Z" << 0ll << false << "2026-03-28" << 0ll
            << "2026-03-29T02:00:00Z"
            << "";
        // The 02:30 reset does not exist on that Sunday, so the day begins at the jump itself,
        // 03:00 summer time = 01:00Z; at 00:59Z it is still Saturday.
        QTest::newRow("spring: reset in the skipped hour starts the day at the jump")
            << (spring + QStringList{"ResetAt=02:30"}) << QStringList{"2026-03-28=3600"} << ""
            << "2026-03-29T00:59:00Z" << 0ll << false << "2026-03-28" << 0ll
            << "2026-03-29T01:00:00Z"
            << "";
        // 01:30Z is 03:30 summer time, past the jump: Sunday's 120 minutes are untouched, giving
        // 7200 s that end at 01:30Z + 2 h = 03:30Z.
        QTest::newRow("spring: after the jump it is Sunday")
            << (spring + QStringList{"ResetAt=02:30"}) << QStringList{"2026-03-28=3600"} << ""
            << "2026-03-29T01:30:00Z" << 0ll << true << "2026-03-29" << 7200ll
            << "2026-03-29T03:30:00Z"
            << "";
        const QStringList autumn{"Minutes6=60", "Minutes7=60", "ResetAt=02:30"};
        // On 2026-10-25 the local hour 02:00-03:00 occurs twice; the 02:30 reset is taken at its
        // first occurrence, 00:30Z (UTC+2), so 00:15Z still belongs to Saturday, which is used up.
        QTest::newRow("autumn: first 02:15 is still Saturday")
            << autumn << QStringList{"2026-10-24=3600"} << ""
            << "2026-10-25T00:15:00Z" << 0ll << false << "2026-10-24" << 0ll
            << "2026-10-25T00:30:00Z"
            << "";
        // 01:15Z is the second 02:15 local (UTC+1), after the reset, so Sunday's 3600 s run until
        // 02:15Z.
        QTest::newRow("autumn: second 02:15 is Sunday")
            << autumn << QStringList{"2026-10-24=3600"} << ""
            << "2026-10-25T01:15:00Z" << 0ll << true << "2026-10-25" << 3600ll
            << "2026-10-25T02:15:00Z"
            << "";
        // The default reset falls at 04:00 winter time = 03:00Z, so the day that began at 02:00Z
        // on Saturday (UTC+2) lasts 25 hours; at 02:30Z it is still Saturday, used up.
        QTest::newRow("autumn: a 25-hour Saturday ends at 04:00 winter time")
            << QStringList{"Minutes6=60"} << QStringList{"2026-10-24=3600"} << ""
            << "2026-10-25T02:30:00Z" << 0ll << false << "2026-10-24" << 0ll
            << "2026-10-25T03:00:00Z"
            << "";

        // The wall clock changed. Real time is 2026-06-10 08:00Z, 30 minutes used.
        const QStringList halfUsed{"2026-06-10=1800"};
        // The stored moment is 08:00Z and the wall clock reads 07:00Z with a -3600 s correction
        // for the running session; the expected stop at 08:30Z is real time 08:00Z plus the 1800 s
        // left.
        QTest::newRow("clock set back an hour while running: the jump is taken off")
            << wednesdayHour << halfUsed << "2026-06-10T08:00:00Z"
            << "2026-06-10T07:00:00Z" << -3600ll << true << "2026-06-10" << 1800ll
            << "2026-06-10T08:30:00Z"
            << "";
        // With no correction the instant is still behind the stored 08:00Z, and the outcome
        // matches the row above because the stored moment serves as the effective time.
        QTest::newRow("clock set back an hour while closed: the stored moment holds")
            << wednesdayHour << halfUsed << "2026-06-10T08:00:00Z"
            << "2026-06-10T07:00:00Z" << 0ll << true << "2026-06-10" << 1800ll
            << "2026-06-10T08:30:00Z"
            << "";
        // With a +86400 s correction the wall clock says Thursday 08:00Z, yet the expected day is
        // Wednesday's, used up, with the next change at the real reset, 2026-06-11T02:00Z.
        QTest::newRow("clock set forward a day while running: no new day")
            << wednesdayHour << QStringList{"2026-06-10=3600"} << "2026-06-10T08:00:00Z"
            << "2026-06-11T08:00:00Z" << 86400ll << false << "2026-06-10" << 0ll
            << "2026-06-11T02:00:00Z"
            << "";

        // Grants.
        QTest::newRow("grant after the allowance: 15 more minutes, warned at once")
            << wednesdayHour
            << QStringList{"2026-06-10=3600", "grant 2026-06-10 2026-06-10T08:00:00Z 15"} << ""
            << "2026-06-10T08:00:00Z" << 0ll << true << "2026-06-10" << 900ll
            << "2026-06-10T08:15:00Z"
            << "15 minutes of browsing left today";
        // Windows3 allows only 15:00-16:00 local; a 20-minute grant from 08:00Z (10:00 local)
        // opens browsing until 08:20Z, so 900 s remain at 08:05Z and the warning names 10:20
        // local.
        QTest::newRow("grant outside the windows opens one for its length")
            << QStringList{"Windows3=15:00-16:00"}
            << QStringList{"grant 2026-06-10 2026-06-10T08:00:00Z 20"} << ""
            << "2026-06-10T08:05:00Z" << 0ll << true << "2026-06-10" << 900ll
            << "2026-06-10T08:20:00Z"
            << "15 minutes of browsing left until 10:20";
        // 45 minutes allowed and 3060 s (51 min) used, which is beyond the lowered allowance, yet
        // the grant still yields its full 900 s instead of being reduced by the overrun.
        QTest::newRow("grant after a lowered allowance gives its full minutes")
            << QStringList{"Minutes3=45"}
            << QStringList{"2026-06-10=3060", "grant 2026-06-10 2026-06-10T08:00:00Z 15"} << ""
            << "2026-06-10T08:00:00Z" << 0ll << true << "2026-06-10" << 900ll
            << "2026-06-10T08:15:00Z"
            << "15 minutes of browsing left today";
        // 1800 of 3600 s used plus a 15-minute grant still gives 1800 s, not 2700: time browsed
        // under the grant is charged to the allowance.
        QTest::newRow("minutes browsed in a grant count towards the allowance")
            << wednesdayHour
            << QStringList{"2026-06-10=1800", "grant 2026-06-10 2026-06-10T08:00:00Z 15"} << ""
            << "2026-06-10T08:00:00Z" << 0ll << true << "2026-06-10" << 1800ll
            << "2026-06-10T08:30:00Z"
            << "";
        // 3000 s used leaves 600 s of allowance, ending at 08:10Z; the 20-minute grant from 08:00Z
        // runs until 08:20Z, and the later end wins, giving 900 s at 08:05Z.
        QTest::newRow("a grant running on past the allowance's end")
            << wednesdayHour
            << QStringList{"2026-06-10=3000", "grant 2026-06-10 2026-06-10T08:00:00Z 20"} << ""
            << "2026-06-10T08:05:00Z" << 0ll << true << "2026-06-10" << 900ll
            << "2026-06-10T08:20:00Z"
            << "15 minutes of browsing left today";
        // Windows may start and end at any minute: 08:35Z is 10:35 local, 15 minutes before 10:50,
        // and another window follows, so the warning names 10:50.
        QTest::newRow("allowed hours at any minute")
            << QStringList{"Windows3=10:10-10:50;17:07-18:00"} << QStringList{} << ""
            << "2026-06-10T08:35:00Z" << 0ll << true << "2026-06-10" << 900ll
            << "2026-06-10T08:50:00Z"
            << "15 minutes of browsing left until 10:50";
        // The grant is dated the day before, so Wednesday stays used up until the reset.
        QTest::newRow("a grant of another day does not count")
            << wednesdayHour
            << QStringList{"2026-06-10=3600", "grant 2026-06-09 2026-06-09T08:00:00Z 15"} << ""
            << "2026-06-10T08:00:00Z" << 0ll << false << "2026-06-10" << 0ll
            << "2026-06-11T02:00:00Z"
            << "";

        // An allowance that cannot be parsed is dropped, so even 99999 charged seconds do not stop
        // browsing.
        QTest::newRow("malformed allowance is no limit")
            << QStringList{"Minutes3=forty"} << QStringList{"2026-06-10=99999"} << ""
            << "2026-06-10T08:00:00Z" << 0ll << true << "2026-06-10" << -1ll
            << "2026-06-11T02:00:00Z"
            << "";
        // Zero minutes on both Wednesday and Thursday keeps browsing closed through Thursday's
        // day, so the next change is Friday's day start, 04:00 local = 2026-06-12T02:00Z.
        QTest::newRow("zero minutes stops the whole day")
            << QStringList{"Minutes3=0", "Minutes4=0"} << QStringList{} << ""
            << "2026-06-10T08:00:00Z" << 0ll << false << "2026-06-10" << 0ll
            << "2026-06-12T02:00:00Z"
            << "";
    }

    void goldenTable() {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, usage);
        QFETCH(QString, lastMoment);
        QFETCH(QString, instant);
        QFETCH(qint64, correction);

        // The input is built fresh for each row, so nothing carries over between rows.
        TimeLimitRules::Input input;
        input.schedule = parse(settings).schedule;
        input.usage = this->usage(usage, lastMoment);
        input.instant = utc(instant);
        input.clockCorrectionSeconds = correction;
        input.zone = QTimeZone("Europe/Berlin");
        // Every expectation assumes Berlin's offsets, so a system without that zone's data fails
        // here rather than with misleading comparisons.
        QVERIFY(input.zone.isValid());
        const TimeLimitRules::State state = TimeLimitRules::evaluate(input);

        QTEST(state.allowed, "allowed");
        QTEST(state.day.toString(Qt::ISODate), "day");
        // An empty value, meaning no stop before the day ends, maps to -1 to match the table.
        QTEST(state.secondsLeft().value_or(-1), "secondsLeft");
        QTEST(iso(state.nextChange), "nextChange");
        // No warning compares as an empty string.
        QTEST(state.warning ? state.warning->text : QString(), "warning");
    }

    void clockBehindIsReported() {
        // Only the last moment and the instant are set: an hour behind must be flagged and
        // evaluated at the stored 08:00Z, while one second past it must not be flagged.
        TimeLimitRules::Input input;
        input.usage.lastMoment = utc("2026-06-10T08:00:00Z");
        input.instant = utc("2026-06-10T07:00:00Z");
        input.zone = QTimeZone("Europe/Berlin");
        const auto state = TimeLimitRules::evaluate(input);
        QVERIFY(state.clockBehind);
        QCOMPARE(iso(state.effectiveInstant), QString("2026-06-10T08:00:00Z"));
        input.instant = utc("2026-06-10T08:00:01Z");
        QVERIFY(!TimeLimitRules::evaluate(input).clockBehind);
    }

    void firstInstant_data() {
        // Maps a local wall time on a given date to its first UTC instant in Berlin.
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("expected");
        QTest::newRow("summer") << "2026-06-10T04:00:00"
                                << "2026-06-10T02:00:00Z";
        // 02:30 does not exist on 2026-03-29, so the result is the jump at 03:00 summer time,
        // 01:00Z, the same as for local 03:00.
        QTest::newRow("skipped hour ends at the jump") << "2026-03-29T02:30:00"
                                                       << "2026-03-29T01:00:00Z";
        QTest::newRow("after the jump") << "2026-03-29T03:00:00"
                                        << "2026-03-29T01:00:00Z";
        // 02:30 occurs twice on 2026-10-25; the earlier occurrence, at UTC+2, is 00:30Z.
        QTest::newRow("repeated hour: the first") << "2026-10-25T02:30:00"
                                                  << "2026-10-25T00:30:00Z";
        QTest::newRow("after the repeated hour") << "2026-10-25T03:00:00"
                                                 << "2026-10-25T02:00:00Z";
    }
    void firstInstant() {
        QFETCH(QString, local);
        // The text has no offset, so only its date and time are used, passed separately with the
        // Berlin zone.
        const QDateTime wall = QDateTime::fromString(local, Qt::ISODate);
        QTEST(iso(LocalTime::firstInstant(wall.date(), wall.time(), QTimeZone("Europe/Berlin"))),
              "expected");
    }

    void parser_data() {
        // Each row parses settings, writes Wednesday's values and the reset back as text, and
        // counts the problems reported.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("minutes3");  // as written back
        QTest::addColumn<QString>("windows3");
        QTest::addColumn<QString>("resetAt");
        QTest::addColumn<int>("problems");

        // With no settings the reset defaults to 04:00, and Wednesday has no allowance and no
        // windows, both written back as empty text.
        QTest::newRow("empty") << QStringList{} << ""
                               << ""
                               << "04:00" << 0;
        // Spaces are trimmed, ranges are rejoined with ';' and no spaces, and a one-digit hour is
        // padded, so 5:15 becomes 05:15.
        QTest::newRow("all set") << QStringList{"Minutes3= 45 ",
                                                "Windows3=07:30-08:00; 15:00-19:00", "ResetAt=5:15"}
                                 << "45"
                                 << "07:30-08:00;15:00-19:00"
                                 << "05:15" << 0;
        // 24:00 is accepted as a range end, and an end earlier than its start runs past midnight;
        // overlapping ranges are both kept.
        QTest::newRow("window to midnight and past it")
            << QStringList{"Windows3=20:00-24:00;23:00-01:30"} << ""
            << "20:00-24:00;23:00-01:30"
            << "04:00" << 0;
        // A rejected allowance counts one problem and leaves the day without a limit.
        QTest::newRow("negative minutes") << QStringList{"Minutes3=-5"} << ""
                                          << ""
                                          << "04:00" << 1;
        QTest::newRow("fractional minutes") << QStringList{"Minutes3=4.5"} << ""
                                            << ""
                                            << "04:00" << 1;
        // 99999 minutes exceeds the 7 × 24 × 60 = 10080 minutes of a week, so it is rejected.
        QTest::newRow("more than a week") << QStringList{"Minutes3=99999"} << ""
                                          << ""
                                          << "04:00" << 1;
        // Of seven entries only 10:00-11:00 is kept; hours past 24, a lone time, an empty range,
        // letters, minute 60 and an end without minutes each count one problem, six in all.
        QTest::newRow("bad windows are left out, good ones kept")
            << QStringList{"Windows3=25:00-26:00;08:00;09:00-09:00;10:00-11:00;x-y;07:60-08:00;"
                           "7:30-8"}
            << "" << "10:00-11:00" << "04:00" << 6;
        // All six ranges are kept in order, with one-digit hours padded and an end of 0:00 written
        // as 00:00.
        QTest::newRow("any minute, one-digit hours, more than four ranges")
            << QStringList{"Windows3=7:05-7:55;12:10-13:00;14:01-14:59;16:00-17:00;18:00-19:00;"
                           "22:00-0:00"}
            << ""
            << "07:05-07:55;12:10-13:00;14:01-14:59;16:00-17:00;18:00-19:00;22:00-00:00"
            << "04:00" << 0;
        // When every range is rejected the day has no windows, so it is open all day, and one
        // problem is reported.
        QTest::newRow("only bad windows: the whole day") << QStringList{"Windows3=soon"} << ""
                                                         << ""
                                                         << "04:00" << 1;
        // Unlike a window's end, 24:00 is rejected as a reset time, which then stays at the
        // default 04:00.
        QTest::newRow("bad reset time") << QStringList{"ResetAt=24:00"} << ""
                                        << ""
                                        << "04:00" << 1;
    }
    void parser() {
        QFETCH(QStringList, settings);
        const TimeLimitSchedule::Parsed parsed = parse(settings);
        QTEST(parsed.schedule.minutesText(3), "minutes3");
        QTEST(parsed.schedule.windowsText(3), "windows3");
        QTEST(parsed.schedule.resetAtText(), "resetAt");
        QTEST(int(parsed.problems.size()), "problems");
    }

    void texts() {
        QCOMPARE(TimeLimitTexts::minutesLeftToday(15),
                 QString("15 minutes of browsing left today"));
        QCOMPARE(TimeLimitTexts::minutesLeftToday(1), QString("1 minute of browsing left today"));

        TimeLimitRules::Input input;
        input.schedule = parse({"Minutes3=60"}).schedule;
        // Day rows here carry no last moment and no warnings.
        input.usage.days << UsageLedger::Day{QDate(2026, 6, 10), 900, {}, {}};
        // 12:35Z is 14:35 local; 900 of 3600 s used leaves 45 minutes, so browsing runs until
        // 15:20 local.
        input.instant = utc("2026-06-10T12:35:00Z");
        input.zone = QTimeZone("Europe/Berlin");
        auto state = TimeLimitRules::evaluate(input);
        QCOMPARE(TimeLimitTexts::todayState(state, input.zone),
                 QString("Today (Wednesday's allowance, until Thursday 04:00): 15 of 60 minutes "
                         "used; browsing possible until 15:20"));
        QCOMPARE(TimeLimitTexts::preview(state, input.zone),
                 QString("With these settings, browsing stops today at 15:20."));
        // Using the whole hour closes browsing, so the texts switch to when it resumes, the next
        // 04:00 reset.
        input.usage.days[0].usedSeconds = 3600;
        state = TimeLimitRules::evaluate(input);
        QCOMPARE(TimeLimitTexts::resumeText(state, input.zone),
                 QString("Browsing is possible again tomorrow at 04:00."));
        QCOMPARE(TimeLimitTexts::preview(state, input.zone),
                 QString("With these settings, browsing stops now; it is possible again tomorrow "
                         "at 04:00."));
        // With Thursday also at zero minutes, the next opening is Friday's reset.
        input.schedule = parse({"Minutes3=0", "Minutes4=0"}).schedule;
        state = TimeLimitRules::evaluate(input);
        QCOMPARE(TimeLimitTexts::resumeText(state, input.zone),
                 QString("Browsing is possible again on Friday at 04:00."));

        // At 02:49 on a Sunday, Saturday's allowance still counts.
        input.schedule = parse({"Minutes6=60", "Windows6=15:00-19:00"}).schedule;
        input.usage.days = {UsageLedger::Day{QDate(2026, 6, 13), 35 * 60, {}, {}}};
        // 00:49Z is 02:49 on Sunday local, before the 04:00 reset, so Saturday's day still holds;
        // its 15:00-19:00 window is over, so browsing is stopped until the reset.
        input.instant = utc("2026-06-14T00:49:00Z");
        state = TimeLimitRules::evaluate(input);
        QCOMPARE(TimeLimitTexts::todayState(state, input.zone),
                 QString("Today (Saturday's allowance, until Sunday 04:00): 35 of 60 minutes used; "
                         "browsing stopped, possible again at 04:00"));
        // An empty schedule means no limit; at 14:00Z on Saturday the used minutes are still
        // reported.
        input.schedule = TimeLimitSchedule();
        input.instant = utc("2026-06-13T14:00:00Z");
        state = TimeLimitRules::evaluate(input);
        QCOMPARE(TimeLimitTexts::todayState(state, input.zone),
                 QString("Today (Saturday's allowance, until Sunday 04:00): no limit on the "
                         "minutes, 35 minutes used; browsing possible all day"));
        QCOMPARE(TimeLimitTexts::preview(state, input.zone),
                 QString("With these settings, browsing does not stop today."));
    }
};

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TestTimeLimitRules)
#include "tst_timelimitrules.moc"
