/*
 * End-to-end tests of fresh kiosk sessions on the Qt WebEngine component, against a local HTTP
 * server that serves the start page. init sets up a new server, environment and download folder,
 * stores the start page as home and turns fresh sessions on. startSession then builds a
 * KioskSession, a browser context whose web components, dialogs and end-session callback come from
 * that session, and a frame attached to it. Tests leave traces by running JavaScript and end the
 * session through the menu action or through an IdleReset driven by the environment's clock. They
 * then check what is gone and what stays.
 */
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QtTest>

#include "FrameFixture.h"
#include "LocalHttpServer.h"
#include "TestEnvironment.h"
#include "app/FrameWindow.h"
#include "app/IdleReset.h"
#include "app/KioskSession.h"
#include "browser/BrowserWindow.h"
#include "platform/FreshProfiles.h"
#include "platform/QtWebComponent.h"
#include "state/LinksDatabase.h"
#include "state/SessionFiles.h"
#include "state/SettingsKeys.h"

namespace K = SettingsKeys;

namespace {

// Milliseconds allowed for page loads, script answers and the session-ended signal on the real
// engine.
constexpr int kTimeout = 20000;

// What the visitor left: the page's cookies and its local storage item.
const QString kVisitorTrace =
    QStringLiteral("document.cookie + '|' + (localStorage.getItem('visitor') || '')");
// Sets a cookie lasting an hour and a local storage item, then evaluates to 1 so the caller can
// see that the script ran. kVisitorTrace answers "cookie|item", so "|" alone means both are empty.
const QString kLeaveTrace = QStringLiteral(
    "document.cookie = 'visitor=1; max-age=3600'; localStorage.setItem('visitor', 'yes'); 1");

}  // namespace

// Fresh sessions on the real engine, offscreen, with pages from a server on 127.0.0.1: End
// Session and the idle reset leave nothing of one visitor for the next.
class TestKioskSession : public QObject {
    Q_OBJECT

    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_downloads;
    // Destroyed after the frame in cleanup, since the frame was attached to it and uses its web
    // components.
    std::unique_ptr<KioskSession> m_session;
    std::unique_ptr<FrameWindow> m_frame;

    // The session comes first, because the context takes its web components and dialogs from it;
    // the frame is attached before load.
    void startSession() {
        m_session =
            std::make_unique<KioskSession>(m_env->paths(), m_env->dialogs, &FreshProfiles::create);
        BrowserContext context = m_env->context(m_session->webComponents());
        context.dialogs = &m_session->dialogs();
        context.endSession = [this] { m_session->endSession(); };
        m_frame = frameOn(context);
        m_session->attach(m_frame.get());
        m_frame->load();
    }
    QList<BrowserWindow*> windows() const {
        QList<BrowserWindow*> open;
        for (QMdiSubWindow* sub : m_frame->mdiArea()->subWindowList())
            if (!sub->isHidden()) open << qobject_cast<BrowserWindow*>(sub->widget());
        return open;
    }
    // Assumes every window's web component is a QtWebComponent, as it is for windows of these
    // sessions.
    static QWebEnginePage* page(BrowserWindow* window) {
        return static_cast<QtWebComponent*>(window->webComponent())->page();
    }
    static void waitForStartPage(BrowserWindow* window) {
        QTRY_VERIFY_WITH_TIMEOUT(window->webComponent()->LocationURL().endsWith("/start.html") &&
                                     !window->webComponent()->Busy(),
                                 kTimeout);
    }
    // The script's answer on the window's page.
    static QString run(BrowserWindow* window, const QString& script) {
        // Shared ownership keeps the result alive if the callback fires after a timeout has
        // already returned.
        auto answer = std::make_shared<QVariant>();
        page(window)->runJavaScript(script, [answer](const QVariant& v) { *answer = v; });
        // An invalid QVariant means no answer yet; on timeout the text "no answer" makes the later
        // comparison fail with a readable value.
        if (!QTest::qWaitFor([&] { return answer->isValid(); }, kTimeout))
            return QStringLiteral("no answer");
        return answer->toString();
    }
    QString savedFile(const QString& name, bool throughSession) {
        const QString file = QDir(m_downloads->path()).filePath(name);
        // Queues the path as the answer to the session's own save dialog, so the session sees the
        // file as a save target. Files written without it stand for other downloads.
        if (throughSession) {
            m_env->dialogs.files.enqueue(file);
            m_session->dialogs().saveFileName(nullptr, QStringLiteral("Save As"), QString(), name);
        }
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) out.write("saved");
        return file;
    }

private slots:
    void init() {
        // Any warning matching this text fails the current test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Release of profile requested")));
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->isListening());
        m_server->setPage(QStringLiteral("/start.html"),
                          QStringLiteral("<!DOCTYPE html><html><body>start</body></html>"));
        m_env = std::make_unique<TestEnvironment>();
        m_downloads = std::make_unique<QTemporaryDir>();
        QVERIFY(LinksDatabase::createEmpty(m_env->paths().database()).isEmpty());
        QVERIFY(m_env->settings->write(K::kHome, K::kFirstKey,
                                       m_server->url(QStringLiteral("/start.html"))));
        // Fresh sessions must be on for KioskSession to clear visitors;
        // endSessionOnlyInFreshSessions relies on this too.
        QVERIFY(m_env->settings->write(K::kKiosk, K::kFreshSessions, QStringLiteral("1")));
    }
    void cleanup() {
        // Frame first, then the session it was attached to, then the environment and server both
        // depend on.
        m_frame.reset();
        m_session.reset();
        m_env.reset();
        m_server.reset();
    }

    void sessionEndsWithNothingLeft_data() {
        QTest::addColumn<bool>("idle");
        QTest::newRow("End Session") << false;
        QTest::newRow("idle reset") << true;
    }

    // A visitor's cookie, local storage, saved files and clipboard: seen by every window of
    // the session, gone for the next visitor; other files of the download folder stay.
    void sessionEndsWithNothingLeft() {
        QFETCH(bool, idle);
        startSession();
        std::unique_ptr<IdleReset> idleReset;
        if (idle) {
            // With 2 here, 2 * 60 seconds of idle clock start the countdown, as the advance below
            // shows.
            idleReset = std::make_unique<IdleReset>(m_env->clock, 2, m_frame.get(),
                                                    [this] { m_session->endSession(); });
            idleReset->start();
        }
        QCOMPARE(windows().size(), 1);
        BrowserWindow* first = windows().first();
        waitForStartPage(first);
        QCOMPARE(run(first, kLeaveTrace), QStringLiteral("1"));
        QCOMPARE(run(first, kVisitorTrace), QStringLiteral("visitor=1|yes"));

        m_frame->newBrowser();
        QCOMPARE(windows().size(), 2);
        waitForStartPage(windows().last());
        // The second window sees the first one's cookie and storage, because both windows share
        // the session.
        QCOMPARE(run(windows().last(), kVisitorTrace), QStringLiteral("visitor=1|yes"));

        const QString saved = savedFile(QStringLiteral("page.html"), true);
        const QString other = savedFile(QStringLiteral("kept.pdf"), false);
        // Saving through the session's dialog marks a reset as due.
        QVERIFY(SessionFiles(m_env->paths()).resetDue());
        QGuiApplication::clipboard()->setText(QStringLiteral("visitor's text"));

        // The spy exists before the trigger, so a signal emitted right away is still caught.
        QSignalSpy ended(m_session.get(), &KioskSession::sessionEnded);
        if (idle) {
            m_env->clock.advanceSecs(2 * 60);
            // The countdown starts at its full length, and the notice shows the seconds left.
            QCOMPARE(idleReset->secondsLeft(), IdleReset::kCountdownSeconds);
            QVERIFY(idleReset->notice()->text().contains(QStringLiteral("30 seconds")));
            m_env->clock.advanceSecs(IdleReset::kCountdownSeconds);
        } else {
            QAction* endSession = first->findChild<QAction*>(QStringLiteral("EndSession"));
            QVERIFY(endSession);
            endSession->trigger();
        }
        QVERIFY(ended.wait(kTimeout));

        QVERIFY(!QFileInfo::exists(saved));
        QVERIFY(QFileInfo::exists(other));
        // Ending the session clears the due marker as well as the recorded files.
        QVERIFY(!SessionFiles(m_env->paths()).resetDue());
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QCOMPARE(windows().size(), 1);
        BrowserWindow* fresh = windows().first();
        waitForStartPage(fresh);
        // "|" means an empty cookie and an empty storage item in the fresh window.
        QCOMPARE(run(fresh, kVisitorTrace), QStringLiteral("|"));
    }

    // Input during the countdown keeps the session; a dialog left open is closed before the
    // reset.
    void idleResetCancelledByInputAndClosesDialogs() {
        startSession();
        // With 1 here, 60 idle seconds start the countdown.
        IdleReset idleReset(m_env->clock, 1, m_frame.get(), [this] { m_session->endSession(); });
        idleReset.start();
        QSignalSpy ended(m_session.get(), &KioskSession::sessionEnded);
        m_env->clock.advanceSecs(60);
        QCOMPARE(idleReset.secondsLeft(), IdleReset::kCountdownSeconds);
        m_env->clock.advanceSecs(10);
        // Ten seconds into the countdown, kCountdownSeconds - 10 are left.
        QCOMPARE(idleReset.secondsLeft(), IdleReset::kCountdownSeconds - 10);
        QTest::keyClick(m_frame.get(), Qt::Key_Shift);
        // Any key, even Shift, stops the countdown; zero means no countdown is running.
        QCOMPARE(idleReset.secondsLeft(), 0);
        // The key restarted the idle time: 59 seconds later it is still short of 60, so no new
        // countdown.
        m_env->clock.advanceSecs(59);
        QCOMPARE(idleReset.secondsLeft(), 0);
        QCOMPARE(ended.count(), 0);

        QDialog leftOpen(m_frame.get());
        leftOpen.setModal(true);
        leftOpen.show();
        QCOMPARE(QApplication::activeModalWidget(), &leftOpen);
        // One more second reaches 60 idle seconds, and the full countdown then runs out. The modal
        // dialog is rejected and the session ends.
        m_env->clock.advanceSecs(1 + IdleReset::kCountdownSeconds);
        QVERIFY(!leftOpen.isVisible());
        QCOMPARE(leftOpen.result(), int(QDialog::Rejected));
        QVERIFY(ended.wait(kTimeout));
        QCOMPARE(windows().size(), 1);
    }

    // A session cut short (the program killed) leaves its list and marker: the next start
    // deletes the listed files and nothing else.
    void resetLeftDueRunsAtTheNextStart() {
        const QString other = savedFile(QStringLiteral("kept.txt"), false);
        const QString saved = QDir(m_downloads->path()).filePath(QStringLiteral("left.pdf"));
        {
            const SessionFiles killed(m_env->paths());
            QVERIFY(killed.record(saved));
            QFile out(saved);
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        QVERIFY(SessionFiles(m_env->paths()).resetDue());
        // clearLeftovers deletes only the listed files, then removes the list and the due marker.
        KioskSession::clearLeftovers(m_env->paths());
        QVERIFY(!QFileInfo::exists(saved));
        QVERIFY(QFileInfo::exists(other));
        QVERIFY(!SessionFiles(m_env->paths()).resetDue());
        QVERIFY(!QFileInfo::exists(m_env->paths().sessionFileList()));
    }

    // Without fresh sessions the menu has no End Session.
    void endSessionOnlyInFreshSessions() {
        // A frame on a plain profile that no KioskSession owns, so fresh sessions play no part in
        // it.
        BrowserContext context =
            m_env->context(QtWebComponent::factory(QtWebComponent::createProfile(QString(), this)));
        auto frame = frameOn(context);
        frame->load();
        QVERIFY(!windowAt(*frame, 0)->findChild<QAction*>(QStringLiteral("EndSession")));
        // The same setup inside a fresh session does get the EndSession action.
        startSession();
        QVERIFY(windows().first()->findChild<QAction*>(QStringLiteral("EndSession")));
    }
};

QTEST_MAIN(TestKioskSession)
#include "tst_kiosksession.moc"
