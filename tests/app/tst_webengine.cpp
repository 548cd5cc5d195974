/*
 * Runs QtWebComponent on the real web engine, offscreen, with pages written as local files into a
 * temporary folder. All tests share the one profile made in initTestCase. The first tests check
 * the component alone: its navigation signals, and muting while hidden. The later tests put it in
 * a frame or a host window and check the window's first state and the visit log.
 */
#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>

#include "FrameFixture.h"
#include "TestEnvironment.h"
#include "TestHost.h"
#include "VisitLog.h"
#include "app/FrameWindow.h"
#include "browser/BrowserWindow.h"
#include "platform/QtWebComponent.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

// The web component on the real engine, offscreen, with pages from local files.
class TestWebEngine : public QObject {
    Q_OBJECT

    QTemporaryDir m_pages;
    // Parented to the test object, so it lives across all tests.
    QWebEngineProfile* m_profile = nullptr;

    // Returns an empty path if the file cannot be opened; the page title is the file name.
    QString writePage(const QString& name, const QString& body) {
        const QString path = m_pages.path() + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write("<!DOCTYPE html><html><head><title>" + name.toUtf8() + "</title></head><body>" +
                   body.toUtf8() + "</body></html>");
        return path;
    }

private slots:
    void initTestCase() { m_profile = QtWebComponent::createProfile(QString(), this); }

    void componentRaisesNavigationEvents() {
        const QString page =
            writePage(QStringLiteral("first.html"), QStringLiteral("<p>first</p>"));
        QWidget parent;
        QtWebComponent web(m_profile, &parent);
        QSignalSpy before(&web, &WebComponent::BeforeNavigate2);
        QSignalSpy complete(&web, &WebComponent::NavigateComplete2);
        web.Navigate(page);
        // The engine loads asynchronously, so this waits up to 20 seconds for the completion
        // signal.
        QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 20000);
        const QString url = QUrl::fromLocalFile(page).toString();
        QCOMPARE(before.size(), 1);
        // Each signal's first argument is the page as a file URL, not the plain path.
        QCOMPARE(before.first().first().toString(), url);
        QCOMPARE(complete.first().first().toString(), url);
        QCOMPARE(web.LocationURL(), url);
        QVERIFY(!web.Busy());
        QCOMPARE(web.widget()->objectName(), QStringLiteral("WebBrowser1"));
    }

    void hiddenComponentIsSilent() {
        QWidget parent;
        QtWebComponent web(m_profile, &parent);
        web.hide();
        // Hiding mutes the page's audio and showing unmutes it, so a hidden window makes no sound.
        QVERIFY(web.page()->isAudioMuted());
        QVERIFY(!web.isShown());
        web.show();
        QVERIFY(!web.page()->isAudioMuted());
        QVERIFY(web.isShown());
    }

    // The frame's first window on the real engine opens with the address box narrow and the
    // quick links showing, also while the policy keeps a refused page hidden.
    void windowOpensInItsDesignedState_data() {
        QTest::addColumn<QString>("restriction");
        QTest::addColumn<bool>("pageShown");
        QTest::newRow("page shown") << "No" << true;
        QTest::newRow("page refused and hidden") << "Yes" << false;
    }

    void windowOpensInItsDesignedState() {
        QFETCH(QString, restriction);
        QFETCH(bool, pageShown);
        const QString page =
            writePage(QStringLiteral("start.html"), QStringLiteral("<p>start</p>"));
        TestEnvironment env;
        const QString db = env.paths().database();
        QVERIFY(LinksDatabase::createEmpty(db).isEmpty());
        // A domain other than the page's: with restriction Yes the local page is refused and
        // hidden, and with No it is shown.
        QVERIFY(LinksDatabase(db).addDomain(QStringLiteral("elsewhere.example")).isEmpty());
        SettingsKeys::runFirstStartIfNeeded(*env.settings);
        env.settings->write(SettingsKeys::kHome, SettingsKeys::kFirstKey, page);
        env.settings->write(SettingsKeys::kRestriction, SettingsKeys::kAllowed, restriction);
        auto frame = frameOn(env.context(QtWebComponent::factory(m_profile)));
        frame->load();
        frame->show();
        QTRY_VERIFY_WITH_TIMEOUT(frame->isActiveWindow(), 20000);
        // One visit row is the sign that the first window navigated.
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db).size(), 1, 20000);
        auto* window = windowAt(*frame, 0);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(!window->webComponent()->Busy(), 20000);
        QCOMPARE(window->webComponent()->isShown(), pageShown);

        auto* address = window->findChild<QComboBox*>(QStringLiteral("cboAddress"));
        auto* quickLinks = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
        QVERIFY(quickLinks->isVisible());
        QCOMPARE(quickLinks->currentText(), QStringLiteral("Quick Links"));
        // The designed narrow width of the address box, in pixels.
        QCOMPARE(address->width(), 224);
        QVERIFY(address->isVisible());
        QVERIFY(!address->hasFocus());
        QVERIFY(env.dialogs.messages.isEmpty());
        frame->unload();
    }

    void windowOpensAtItsStartPage() {
        const QString page =
            writePage(QStringLiteral("start.html"), QStringLiteral("<p>start</p>"));
        TestEnvironment env;
        QVERIFY(LinksDatabase::createEmpty(env.paths().database()).isEmpty());
        env.settings->write(SettingsKeys::kHome, SettingsKeys::kFirstKey, page);
        BrowserContext context = env.context(QtWebComponent::factory(m_profile));
        // Opens a window through a host rather than a frame, so only the window's own start-up is
        // exercised.
        TestHost host(context);
        BrowserWindow* window = host.openBrowserWindow(ProfileKind::ZD);
        QTRY_COMPARE_WITH_TIMEOUT(window->webComponent()->LocationURL(),
                                  QUrl::fromLocalFile(page).toString(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->webComponent()->Busy(), 20000);
        QVERIFY(env.dialogs.messages.isEmpty());
        QCOMPARE(visitRows(env.paths().database()),
                 QStringList{QUrl::fromLocalFile(page).toString()});
    }
};

QTEST_MAIN(TestWebEngine)
#include "tst_webengine.moc"
