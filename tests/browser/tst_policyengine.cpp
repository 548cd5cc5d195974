#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QTcpServer>
#include <QToolButton>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

#include "EngineWindowFixture.h"
#include "LocalHttpServer.h"
#include "PageClick.h"
#include "TestEnvironment.h"
#include "TestHost.h"
#include "VisitLog.h"
#include "platform/QtWebComponent.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

using namespace SettingsKeys;

namespace {

// A link that covers the whole page, so a click anywhere follows it.
QString fullPageLink(const QString& href, const QString& target = {}) {
    // The link is fixed over the whole viewport, so a click at any point, such as the tests' (40,
    // 40), hits it. With target "_blank" the anchor gets target='_blank'; with no target the
    // second placeholder becomes empty and the attribute is left out.
    return EngineWindowFixture::page(
        QStringLiteral("<a id='l' href='%1' %2 style='display:block;position:fixed;inset:0'>go</a>")
            .arg(href, target.isEmpty() ? QString() : QStringLiteral("target='%1'").arg(target)));
}

}  // namespace

// The browsing policy on the real engine, offscreen, with pages from a server on 127.0.0.1.
class TestPolicyEngine : public QObject, EngineWindowFixture {
    Q_OBJECT

    QString url(const QString& path) const { return m_server->url(path); }

    // Turns a server path into a full address on the test server and opens the window on it with
    // the given profile kind, ZD unless a test says otherwise.
    BrowserWindow* open(const QString& homePath, ProfileKind kind = ProfileKind::ZD) {
        return openAt(url(homePath), kind);
    }
    void restrictTo(const QStringList& domains) {
        // Switching the restriction on comes first; with no entries added, as in
        // emptyDomainListRefusesTheStartPage, every page is refused.
        m_env->settings->write(kRestriction, kAllowed, QStringLiteral("Yes"));
        // Each entry goes straight into the links database, and addDomain must return an empty
        // string for the test to go on.
        for (const QString& d : domains) QVERIFY(LinksDatabase(db()).addDomain(d).isEmpty());
    }
    // The common set-up of the restriction's routes: one allowed entry, 127.0.0.1:PORT/ok;
    // any other host name of this machine (localhost) stands for a forbidden site.
    QString okEntry() const {
        return QStringLiteral("127.0.0.1:%1/ok").arg(m_server->serverPort());
    }
    QString forbidden(const QString& path) const {
        return QStringLiteral("http://localhost:%1%2").arg(m_server->serverPort()).arg(path);
    }
    void restrictToOk(const QString& manualBrowsing = QStringLiteral("1")) {
        // Adds the single allowed entry and then sets manual browsing, "1" by default; the
        // address-box test passes "0".
        restrictTo({okEntry()});
        m_env->settings->write(kManualBrowsing, kAllowed, manualBrowsing);
    }
    // An allowed start page whose whole surface is a link to `href`, loaded and rendered.
    void openLinkTo(BrowserWindow*& window, const QString& href, const QString& target = {}) {
        // The start page lies under /ok, so the entry allows it, and its whole surface links to
        // the forbidden address.
        m_server->setPage(QStringLiteral("/ok/start.html"), fullPageLink(href, target));
        window = open(QStringLiteral("/ok/start.html"));
        // Waits until the start page is the only logged row, so that later row lists can begin
        // with it.
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()),
                                  QStringList{url(QStringLiteral("/ok/start.html"))}, kTimeout);
        // The window is passed by reference because the caller needs the new window for its
        // clicks.
        waitForLink(window);
    }
    // A forbidden page whose picture never arrives: the page loads for as long as the test.
    void serveSlowForbiddenPage() {
        // The page is allowed to finish its HTML but not its picture, so the engine keeps the
        // navigation open and Busy stays true.
        m_server->setPage(QStringLiteral("/bad/slow.html"),
                          page(QStringLiteral("forbidden<img src='/bad/slow.png'>")));
        // Listing the picture's path in held makes the server accept the request and never answer
        // it.
        m_server->held << QStringLiteral("/bad/slow.png");
    }
    static QtWebComponent* web(BrowserWindow* window) {
        // The cast assumes the window's web component is the engine-backed one, which holds in
        // this fixture.
        return static_cast<QtWebComponent*>(window->webComponent());
    }
    template <typename T>
    static T* child(BrowserWindow* window, const char* name) {
        // qFatal stops the whole test run instead of only the current test, because the caller
        // goes on to use the pointer.
        T* found = window->findChild<T*>(QLatin1String(name));
        if (!found) qFatal("no child %s", name);
        return found;
    }
    static QWidget* renderWidget(BrowserWindow* window) {
        // Mouse events must go to the view's inner input widget; sent to the view itself, a click
        // would not reach the page.
        return PageClick::inputWidget(static_cast<QWebEngineView*>(web(window)->widget()));
    }
    // Waits until the page's link can be clicked.
    static void waitForLink(BrowserWindow* window) {
        // The page must have finished loading first; PageClick then waits until the element with
        // id 'l' can be clicked.
        QTRY_VERIFY_WITH_TIMEOUT(!window->webComponent()->Busy(), kTimeout);
        PageClick::waitUntilClickable(web(window)->page(), kTimeout);
    }

private slots:
    // The profile is created once for the whole run, while begin and end give every test its own
    // environment.
    void initTestCase() { createProfile(this); }
    void init() { begin(); }
    void cleanup() { end(); }

    void unrestrictedPageIsShownAndLogged() {
        // No restriction is written, so the page is allowed: the one row holds its plain address,
        // and the title reads that address.
        m_server->setPage(QStringLiteral("/a.html"), page(QStringLiteral("a")));
        BrowserWindow* window = open(QStringLiteral("/a.html"));
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()), QStringList{url(QStringLiteral("/a.html"))},
                                  kTimeout);
        QVERIFY(window->webComponent()->isShown());
        QCOMPARE(window->windowTitle(), url(QStringLiteral("/a.html")));
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // A page the server answers with an error, and a server that is not there, still end
    // in a completed navigation that is judged and logged.
    void errorPagesAreCompletedNavigations() {
        // Listening on port 0 gets a free port from the system; closing the server at once leaves
        // an address where nothing answers.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString unreachable = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
        closed.close();
        // /missing.html is never served, so the server answers it with an error page.
        BrowserWindow* window = open(QStringLiteral("/missing.html"));
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()),
                                  QStringList{url(QStringLiteral("/missing.html"))}, kTimeout);
        window->webComponent()->Navigate(unreachable);
        // The unreachable address still ends in a completed navigation, giving a second row with
        // that address.
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()).size(), 2, kTimeout);
        QCOMPARE(visitRows(db()).last(), unreachable);
        QVERIFY(window->webComponent()->isShown());
    }

    void refusedPageIsHiddenLoggedAndLeft() {
        // A bare path entry allows pages under /allowed/ and refuses /other/ on the same host.
        restrictTo({QStringLiteral("/allowed/")});
        m_server->setPage(QStringLiteral("/allowed/a.html"),
                          fullPageLink(QStringLiteral("/other/b.html")));
        m_server->setPage(QStringLiteral("/other/b.html"), page(QStringLiteral("b")));
        BrowserWindow* window = open(QStringLiteral("/allowed/a.html"));
        const QString a = url(QStringLiteral("/allowed/a.html"));
        const QString b = url(QStringLiteral("/other/b.html"));
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()), QStringList{a}, kTimeout);
        QVERIFY(window->webComponent()->isShown());

        // A user's click: the engine skips entries that pages added without one when going back.
        waitForLink(window);
        // The click is a real user gesture; without it the engine would skip the entry during the
        // go-back and the expected third row would not appear.
        QTest::mouseClick(renderWidget(window), Qt::LeftButton, {}, QPoint(40, 40));
        // Three rows: the start page, b marked as refused, and a once more after the policy goes
        // back and judges it again.
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()), (QStringList{a, b + kAttempt, a}), kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(window->webComponent()->isShown(), kTimeout);
        QCOMPARE(window->webComponent()->LocationURL(), a);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void emptyDomainListRefusesTheStartPage() {
        // The restriction is on but the list has no entries, so even the start page is refused.
        restrictTo({});
        m_server->setPage(QStringLiteral("/start.html"), page(QStringLiteral("start")));
        BrowserWindow* window = open(QStringLiteral("/start.html"));
        // The start page's row carries kAttempt, since no entry matches it.
        QTRY_COMPARE_WITH_TIMEOUT(
            visitRows(db()), QStringList{url(QStringLiteral("/start.html")) + kAttempt}, kTimeout);
        // Nothing to go back to: the window stays open on a blank page, never judged or logged.
        QTRY_COMPARE_WITH_TIMEOUT(window->webComponent()->LocationURL(),
                                  NavigationPolicy::kBlankPage, kTimeout);
        // The policy must be idle on the blank page before the next navigation, or that navigation
        // would replace a load still under way.
        QTRY_VERIFY_WITH_TIMEOUT(!window->webComponent()->Busy(), kTimeout);
        // The blank page adds no row: the next row is the next refusal's.
        m_server->setPage(QStringLiteral("/next.html"), page(QStringLiteral("next")));
        // A second refused page proves the blank page added no row between the two refusals.
        window->webComponent()->Navigate(url(QStringLiteral("/next.html")));
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()),
                                  (QStringList{url(QStringLiteral("/start.html")) + kAttempt,
                                               url(QStringLiteral("/next.html")) + kAttempt}),
                                  kTimeout);
        // The window still exists after two refusals, and its page stays hidden and muted.
        QVERIFY(!m_host->windows.last().isNull());
        QVERIFY(!window->webComponent()->isShown());
        QVERIFY(web(window)->page()->isAudioMuted());
    }

    void familySiteMode_data() {
        // kind is passed as an int because QFETCH needs a registered type; it is cast back to
        // ProfileKind when the window opens.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("allowed");
        // The rows differ only in profile kind and in the case of the folder name, and each states
        // whether the family-site mode allows the page.
        QTest::newRow("ZD, Disney") << int(ProfileKind::ZD) << "/Disney/index.html" << true;
        QTest::newRow("ZD2, Disney") << int(ProfileKind::ZD2) << "/Disney/index.html" << false;
        QTest::newRow("ZD3, disney") << int(ProfileKind::ZD3) << "/disney/index.html" << true;
        QTest::newRow("ZD, other") << int(ProfileKind::ZD) << "/school/index.html" << false;
    }

    void familySiteMode() {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(bool, allowed);
        // Turns the family-site mode on through its settings key before any window opens.
        m_env->settings->write(kDisney, kOnly, QStringLiteral("1"));
        m_server->setPage(path, page(QStringLiteral("family")));
        BrowserWindow* window = open(path, ProfileKind(kind));
        QTRY_COMPARE_WITH_TIMEOUT(
            visitRows(db()), QStringList{url(path) + (allowed ? QString() : kAttempt)}, kTimeout);
        QCOMPARE(window->webComponent()->isShown(), allowed);
    }

    // One row for the page and one for its frame, both with the page's address.
    void pageWithAFrame() {
        m_server->setPage(QStringLiteral("/inner.html"), page(QStringLiteral("inner")));
        m_server->setPage(QStringLiteral("/outer.html"),
                          page(QStringLiteral("<iframe src='/inner.html'></iframe>")));
        BrowserWindow* window = open(QStringLiteral("/outer.html"));
        const QString outer = url(QStringLiteral("/outer.html"));
        // Two rows, both with the outer address: the frame's navigation is logged under the page
        // that holds it.
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()), (QStringList{outer, outer}), kTimeout);
        // The frame's own request must also reach the server, so that the frame is known to have
        // loaded.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requested.contains(QStringLiteral("/inner.html")),
                                 kTimeout);
        QVERIFY(window->webComponent()->isShown());
    }

    void frameFromAnotherSiteRefusesThePage() {
        // The outer page is allowed, but its frame comes from /other/, which is refused.
        restrictTo({QStringLiteral("/allowed/")});
        m_server->setPage(QStringLiteral("/other/ad.html"), page(QStringLiteral("ad")));
        m_server->setPage(QStringLiteral("/allowed/outer.html"),
                          page(QStringLiteral("<iframe src='/other/ad.html'></iframe>")));
        BrowserWindow* window = open(QStringLiteral("/allowed/outer.html"));
        const QString outer = url(QStringLiteral("/allowed/outer.html"));
        // The frame is logged under its own address with kAttempt, and that refusal hides the
        // whole page.
        QTRY_COMPARE_WITH_TIMEOUT(
            visitRows(db()), (QStringList{outer, url(QStringLiteral("/other/ad.html")) + kAttempt}),
            kTimeout);
        QVERIFY(!window->webComponent()->isShown());
    }

    void popUpKeptOrClosed_data() {
        // The two rows differ only by one pixel in the opener's height before the click, and one
        // keeps the new window while the other closes it.
        QTest::addColumn<int>("openerHeight");
        QTest::addColumn<bool>("kept");
        QTest::newRow("opener as set up") << 458 << true;
        QTest::newRow("opener after a toolbar toggle") << 459 << false;
    }

    void popUpKeptOrClosed() {
        QFETCH(int, openerHeight);
        QFETCH(bool, kept);
        // Pages open windows only from a user's click.
        m_server->setPage(
            QStringLiteral("/opener.html"),
            page(QStringLiteral("<div id='l' style='position:fixed;inset:0' onclick=\"window.open("
                                "'/popup.html', 'p', 'width=200,height=200')\">opener</div>")));
        m_server->setPage(QStringLiteral("/popup.html"), page(QStringLiteral("popup")));
        BrowserWindow* opener = open(QStringLiteral("/opener.html"));
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()).size(), 1, kTimeout);
        waitForLink(opener);
        // The view is resized to 797 wide and to the row's height before the click.
        opener->webComponent()->widget()->resize(797, openerHeight);
        QTest::mouseClick(renderWidget(opener), Qt::LeftButton, {}, QPoint(40, 40));
        // In both rows the host first records a second window.
        QTRY_COMPARE_WITH_TIMEOUT(m_host->windows.size(), 2, kTimeout);
        if (kept) {
            const QString popup = url(QStringLiteral("/popup.html"));
            QTRY_VERIFY_WITH_TIMEOUT(visitRows(db()).contains(popup), kTimeout);
            // A kept pop-up is on its page, logged, and carries the object name "ZD".
            QCOMPARE(m_host->windows.last()->webComponent()->LocationURL(), popup);
            QCOMPARE(m_host->windows.last()->objectName(), QStringLiteral("ZD"));
        } else {
            // A closed pop-up's entry in m_host->windows becomes null rather than being removed,
            // so the count stays at two.
            QTRY_VERIFY_WITH_TIMEOUT(m_host->windows.last().isNull(), kTimeout);
            // A later load of the opener's is served after the closed window's would have been.
            m_server->setPage(QStringLiteral("/later.html"), page(QStringLiteral("later")));
            opener->webComponent()->Navigate(url(QStringLiteral("/later.html")));
            QTRY_VERIFY_WITH_TIMEOUT(visitRows(db()).contains(url(QStringLiteral("/later.html"))),
                                     kTimeout);
            // The opener's later page was served after the pop-up's would have been, so
            // /popup.html was never requested.
            QVERIFY(!m_server->requested.contains(QStringLiteral("/popup.html")));
        }
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void scriptCannotOpenWindows() {
        m_server->setPage(QStringLiteral("/a.html"), page(QStringLiteral("a")));
        m_server->setPage(QStringLiteral("/popup.html"), page(QStringLiteral("popup")));
        BrowserWindow* window = open(QStringLiteral("/a.html"));
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()).size(), 1, kTimeout);
        // The result callback runs later on the event loop; the shared QVariant stays invalid
        // until it runs, and the test polls it.
        auto opened = std::make_shared<QVariant>();
        web(window)->page()->runJavaScript(QStringLiteral("window.open('/popup.html') !== null"),
                                           [opened](const QVariant& v) { *opened = v; });
        QTRY_VERIFY_WITH_TIMEOUT(opened->isValid(), kTimeout);
        // Without a user's click window.open returns null, so the script yields false and no
        // window or request follows.
        QCOMPARE(opened->toBool(), false);
        QCOMPARE(m_host->windows.size(), 1);
        QVERIFY(!m_server->requested.contains(QStringLiteral("/popup.html")));
    }

    void blankTargetLinkIsJudgedInTheNewWindow() {
        restrictTo({QStringLiteral("/allowed/")});
        m_server->setPage(QStringLiteral("/allowed/links.html"),
                          fullPageLink(QStringLiteral("/other/x.html"), QStringLiteral("_blank")));
        m_server->setPage(QStringLiteral("/other/x.html"), page(QStringLiteral("x")));
        BrowserWindow* opener = open(QStringLiteral("/allowed/links.html"));
        waitForLink(opener);
        QTest::mouseClick(renderWidget(opener), Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_COMPARE_WITH_TIMEOUT(m_host->windows.size(), 2, kTimeout);
        // The target's row is refused, so it carries kAttempt.
        const QString target = url(QStringLiteral("/other/x.html")) + kAttempt;
        QTRY_VERIFY_WITH_TIMEOUT(visitRows(db()).contains(target), kTimeout);
        // The window opened for the refused page closes with it.
        QTRY_VERIFY_WITH_TIMEOUT(m_host->windows.last().isNull(), kTimeout);
    }

    void contextMenuNewWindowIsJudgedInTheNewWindow() {
        restrictTo({QStringLiteral("/allowed/")});
        m_server->setPage(QStringLiteral("/allowed/links.html"),
                          fullPageLink(QStringLiteral("/other/y.html")));
        m_server->setPage(QStringLiteral("/other/y.html"), page(QStringLiteral("y")));
        BrowserWindow* opener = open(QStringLiteral("/allowed/links.html"));
        waitForLink(opener);
        // The view is needed to read the last context-menu request and to find the menu the engine
        // built.
        auto* view = static_cast<QWebEngineView*>(web(opener)->widget());
        QTest::mouseClick(renderWidget(opener), Qt::RightButton, {}, QPoint(40, 40));
        // The right click must have reached the link, so that the menu carries link actions.
        QTRY_VERIFY_WITH_TIMEOUT(
            view->lastContextMenuRequest() && view->lastContextMenuRequest()->linkUrl().isValid(),
            kTimeout);
        // The engine's menu offers no developer tools and no saving.
        QTRY_VERIFY_WITH_TIMEOUT(view->findChild<QMenu*>(), kTimeout);
        // The menu is searched among the view's children, and its actions are compared with the
        // page's own standard actions.
        const QList<QAction*> offered = view->findChild<QMenu*>()->actions();
        QVERIFY(!offered.contains(web(opener)->page()->action(QWebEnginePage::InspectElement)));
        QVERIFY(!offered.contains(web(opener)->page()->action(QWebEnginePage::DownloadLinkToDisk)));
        QVERIFY(offered.contains(web(opener)->page()->action(QWebEnginePage::OpenLinkInNewWindow)));

        // Triggering the page action directly does what choosing the menu item does, without a
        // click on the menu.
        web(opener)->page()->triggerAction(QWebEnginePage::OpenLinkInNewWindow);
        QTRY_COMPARE_WITH_TIMEOUT(m_host->windows.size(), 2, kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(
            visitRows(db()).contains(url(QStringLiteral("/other/y.html")) + kAttempt), kTimeout);
        // As with the _blank link, the refused page's window closes.
        QTRY_VERIFY_WITH_TIMEOUT(m_host->windows.last().isNull(), kTimeout);
    }

    // The routes by which a forbidden page used to be seen, run, printed or logged as allowed.

    void slowForbiddenPageIsNeverShownWhileItLoads() {
        // Only the /ok entry is allowed, manual browsing is on, and the slow forbidden page is set
        // up before the window opens.
        restrictToOk();
        serveSlowForbiddenPage();
        BrowserWindow* window = nullptr;
        openLinkTo(window, forbidden(QStringLiteral("/bad/slow.html")));
        QTest::mouseClick(renderWidget(window), Qt::LeftButton, {}, QPoint(40, 40));
        // The picture's request marks the moment the forbidden page is under way but not finished.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requested.contains(QStringLiteral("/bad/slow.png")),
                                 kTimeout);
        // While the load is open the address already shows the forbidden page, the page is busy,
        // hidden and muted, and only the start page has a row.
        QCOMPARE(window->webComponent()->LocationURL(),
                 forbidden(QStringLiteral("/bad/slow.html")));
        QVERIFY(window->webComponent()->Busy());
        QVERIFY(!window->webComponent()->isShown());
        QVERIFY(web(window)->page()->isAudioMuted());
        QCOMPARE(visitRows(db()).size(), 1);

        // Page commands refuse the page under way.
        m_env->dialogs.printAnswers << true;
        // No print dialog opens; the window shows the disabled-command message and reports page
        // commands as not allowed.
        child<QAction>(window, "Print")->trigger();
        QCOMPARE(m_env->dialogs.printDialogs, 0);
        QCOMPARE(m_env->dialogs.messages, QStringList{"The Print command is currently disabled."});
        QVERIFY(!window->pageCommandsAllowed());
    }

    void stopWhileItLoadsIsJudged() {
        restrictToOk();
        serveSlowForbiddenPage();
        BrowserWindow* window = nullptr;
        openLinkTo(window, forbidden(QStringLiteral("/bad/slow.html")));
        const QString start = url(QStringLiteral("/ok/start.html"));
        QTest::mouseClick(renderWidget(window), Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requested.contains(QStringLiteral("/bad/slow.png")),
                                 kTimeout);
        // Command15 is clicked while the forbidden load is still open, and that stop causes the
        // page to be judged.
        child<QToolButton>(window, "Command15")->click();
        const QString refused = forbidden(QStringLiteral("/bad/slow.html")) + kAttempt;
        // Three rows: start, the refused page with kAttempt, and start again after going back.
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()), (QStringList{start, refused, start}), kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(window->webComponent()->isShown(), kTimeout);
        QCOMPARE(window->webComponent()->LocationURL(), start);
        // Back on the allowed start page, page commands are allowed again.
        QVERIFY(window->pageCommandsAllowed());
    }

    // A load replaced by another before it ends is not judged: one row per navigation.
    void replacedLoadAddsNoRow() {
        restrictToOk();
        serveSlowForbiddenPage();
        m_server->setPage(QStringLiteral("/ok/b.html"), page(QStringLiteral("b")));
        BrowserWindow* window = nullptr;
        openLinkTo(window, forbidden(QStringLiteral("/bad/slow.html")));
        QTest::mouseClick(renderWidget(window), Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requested.contains(QStringLiteral("/bad/slow.png")),
                                 kTimeout);
        // A new navigation replaces the forbidden load before that load ends.
        window->webComponent()->Navigate(url(QStringLiteral("/ok/b.html")));
        QTRY_VERIFY_WITH_TIMEOUT(window->webComponent()->isShown(), kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!window->webComponent()->Busy(), kTimeout);
        // Only the start page and b are logged; the replaced load leaves no row, not even a
        // refusal.
        QCOMPARE(visitRows(db()), (QStringList{url(QStringLiteral("/ok/start.html")),
                                               url(QStringLiteral("/ok/b.html"))}));
        QCOMPARE(window->webComponent()->LocationURL(), url(QStringLiteral("/ok/b.html")));
    }

    // A refused page in a window opened for it: its late allowed frame, its requests, its
    // windows and its dialogs all end with the window.
    void refusedPopUpStopsRunning() {
        restrictToOk();
        // tiny.html lies under /ok, so the frame the refused page adds later would be allowed on
        // its own.
        const QString tiny = url(QStringLiteral("/ok/tiny.html"));
        m_server->setPage(QStringLiteral("/ok/tiny.html"), page(QStringLiteral("tiny")));
        // The refused page pings every 200 ms, opens a window and an alert at 1000 ms, adds the
        // allowed frame at 1500 ms, and rewrites its address to a path containing /ok/.
        m_server->setPage(
            QStringLiteral("/bad/pop.html"),
            page(QStringLiteral(
                     "<script>"
                     "setInterval(function(){fetch('/bad/ping')}, 200);"
                     "setTimeout(function(){var f=document.createElement('iframe');"
                     "f.src='%1';f.width=1;f.height=1;document.body.appendChild(f)}, 1500);"
                     "setTimeout(function(){window.open('/bad/again.html');alert('hello')}, 1000);"
                     "history.replaceState(null, '', '/bad/ok/fake.html');"
                     "</script>")
                     .arg(tiny)));
        BrowserWindow* opener = nullptr;
        // The link opens the forbidden page in a new window, which the policy refuses and closes.
        openLinkTo(opener, forbidden(QStringLiteral("/bad/pop.html")), QStringLiteral("_blank"));
        QTest::mouseClick(renderWidget(opener), Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_COMPARE_WITH_TIMEOUT(m_host->windows.size(), 2, kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(m_host->windows.last().isNull(), kTimeout);
        // The ping count is taken as the refused window closes; any later ping would show that its
        // script still runs.
        const int pings = m_server->requested.count(QStringLiteral("/bad/ping"));

        // The opener's own timer fires after every timer of the refused page, had it kept
        // running: its request marks the moment to look.
        web(opener)->page()->runJavaScript(
            QStringLiteral("setTimeout(function(){fetch('/ok/after')}, 2500)"));
        // The opener's timer fires 2500 ms after it is set, later than the refused page's 1000 and
        // 1500 ms timers would have, so waiting for /ok/after waits past them.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->requested.contains(QStringLiteral("/ok/after")),
                                 kTimeout);
        // The ping count has not grown, the delayed frame and window were never requested, and no
        // third window appeared.
        QCOMPARE(m_server->requested.count(QStringLiteral("/bad/ping")), pings);
        QVERIFY(!m_server->requested.contains(QStringLiteral("/ok/tiny.html")));
        QVERIFY(!m_server->requested.contains(QStringLiteral("/bad/again.html")));
        QCOMPARE(m_host->windows.size(), 2);
        // The replaceState to an address under /ok/ did not change the refused row or add an
        // allowed one.
        QCOMPARE(visitRows(db()),
                 (QStringList{url(QStringLiteral("/ok/start.html")),
                              forbidden(QStringLiteral("/bad/pop.html")) + kAttempt}));
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void internalAndLocalAddressesAreRefused_data() {
        // Each typed address holds the allowed entry's text, with %1 replaced by the port, only in
        // its query, fragment, script or data, never as its host.
        QTest::addColumn<QString>("typed");
        QTest::newRow("file: with the entry in its query")
            << QStringLiteral("file:///etc/passwd?127.0.0.1:%1/ok");
        QTest::newRow("chrome: with the entry in its fragment")
            << QStringLiteral("chrome://gpu/#127.0.0.1:%1/ok");
        QTest::newRow("javascript:")
            << QStringLiteral("javascript:document.title='127.0.0.1:%1/ok'");
        QTest::newRow("data:") << QStringLiteral("data:text/html,127.0.0.1:%1/ok");
    }

    void internalAndLocalAddressesAreRefused() {
        QFETCH(QString, typed);
        // The port fills the placeholder before the row is typed.
        typed = typed.arg(m_server->serverPort());
        // Manual browsing is set to "0" for these rows.
        restrictToOk(QStringLiteral("0"));
        m_server->setPage(QStringLiteral("/ok/a.html"), page(QStringLiteral("a")));
        m_server->setPage(QStringLiteral("/ok/b.html"), page(QStringLiteral("b")));
        BrowserWindow* window = open(QStringLiteral("/ok/a.html"));
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()).size(), 1, kTimeout);
        // A second allowed page is loaded so that there is a page before it to go back to.
        window->webComponent()->Navigate(url(QStringLiteral("/ok/b.html")));
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()).size(), 2, kTimeout);

        auto* box = window->findChild<QComboBox*>(QStringLiteral("cboAddress"));
        // The text goes into the address box and Return submits it, as a user would.
        box->setEditText(typed);
        QTest::keyClick(box, Qt::Key_Return);
        // Back to the page before, judged and shown again.
        QTRY_COMPARE_WITH_TIMEOUT(window->webComponent()->LocationURL(),
                                  url(QStringLiteral("/ok/a.html")), kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(window->webComponent()->isShown(), kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!window->webComponent()->Busy(), kTimeout);
        QCOMPARE(window->windowTitle(), url(QStringLiteral("/ok/a.html")));
        for (const QString& row : visitRows(db())) {
            QVERIFY2(row.startsWith(QLatin1String("http://127.0.0.1")) || row.endsWith(kAttempt),
                     qPrintable(row));
        }
    }

    // A row holds the address as the engine has it: an allowed page cannot read as a refusal.
    void rowKeepsPercentEncoding() {
        // The path holds percent-escapes that the engine keeps as they are.
        const QString path = QStringLiteral("/ok/a%20RESTRICTION%20ATTEMPT");
        m_server->setPage(path, page(QStringLiteral("a")));
        open(path);
        // The row must equal the address exactly as served, escapes intact, so it cannot match a
        // refusal row.
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()), QStringList{url(path)}, kTimeout);
    }

    // A page's file chooser is Qt's own read-only dialog.
    void pageFileChooserIsReadOnly() {
        // The file input covers the whole page, so the click at (40, 40) opens the chooser.
        m_server->setPage(QStringLiteral("/form.html"),
                          page(QStringLiteral("<input id='l' type='file' "
                                              "style='position:fixed;left:0;top:0;width:100%;"
                                              "height:100%'>")));
        BrowserWindow* window = open(QStringLiteral("/form.html"));
        waitForLink(window);
        // The chooser runs its own loop: a timer inside it answers for the user.
        QFileDialog::Options seen;
        bool shown = false;
        // The chooser's own loop blocks the click, so a timer firing every 20 ms looks for a
        // visible QFileDialog, records its options and rejects it.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                if (!dialog || !dialog->isVisible()) continue;
                shown = true;
                seen = dialog->options();
                dialog->reject();
            }
        });
        answer.start(20);
        QTest::mouseClick(renderWidget(window), Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_VERIFY_WITH_TIMEOUT(shown, kTimeout);
        // The dialog must be Qt's non-native one and opened read-only.
        QVERIFY(seen.testFlag(QFileDialog::DontUseNativeDialog));
        QVERIFY(seen.testFlag(QFileDialog::ReadOnly));
    }

    // A page's JavaScript dialogs reach the user only while the page is on show.
    void hiddenPageShowsNoJavaScriptDialogs() {
        m_server->setPage(QStringLiteral("/a.html"), page(QStringLiteral("a")));
        BrowserWindow* window = open(QStringLiteral("/a.html"));
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()).size(), 1, kTimeout);
        // The timer counts each visible dialog and rejects it; rejecting gives confirm false and
        // prompt null.
        int boxes = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QDialog*>(widget);
                if (!box || !box->isVisible()) continue;
                ++boxes;
                box->reject();
            }
        });
        answer.start(20);
        // In the joined result confirm becomes "false" and prompt's null becomes an empty string,
        // giving "false,".
        const QString script =
            QStringLiteral("alert('a'); [confirm('c'), prompt('p', 'x')].join()");
        auto answered = std::make_shared<QVariant>();
        // With the page hidden, all three dialogs are answered without showing anything, so boxes
        // stays 0.
        window->webComponent()->hide();
        web(window)->page()->runJavaScript(script,
                                           [answered](const QVariant& v) { *answered = v; });
        QTRY_VERIFY_WITH_TIMEOUT(answered->isValid(), kTimeout);
        // The "false," result equals what rejected dialogs return.
        QCOMPARE(answered->toString(), QStringLiteral("false,"));
        QCOMPARE(boxes, 0);

        *answered = QVariant();
        // Once the page is shown again the same script shows three dialogs, each rejected by the
        // timer.
        window->webComponent()->show();
        web(window)->page()->runJavaScript(script,
                                           [answered](const QVariant& v) { *answered = v; });
        QTRY_VERIFY_WITH_TIMEOUT(answered->isValid(), kTimeout);
        QCOMPARE(boxes, 3);
    }

    void pageInitiatedDownloadIsRefused() {
        m_server->setPage(QStringLiteral("/a.html"), page(QStringLiteral("a")));
        // The response has a body, an octet-stream type and an attachment header, so the engine
        // treats it as a download.
        m_server->setResponse(QStringLiteral("/file.bin"),
                              {"0123456789", "application/octet-stream",
                               "Content-Disposition: attachment; filename=\"file.bin\"\r\n"});
        BrowserWindow* window = open(QStringLiteral("/a.html"));
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()).size(), 1, kTimeout);
        QWebEngineDownloadRequest::DownloadState state =
            QWebEngineDownloadRequest::DownloadRequested;
        bool asked = false;
        // The lambda captures locals by reference, so it records the request's state while it is
        // in scope.
        connect(m_profile, &QWebEngineProfile::downloadRequested, this,
                [&](QWebEngineDownloadRequest* download) {
                    asked = true;
                    state = download->state();
                });
        // The download starts from the page's script, not from the user.
        web(window)->page()->runJavaScript(QStringLiteral("location.href = '/file.bin'"));
        QTRY_VERIFY_WITH_TIMEOUT(asked, kTimeout);
        // By the time the profile's signal reaches this handler, the request is already cancelled.
        QCOMPARE(state, QWebEngineDownloadRequest::DownloadCancelled);
        // The connection is removed before the captured locals go out of scope, since the profile
        // outlives the test.
        disconnect(m_profile, &QWebEngineProfile::downloadRequested, this, nullptr);
    }
};

// QTEST_MAIN builds the application object the engine and widgets need, then runs every private
// slot as a test.
QTEST_MAIN(TestPolicyEngine)
#include "tst_policyengine.moc"
