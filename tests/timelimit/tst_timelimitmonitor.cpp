/*
 * Tests TimeLimitMonitor on a real usage ledger and a hand-moved clock. init gives each test a
 * fresh database and a clock at 08:00Z on 2026-06-10, which is 10:00 in Berlin. run plays a
 * program start on that database and clock. storedSeconds reads the ledger directly, so checks see
 * what was written, not just what the monitor holds. Time is charged ahead in 30-second steps
 * while at least one window is open.
 */
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "DatabaseFixture.h"
#include "FakeClock.h"
#include "timelimit/TimeLimitMonitor.h"

// Counting, warnings, clock changes and grants, on a hand-moved clock and a real ledger.
class TestTimeLimitMonitor : public QObject {
    Q_OBJECT

    static QDateTime utc(const char* text) {
        return QDateTime::fromString(QLatin1String(text), Qt::ISODate).toUTC();
    }
    static TimeLimitSchedule everyDay(const QString& minutes) {
        return TimeLimitSchedule::parse([&minutes](const QString& key) {
                   // Every MinutesN key gets the same value and every other key reads empty: the
                   // same allowance each day, with no allowed hours.
                   return key.startsWith(QLatin1String("Minutes")) ? minutes : QString();
               })
            .schedule;
    }
    // A run of the program: a new monitor on the same database and clock.
    std::unique_ptr<TimeLimitMonitor> run(const TimeLimitSchedule& schedule) {
        // Each run shares the database path and clock, so a restart sees the usage written
        // earlier.
        auto monitor = std::make_unique<TimeLimitMonitor>(schedule, m_db->databasePath(), *m_clock,
                                                          QTimeZone("Europe/Berlin"));
        monitor->start();
        return monitor;
    }
    qint64 storedSeconds(QDate day) const {
        const auto read = UsageLedger(m_db->databasePath()).read();
        const UsageLedger::Day* record = read.value.find(day);
        // A day with no record counts as 0 seconds.
        return record ? record->usedSeconds : 0;
    }

    std::unique_ptr<DatabaseFixture> m_db;
    std::unique_ptr<FakeClock> m_clock;
    const QDate m_today{2026, 6, 10};

private slots:
    void init() {
        m_db = std::make_unique<DatabaseFixture>();
        QVERIFY(m_db->isValid());
        m_clock = std::make_unique<FakeClock>(utc("2026-06-10T08:00:00Z"));
    }
    void cleanup() {
        // The clock is released before the database, the reverse of the order init makes them in.
        m_clock.reset();
        m_db.reset();
    }

    void chargesInAdvanceOnlyWhileAWindowIsOpen() {
        auto monitor = run(everyDay("60"));
        m_clock->advanceSecs(600);
        QCOMPARE(storedSeconds(m_today), 0);  // no window: nothing counts

        monitor->windowOpened();
        QCOMPARE(storedSeconds(m_today), 30);  // the first step is paid at once
        m_clock->advanceSecs(95);
        // By 95 s, steps were paid at 0, 30, 60 and 90, so 120 s are stored.
        QCOMPARE(storedSeconds(m_today), 120);
        monitor->windowOpened();
        monitor->windowClosed();
        QCOMPARE(storedSeconds(m_today), 120);  // a second window counts no faster
        monitor->windowClosed();                // at 95 s, paid until 120 s
        monitor->windowOpened();                // reopened within the paid step
        // Reopening before the paid 120 s run out pays nothing more.
        QCOMPARE(storedSeconds(m_today), 120);
        monitor->windowClosed();
        m_clock->advanceSecs(600);
        QCOMPARE(storedSeconds(m_today), 120);
        QCOMPARE(monitor->state().usedSeconds, 120);
        monitor->windowOpened();
        // After 600 s with no window, opening pays a fresh step: 120 + 30 = 150.
        QCOMPARE(storedSeconds(m_today), 150);
    }

    void restartAndKillGiveNoTimeBack() {
        auto monitor = run(everyDay("10"));
        monitor->windowOpened();
        m_clock->advanceSecs(250);  // charged at 0, 30, ..., 240
        // Nine steps, at 0 through 240, make 270 s.
        QCOMPARE(storedSeconds(m_today), 270);
        monitor.reset();  // killed: nothing more is written

        m_clock->advanceSecs(5);
        monitor = run(everyDay("10"));
        // The new run reads 270 s from the ledger; 600 - 270 = 330 s are left.
        QCOMPARE(monitor->state().usedSeconds, 270);
        QCOMPARE(monitor->state().secondsLeft(), 330);
        monitor->windowOpened();
        m_clock->advanceSecs(600);
        QVERIFY(!monitor->browsingAllowed());
        // Charging stops at the 600 s allowance; no step is paid beyond it.
        QCOMPARE(storedSeconds(m_today), 600);
        monitor.reset();

        monitor = run(everyDay("10"));
        QVERIFY(!monitor->browsingAllowed());
        // 02:00Z on the 11th is 04:00 in Berlin the next day.
        QCOMPARE(monitor->state().resumesAt, utc("2026-06-11T02:00:00Z"));
    }

    void warnsOnceAtEachThresholdAndStops() {
        auto monitor = run(everyDay("20"));
        QSignalSpy warnings(monitor.get(), &TimeLimitMonitor::warningDue);
        QSignalSpy allowed(monitor.get(), &TimeLimitMonitor::allowedChanged);
        monitor->windowOpened();
        // After 8 minutes, 5 minutes are used, so 15 of the 20 are left: exactly one warning.
        m_clock->advanceSecs(8 * 60);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.at(0).at(0).toString(), QString("15 minutes of browsing left today"));
        monitor.reset();  // a restart after the first warning

        monitor = run(everyDay("20"));
        QSignalSpy later(monitor.get(), &TimeLimitMonitor::warningDue);
        QSignalSpy stopped(monitor.get(), &TimeLimitMonitor::allowedChanged);
        monitor->windowOpened();
        // This run starts with under 15 minutes left, so only the 5- and 1-minute thresholds are
        // crossed.
        m_clock->advanceSecs(20 * 60);
        QStringList texts;
        for (const auto& signal : later) texts << signal.at(0).toString();
        QCOMPARE(texts, QStringList({"5 minutes of browsing left today",
                                     "1 minute of browsing left today"}));
        QCOMPARE(stopped.size(), 1);
        // Browsing stops once, when the 1200 s are used.
        QCOMPARE(stopped.at(0).at(0).toBool(), false);
        QCOMPARE(storedSeconds(m_today), 1200);
        QVERIFY(allowed.isEmpty());
    }

    void noWarningWithoutAWindow() {
        auto monitor =
            run(TimeLimitSchedule::parse([](const QString& key) {
                    // Today, 2026-06-10, is a Wednesday, so only Windows3 applies: browsing from
                    // 08:00 to 10:15 local time, which the two hours pass.
                    return key == QLatin1String("Windows3") ? QString("08:00-10:15") : QString();
                }).schedule);
        QSignalSpy warnings(monitor.get(), &TimeLimitMonitor::warningDue);
        m_clock->advanceSecs(2 * 60 * 60);
        QVERIFY(warnings.isEmpty());
        QVERIFY(!monitor->browsingAllowed());
        QCOMPARE(storedSeconds(m_today), 0);
    }

    void wallClockJumpsWhileRunningGiveNothing() {
        auto monitor = run(everyDay("10"));
        monitor->windowOpened();
        // At 590 s the steps have paid up to 600 s, the whole allowance, and browsing is still
        // allowed.
        m_clock->advanceSecs(9 * 60 + 50);
        QVERIFY(monitor->browsingAllowed());
        m_clock->setWall(m_clock->wallUtc().addDays(1));  // a new day's allowance?
        m_clock->advanceSecs(20);
        // The day-ahead jump keeps today's day and records a correction of 86400 s; 20 s later the
        // paid 600 s are used up.
        QVERIFY(!monitor->browsingAllowed());
        QCOMPARE(monitor->state().day, m_today);
        QCOMPARE(monitor->clockCorrectionSeconds(), 86400);

        m_clock->setWall(m_clock->wallUtc().addSecs(-86400 - 3600));  // and back, too far
        m_clock->advanceSecs(30);
        // Back a day and an hour: the net correction is +86400 - 90000 = -3600.
        QCOMPARE(monitor->clockCorrectionSeconds(), -3600);
        QVERIFY(!monitor->browsingAllowed());
        QCOMPARE(storedSeconds(m_today), 600);
        QCOMPARE(storedSeconds(m_today.addDays(1)), 0);

        const auto events = UsageLedger(m_db->databasePath()).clockEvents().value;
        QCOMPARE(events.size(), 2);
        // The events list the later jump first.
        QCOMPARE(events.at(0).jumpSeconds, -86400 - 3600);
        QCOMPARE(events.at(1).jumpSeconds, 86400);
    }

    void clockSetBackWhileClosedIsDetected() {
        auto monitor = run(everyDay("10"));
        monitor->windowOpened();
        m_clock->advanceSecs(60);
        monitor.reset();
        // The evening before: yesterday's full allowance must not come back.
        m_clock->setWall(utc("2026-06-09T18:00:00Z"));
        monitor = run(everyDay("10"));
        QCOMPARE(monitor->state().day, m_today);
        // The first run paid 0, 30 and 60: 90 s. The later start still counts them against today.
        QCOMPARE(monitor->state().usedSeconds, 90);
        const auto events = UsageLedger(m_db->databasePath()).clockEvents().value;
        QCOMPARE(events.size(), 1);
        // The jump from about 08:01Z on the 10th back to 18:00Z on the 9th is about -14 h.
        QVERIFY(events.at(0).jumpSeconds < -13 * 3600);
    }

    void grantGivesTimeForToday() {
        auto monitor = run(everyDay("1"));
        monitor->windowOpened();
        // 90 s exceed the 1-minute allowance.
        m_clock->advanceSecs(90);
        QVERIFY(!monitor->browsingAllowed());
        QSignalSpy allowed(monitor.get(), &TimeLimitMonitor::allowedChanged);

        // An empty string means the grant was made; a refusal returns its text, as grant(0) does
        // below.
        QCOMPARE(monitor->grant(10), QString());
        QCOMPARE(allowed.size(), 1);
        QVERIFY(monitor->browsingAllowed());
        // The grant gives exactly 10 minutes from now, whatever was overspent before.
        QCOMPARE(monitor->state().secondsLeft(), 10 * 60);
        const auto grants = UsageLedger(m_db->databasePath()).grants().value;
        QCOMPARE(grants.size(), 1);
        QCOMPARE(grants.at(0).minutes, 10);
        QCOMPARE(grants.at(0).day, m_today);

        m_clock->advanceSecs(10 * 60);
        QVERIFY(!monitor->browsingAllowed());
        QVERIFY(!monitor->grant(0).isEmpty());
    }

    void grantAfterALoweredAllowanceGivesItsFullMinutes() {
        auto monitor = run(everyDay("60"));
        monitor->windowOpened();
        m_clock->advanceSecs(51 * 60);
        QVERIFY(monitor->browsingAllowed());
        // 51 minutes used exceed the lowered 45, so browsing stops.
        monitor->setSchedule(everyDay("45"));
        QVERIFY(!monitor->browsingAllowed());

        // 15 minutes counted from the 51 used, not from 45, where they would leave only 9.
        QCOMPARE(monitor->grant(15), QString());
        m_clock->advanceSecs(15 * 60 - 1);
        QVERIFY(monitor->browsingAllowed());
        m_clock->advanceSecs(1);
        QVERIFY(!monitor->browsingAllowed());
        // The minutes browsed in the grant counted.
        QCOMPARE(storedSeconds(m_today), 66 * 60);
    }

    // Without its database the counter goes on in memory and says so once.
    void ledgerFailureIsReportedOnceAndCountingGoesOn() {
        // The ledger file does not exist, and the test checks that the monitor does not create it.
        TimeLimitMonitor monitor(everyDay("1"), m_db->filePath("Missing.mdb"), *m_clock,
                                 QTimeZone("Europe/Berlin"));
        QSignalSpy problems(&monitor, &TimeLimitMonitor::ledgerProblem);
        monitor.start();
        monitor.windowOpened();
        m_clock->advanceSecs(90);
        // Several charging steps still give a single problem signal, and the 1-minute allowance is
        // still enforced in memory.
        QCOMPARE(problems.size(), 1);
        QVERIFY(!monitor.browsingAllowed());
        QVERIFY(!QFileInfo::exists(m_db->filePath("Missing.mdb")));
    }

    void noLimitWritesNothing() {
        // A default schedule sets no limit: browsing stays allowed and nothing is written.
        auto monitor = run(TimeLimitSchedule{});
        monitor->windowOpened();
        m_clock->advanceSecs(600);
        QVERIFY(monitor->browsingAllowed());
        QCOMPARE(storedSeconds(m_today), 0);
    }
};

QTEST_GUILESS_MAIN(TestTimeLimitMonitor)
#include "tst_timelimitmonitor.moc"
