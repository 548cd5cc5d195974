/*
 * Tests the daily browsing time limit without the web engine: a fake web component and window
 * drive the navigation policy, and a fake clock drives a TimeLimitMonitor whose schedule allows a
 * minute or two a day. Each test gets a fresh temporary links database in init, where the monitor
 * and the policy keep their data. The widget tests place a page widget under a 40-pixel bar in a
 * 640x480 window. They then check that the panel covers the page once time is up, that warnings,
 * reminders and refusal notices sit beside each other without blocking, and that they hide along
 * with their page.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "FakeClock.h"
#include "FakeWebComponent.h"
#include "VisitLog.h"
#include "browser/BrowserNotice.h"
#include "browser/NavigationPolicy.h"
#include "browser/RefusalNotice.h"
#include "browser/TimeLimitOverlay.h"
#include "browser/TimeLimitPanel.h"
#include "state/LinksDatabase.h"
#include "timelimit/TimeLimitMonitor.h"

namespace {

// The little a policy needs of its window.
class PolicyWindow : public NavigationPolicy::Window {
public:
    // Keeps only the address text and the messages for the test to check; the other window calls
    // do nothing.
    void setAddressText(const QString& text) override { address = text; }
    void stopBusyAnimation() override {}
    void recordHistory(const QString&) override {}
    void showMessage(const QString& text) override { messages << text; }
    void closeWindow() override {}
    QString address;
    QStringList messages;
};

}  // namespace

// The daily time limit in a browser window: the policy refusing pages once time is up, the
// panel over the page and the notice.
class TestTimeLimitBrowsing : public QObject {
    Q_OBJECT

    QString databaseFile() const { return m_dir->path() + QStringLiteral("/Links.mdb"); }
    // Every day of the week, 1 to 7, gets one minute, so advancing the clock by 60 seconds uses up
    // the day.
    std::unique_ptr<TimeLimitMonitor> oneMinuteADay() {
        TimeLimitSchedule schedule;
        for (int day = 1; day <= 7; ++day) schedule.day(day).minutes = 1;
        auto monitor = std::make_unique<TimeLimitMonitor>(schedule, databaseFile(), m_clock,
                                                          QTimeZone("Europe/Berlin"));
        // The monitor is started and told of one open window before it is returned.
        monitor->start();
        monitor->windowOpened();
        return monitor;
    }

    // A page where a browser window places it: below a 40-pixel bar of a 640x480 window.
    static QWidget* pageIn(QWidget& window) {
        // With these numbers the page spans y = 40 to 439 and the full 640-pixel width, which the
        // notice tests compare against.
        window.resize(640, 480);
        auto* page = new QWidget(&window);
        page->setGeometry(0, 40, 640, 400);
        return page;
    }

    // Replaced in init, so every test works on a new, empty database that is removed with the old
    // directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    // One clock is shared by every monitor a test builds; tests move it forward with advanceSecs.
    FakeClock m_clock{QDateTime(QDate(2026, 6, 10), QTime(8, 0), Qt::UTC)};

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        // createEmpty must return an empty string, or the test stops before using the file.
        QVERIFY(LinksDatabase::createEmpty(databaseFile()).isEmpty());
    }

    void policyRefusesAndLogsOnceTimeIsUp() {
        QWidget page;
        FakeWebComponent web(&page);
        PolicyWindow window;
        NavigationPolicy policy(LayoutProfile::of(ProfileKind::ZD), web, window);
        policy.setDatabasePath(databaseFile());
        // Both modes are switched off, so only the time limit can refuse a page.
        policy.setModes(false, false);
        // The policy hears of navigations only through these two connections, so the fake's
        // completeNavigation reaches beforeNavigate and navigateComplete.
        QObject::connect(
            &web, &WebComponent::BeforeNavigate2, &web,
            [&](const QString& url, bool topLevel) { policy.beforeNavigate(url, topLevel); });
        QObject::connect(
            &web, &WebComponent::NavigateComplete2, &web,
            [&](const QString& url, bool topLevel) { policy.navigateComplete(url, topLevel); });
        auto monitor = oneMinuteADay();
        // The monitor acts as the browsing gate the policy asks before allowing a page.
        policy.setBrowsingGate(monitor.get());

        // With time left, the page is shown and the only call is "show".
        web.completeNavigation(QStringLiteral("http://kids.example/a"));
        QCOMPARE(web.calls, QStringList{"show"});
        // Sixty seconds uses up the one-minute allowance, so browsing is no longer allowed.
        m_clock.advanceSecs(60);
        QVERIFY(!monitor->browsingAllowed());
        web.calls.clear();
        web.completeNavigation(QStringLiteral("http://kids.example/b"));
        // Once time is up, the page is hidden, stopped and left by going back, in that order.
        QCOMPARE(web.calls, QStringList({"hide", "Stop", "GoBack"}));
        // The first page logs its plain address and the second its address with the refusal
        // suffix; no message is shown.
        QCOMPARE(visitRows(databaseFile()),
                 QStringList({"http://kids.example/a",
                              "http://kids.example/b" + NavigationPolicy::kRestrictionAttempt}));
        QVERIFY(window.messages.isEmpty());
    }

    void panelCoversThePageUntilAGrant() {
        QWidget window;
        QWidget* page = pageIn(window);
        TimeLimitPanel panel(page);
        window.show();
        auto monitor = oneMinuteADay();
        // With time left, showState keeps the panel hidden.
        panel.showState(monitor->state(), monitor->zone());
        QVERIFY(panel.isHidden());

        // 120 seconds is past the one-minute allowance, so the panel appears over the page.
        m_clock.advanceSecs(120);
        panel.showState(monitor->state(), monitor->zone());
        QVERIFY(panel.isVisible());
        // The panel takes the page's geometry and keeps following it when the page moves and
        // resizes.
        QCOMPARE(panel.geometry(), page->geometry());
        QCOMPARE(panel.findChild<QLabel*>("lblTimeLimitTitle")->text(),
                 QString("Browsing time is over for now."));
        QCOMPARE(panel.findChild<QLabel*>("lblTimeLimitResume")->text(),
                 QString("Browsing is possible again tomorrow at 04:00."));
        page->setGeometry(0, 60, 600, 300);
        QCOMPARE(panel.geometry(), page->geometry());

        // The grant button stays hidden until setGrantOffered(true), and clicking it emits
        // grantRequested once.
        auto* grant = panel.findChild<QPushButton*>("cmdGrantTime");
        QVERIFY(grant->isHidden());
        panel.setGrantOffered(true);
        QVERIFY(grant->isVisible());
        QSignalSpy requested(&panel, &TimeLimitPanel::grantRequested);
        grant->click();
        QCOMPARE(requested.size(), 1);

        // A five-minute grant returns an empty string, and the next showState hides the panel
        // again.
        QCOMPARE(monitor->grant(5), QString());
        panel.showState(monitor->state(), monitor->zone());
        QVERIFY(panel.isHidden());
    }

    // Each window counts as open while its overlay lives, shows the warnings, and a window
    // opened after time is up opens under the panel.
    void overlaysFollowTheCounter() {
        QWidget first, second;
        auto* firstPage = new QWidget(&first);
        auto* secondPage = new QWidget(&second);
        TimeLimitSchedule schedule;
        // Two minutes a day, so one warning comes before time is up.
        for (int day = 1; day <= 7; ++day) schedule.day(day).minutes = 2;
        TimeLimitMonitor monitor(schedule, databaseFile(), m_clock, QTimeZone("Europe/Berlin"));
        monitor.start();

        // Creating an overlay counts its window as open.
        auto overlay = std::make_unique<TimeLimitOverlay>(firstPage, monitor, false);
        QCOMPARE(monitor.openWindows(), 1);
        QVERIFY(overlay->panel()->isHidden());
        // After 61 of the 120 seconds the notice reads one minute left.
        m_clock.advanceSecs(61);
        QCOMPARE(overlay->notice()->text(), QString("1 minute of browsing left today"));
        // At 121 seconds time is up and the panel shows.
        m_clock.advanceSecs(60);
        QVERIFY(!overlay->panel()->isHidden());

        // A window opened after time is up opens under the panel, and with true as the third
        // argument the grant button is shown.
        TimeLimitOverlay later(secondPage, monitor, true);
        QCOMPARE(monitor.openWindows(), 2);
        QVERIFY(!later.panel()->isHidden());
        QVERIFY(!later.panel()->findChild<QPushButton*>("cmdGrantTime")->isHidden());
        // Destroying the first overlay drops the open-window count back to one.
        overlay.reset();
        QCOMPARE(monitor.openWindows(), 1);
    }

    // A refused page's notice lies along the bottom and stays; a time-limit warning along
    // the top shows beside it.
    void refusalNoticeBesideTimeLimitNotice() {
        QWidget window;
        QWidget* page = pageIn(window);
        BrowserNotice warning(page);
        RefusalNotice refusal(page);
        window.show();
        warning.showNotice(QStringLiteral("5 minutes of browsing left today"));
        // The notice names only the host of the refused address; the query "?school.example" does
        // not appear.
        refusal.pageRefused(QStringLiteral("http://evil.test/?school.example"));
        QVERIFY(warning.isVisible());
        QVERIFY(refusal.notice()->isVisible());
        QCOMPARE(refusal.notice()->text(), QString("This page is not allowed here: evil.test"));
        // The refusal notice's bottom edge meets the page's bottom edge, away from the warning at
        // the top.
        QCOMPARE(refusal.notice()->geometry().bottom(), page->geometry().bottom());
        QVERIFY(!warning.geometry().intersects(refusal.notice()->geometry()));
        // No timer is among its children, so it stays until pageAllowed.
        QVERIFY(refusal.notice()->findChildren<QTimer*>().isEmpty());
        // Closing the warning leaves the refusal notice visible.
        warning.findChild<QToolButton*>(QStringLiteral("cmdCloseNotice"))->click();
        QVERIFY(warning.isHidden());
        QVERIFY(refusal.notice()->isVisible());
        // An allowed page hides the refusal notice.
        refusal.pageAllowed();
        QVERIFY(refusal.notice()->isHidden());
    }

    void noticeShowsWithoutBlockingAndCloses() {
        QWidget window;
        QWidget* page = pageIn(window);
        BrowserNotice notice(page);
        window.show();
        notice.showNotice(QStringLiteral("5 minutes of browsing left today"));
        QVERIFY(notice.isVisible());
        QVERIFY(!notice.isModal());
        QCOMPARE(notice.text(), QString("5 minutes of browsing left today"));
        // The notice starts at y = 40, the page's top edge, and is 640 pixels wide, the page's
        // width.
        QCOMPARE(notice.geometry().top(), 40);
        QCOMPARE(notice.geometry().width(), 640);
        // Nothing closes it but the user: no timer runs behind it.
        QVERIFY(notice.findChildren<QTimer*>().isEmpty());

        notice.findChild<QToolButton*>("cmdCloseNotice")->click();
        QVERIFY(notice.isHidden());
        // A newer notice replaces the text of the one before.
        notice.showNotice(QStringLiteral("Time for lunch"));
        notice.showNotice(QStringLiteral("Time for homework"));
        QVERIFY(notice.isVisible());
        QCOMPARE(notice.text(), QString("Time for homework"));
    }

    // A warning and a reminder are of different kinds: neither replaces nor hides the other,
    // and each stays until it is closed or a newer one of its kind comes.
    void warningAndReminderStayApart() {
        QWidget window;
        QWidget* page = pageIn(window);
        const auto monitor = oneMinuteADay();
        TimeLimitOverlay overlay(page, *monitor, false);
        window.show();
        // The warning and the reminder go to two separate notices from the same overlay.
        overlay.showNotice(QStringLiteral("5 minutes of browsing left today"));
        overlay.showReminder(QStringLiteral("Time for lunch"));
        BrowserNotice* warning = overlay.notice();
        BrowserNotice* reminder = overlay.reminderNotice();
        QVERIFY(warning->isVisible() && reminder->isVisible());
        QCOMPARE(warning->text(), QString("5 minutes of browsing left today"));
        QCOMPARE(reminder->text(), QString("Time for lunch"));
        QVERIFY(!warning->geometry().intersects(reminder->geometry()));

        // A newer warning replaces only the warning's text; the reminder keeps its own.
        overlay.showNotice(QStringLiteral("1 minute of browsing left today"));
        QCOMPARE(reminder->text(), QString("Time for lunch"));
        QCOMPARE(warning->text(), QString("1 minute of browsing left today"));
        warning->findChild<QToolButton*>("cmdCloseNotice")->click();
        QVERIFY(reminder->isVisible());
        // With the warning closed, the reminder moves up to y = 40, the page's top.
        QCOMPARE(reminder->geometry().top(), 40);
    }

    // A closing window removes its page before the notices beside it: they hide with it and
    // no longer follow it, while the window goes on hiding and deleting its other children.
    void noticesGoWithTheirPage() {
        QWidget window;
        QWidget* page = pageIn(window);
        const auto monitor = oneMinuteADay();
        // Both are created as children of the page, so deleting the page deletes them.
        auto* overlay = new TimeLimitOverlay(page, *monitor, false);
        auto* refusal = new RefusalNotice(page);
        window.show();
        overlay->showNotice(QStringLiteral("5 minutes of browsing left today"));
        overlay->showReminder(QStringLiteral("Time for lunch"));
        refusal->pageRefused(QStringLiteral("http://evil.test/"));
        // The page owns the overlay and the refusal notice's driver, not the notices.
        const QList<BrowserNotice*> notices{overlay->notice(), overlay->reminderNotice(),
                                            refusal->notice()};
        // Deleting the page hides all three notices.
        delete page;
        for (BrowserNotice* notice : notices) QVERIFY(notice->isHidden());
        // The reminder watches the warning above it, but no longer the page.
        notices[0]->show();
        notices[0]->hide();
        notices[1]->showNotice(QStringLiteral("Time for homework"));
        QVERIFY(notices[1]->isHidden());
        window.hide();
    }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(TestTimeLimitBrowsing)
#include "tst_timelimitbrowsing.moc"
