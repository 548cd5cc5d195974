/*
 * Tests the kiosk frame window on a fake web component, with a new TestEnvironment and an empty
 * links database for each test function. Each test writes its kiosk settings first and then calls
 * loadedFrame, so the frame is built and loaded with that policy already stored. Password answers
 * go into the environment's dialog queue before the action that prompts for them. The prompts and
 * messages the dialogs recorded are checked afterwards. The frame asks m_sessionEnding through a
 * callback when it closes, so a test can set it after the frame is loaded.
 */
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include "FakeWebComponent.h"
#include "FrameFixture.h"
#include "QuickPassword.h"
#include "TestEnvironment.h"
#include "VisitLog.h"
#include "app/AppFormOpener.h"
#include "app/FrameWindow.h"
#include "browser/BrowserWindow.h"
#include "platform/AdminPasswordPrompt.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

namespace K = SettingsKeys;

// The kiosk's frame: the exit lock, full screen, the way to the hidden administrator's
// commands, and a changed policy that reaches every window.
class TestKiosk : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    // Holds a real AppFormOpener for the password test only; cleanup resets it ahead of the
    // environment its context came from.
    std::unique_ptr<AppFormOpener> m_opener;
    // The lambda in loadedFrame captures this and reads the field at close time, not at load time.
    bool m_sessionEnding = false;

    QString database() const { return m_env->paths().database(); }
    void write(const char* section, const char* key, const QString& value) {
        QVERIFY(
            m_env->settings->write(QString::fromLatin1(section), QString::fromLatin1(key), value));
    }
    // Builds the frame on the fake web component, wires the session-ending callback, then loads
    // it; a test that needs a different context builds its frame by hand instead.
    std::unique_ptr<FrameWindow> loadedFrame() {
        auto frame = frameOn(m_env->context(FakeWebComponent::factory()));
        frame->setSessionEnding([this] { return m_sessionEnding; });
        frame->load();
        return frame;
    }
    // Unchecked static_cast: valid only for windows whose web component came from
    // FakeWebComponent::factory().
    static FakeWebComponent* fake(BrowserWindow* window) {
        return static_cast<FakeWebComponent*>(window->webComponent());
    }

private slots:
    void init() {
        m_env = std::make_unique<TestEnvironment>();
        m_sessionEnding = false;
        // createEmpty returns an error text, so an empty result means the database was created.
        QVERIFY(LinksDatabase::createEmpty(database()).isEmpty());
    }
    void cleanup() {
        m_opener.reset();
        m_env.reset();
    }

    // Closing the frame: the answers given to the password prompt, and what follows.
    void exitLock_data() {
        // password stores the quick password "right", locked sets the exit lock, answers are
        // queued in order, prompts is the expected number of prompts and closed the expected
        // result of close().
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("sessionEnding");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("closed");
        const QStringList none;
        // An unlocked frame, or one with no stored password, closes without asking.
        QTest::newRow("not locked") << true << false << false << none << 0 << true;
        QTest::newRow("locked without a password") << false << true << false << none << 0 << true;
        QTest::newRow("right password")
            << true << true << false << QStringList{"right"} << 1 << true;
        QTest::newRow("right at the third try")
            << true << true << false << QStringList{"a", "b", "right"} << 3 << true;
        // Only three tries are allowed: the fourth answer "right" is never read, so the close is
        // refused after three prompts.
        QTest::newRow("wrong three times")
            << true << true << false << QStringList{"a", "b", "c", "right"} << 3 << false;
        // With no answer queued, the prompt counts as a cancel. In the next row, one wrong answer
        // leads to a second prompt that finds the queue empty.
        QTest::newRow("cancel") << true << true << false << none << 1 << false;
        QTest::newRow("cancel after a wrong one")
            << true << true << false << QStringList{"a"} << 2 << false;
        // An ending session closes a locked frame without any prompt.
        QTest::newRow("the session ends") << true << true << true << none << 0 << true;
    }

    void exitLock() {
        QFETCH(bool, password);
        QFETCH(bool, locked);
        QFETCH(bool, sessionEnding);
        QFETCH(QStringList, answers);
        QFETCH(int, prompts);
        QFETCH(bool, closed);
        if (password) QVERIFY(storeQuickPassword(*m_env->settings, QStringLiteral("right")));
        write(K::kKiosk, K::kExitLocked, locked ? QStringLiteral("1") : QStringLiteral("0"));
        auto frame = loadedFrame();
        frame->newBrowser();
        frame->show();
        // Two windows: the one the frame loads with, plus the one from newBrowser.
        QCOMPARE(windowCount(*frame), 2);
        // An empty links.ldb in the app folder must be gone exactly when the frame closed, and
        // kept when the close was refused.
        QFile lockFile(m_env->appPath() + QStringLiteral("/links.ldb"));
        QVERIFY(lockFile.open(QIODevice::WriteOnly));
        lockFile.close();
        m_sessionEnding = sessionEnding;
        for (const QString& answer : answers) m_env->dialogs.passwords << answer;

        QCOMPARE(frame->close(), closed);
        QCOMPARE(m_env->dialogs.passwordPrompts.size(), prompts);
        if (prompts > 0) {
            // Only the first prompt's text is checked; later ones are retries.
            QCOMPARE(m_env->dialogs.passwordPrompts.first(), AdminPasswordPrompt::askPrompt());
        }
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(frame->isVisible(), !closed);
        QCOMPARE(lockFile.exists(), !closed);
        if (!closed) {
            // Everything stays open: no window was closed, none is about to be.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(windowCount(*frame), 2);
        }
    }

    // Under the lock the last browser window does not close on its own; the frame's own close
    // still closes it.
    void lastWindowStaysUnderTheLock_data() {
        QTest::addColumn<bool>("locked");
        QTest::newRow("locked") << true;
        QTest::newRow("not locked") << false;
    }

    void lastWindowStaysUnderTheLock() {
        QFETCH(bool, locked);
        QVERIFY(storeQuickPassword(*m_env->settings, QStringLiteral("right")));
        write(K::kKiosk, K::kExitLocked, locked ? QStringLiteral("1") : QStringLiteral("0"));
        auto frame = loadedFrame();
        frame->newBrowser();
        frame->show();
        // QPointer becomes null once the subwindow is deleted, which is how these checks see a
        // close take effect.
        QPointer<QMdiSubWindow> first = frame->mdiArea()->subWindowList().first();
        QPointer<QMdiSubWindow> last = frame->mdiArea()->subWindowList().last();
        QVERIFY(first->close());
        // Deletion is deferred, so the test waits for the pointer to clear.
        QTRY_VERIFY(first.isNull());
        // With the lock on, closing the only subwindow left is refused; without the lock it is
        // accepted.
        QCOMPARE(last->close(), !locked);
        // The window's own route, as a refused pop-up page takes it.
        if (locked) {
            // Closing through the browser window itself, even with deferred deletes flushed, still
            // leaves the subwindow and one window.
            windowAt(*frame, 0)->closeWindow();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!last.isNull());
            QCOMPARE(windowCount(*frame), 1);
            // Closing the frame under the lock prompts; the queued right answer lets it close and
            // take the last window with it.
            m_env->dialogs.passwords << QStringLiteral("right");
            QVERIFY(frame->close());
        }
        QTRY_VERIFY(last.isNull());
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void fullScreenFillsTheScreen_data() {
        QTest::addColumn<QString>("fullScreen");
        QTest::newRow("on") << "1";
        QTest::newRow("off") << "0";
    }

    void fullScreenFillsTheScreen() {
        QFETCH(QString, fullScreen);
        write(K::kKiosk, K::kFullScreen, fullScreen);
        auto frame = loadedFrame();
        frame->showAsSet();
        const bool on = fullScreen == QLatin1String("1");
        // QTRY because the window system can apply full screen after showAsSet returns.
        QTRY_COMPARE(frame->isFullScreen(), on);
        // When full screen is off, showAsSet maximizes instead.
        QCOMPARE(frame->isMaximized(), !on);
        if (on) QCOMPARE(frame->geometry(), frame->screen()->geometry());
    }

    // Ctrl+Alt+A opens the wizard of the active window, whose opener asks for the password.
    void ctrlAltAOpensTheWizard() {
        write(K::kKiosk, K::kHideAdminCommands, QStringLiteral("1"));
        auto frame = loadedFrame();
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        // The shortcut acts on the active subwindow, so the test waits until there is one.
        QTRY_VERIFY(frame->mdiArea()->activeSubWindow());
        QTest::keyClick(frame.get(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        // The environment's own form opener asks for no password, so the wizard opens at once and
        // records the capacity shown.
        QCOMPARE(m_env->forms.opened, QStringList{"Form1"});
        QCOMPARE(m_env->forms.capacities, QStringList{"19"});
    }

    void ctrlAltAAsksForThePassword() {
        QVERIFY(storeQuickPassword(*m_env->settings, QStringLiteral("right")));
        write(K::kKiosk, K::kHideAdminCommands, QStringLiteral("1"));
        BrowserContext context = m_env->context(FakeWebComponent::factory());
        // A real opener sits in the context's forms slot, so this frame's wizard goes through its
        // password check.
        m_opener = std::make_unique<AppFormOpener>(context);
        context.forms = m_opener.get();
        auto frame = frameOn(context);
        frame->load();
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        // One wrong answer is queued, so the retry prompt finds the queue empty and the opening is
        // cancelled.
        m_env->dialogs.passwords << QStringLiteral("wrong");
        QTest::keyClick(frame.get(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_env->dialogs.passwordPrompts, (QStringList{AdminPasswordPrompt::askPrompt(),
                                                              AdminPasswordPrompt::retryPrompt()}));
        // Refused: the capacity that only an opened wizard writes stays unwritten.
        QCOMPARE(m_env->settings->read(QString::fromLatin1(K::kButtonCount),
                                       QString::fromLatin1(K::kAmount)),
                 QString());
    }

    // A window open before the restriction was turned on is replaced, from the event loop,
    // by one that refuses a page outside the allowed domains.
    void changedPolicyReachesEveryWindow() {
        auto frame = loadedFrame();
        frame->newBrowser();
        frame->show();
        QPointer<BrowserWindow> before = windowAt(*frame, 0);
        QPointer<BrowserWindow> alsoBefore = windowAt(*frame, 1);
        // Before the restriction, a page outside any listed domain is allowed.
        fake(before)->completeNavigation(QStringLiteral("http://other.example/"));
        QVERIFY(before->policy().pageAllowed());

        QVERIFY(LinksDatabase(database()).addDomain(QStringLiteral("kids.example")).isEmpty());
        write(K::kRestriction, K::kAllowed, QStringLiteral("Yes"));
        // The replacement is only queued: right after the call, both old windows still exist.
        frame->replaceWindowsLater();
        QVERIFY(!before.isNull());
        QCOMPARE(windowCount(*frame), 2);

        // Once the event loop runs, both old windows are deleted and a single fresh one takes
        // their place: two become one.
        QTRY_VERIFY(before.isNull() && alsoBefore.isNull());
        QCOMPARE(windowCount(*frame), 1);
        BrowserWindow* fresh = windowAt(*frame, 0);
        QVERIFY(fresh->policy().domainRestriction());
        // The fresh window refuses the same page, and the visit log's last row records it as a
        // restriction attempt.
        fake(fresh)->completeNavigation(QStringLiteral("http://other.example/"));
        QVERIFY(!fresh->policy().pageAllowed());
        QCOMPARE(visitRows(database()).last(),
                 QStringLiteral("http://other.example/ RESTRICTION ATTEMPT"));
    }
};

// Creates the application object and runs every private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(TestKiosk)
#include "tst_kiosk.moc"
