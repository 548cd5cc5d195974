/*
 * Checks, on the real web engine, that the host allow-list admits only names at or under a stored
 * entry, whatever else the address holds. init turns on host-matched restriction and stores two
 * entries, kids.example and co.uk. Each test then drives a window to a crafted address, through
 * loading, a click, typing or a redirect. It waits on three results: the visit log rows, whether
 * the web component is shown, and the refusal notice. A refused visit is logged as its address
 * with kAttempt appended; an allowed one is logged as the bare address.
 */
#include <QComboBox>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include "EngineWindowFixture.h"
#include "LocalHttpServer.h"
#include "PageClick.h"
#include "TestEnvironment.h"
#include "TestHost.h"
#include "VisitLog.h"
#include "browser/RefusalNotice.h"
#include "platform/QtWebComponent.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

using namespace SettingsKeys;

// The host rule on the real engine. The engine resolves every name to 127.0.0.1 (the test's
// --host-resolver-rules), so one local server stands for any number of sites.
class TestHostPolicyEngine : public QObject, EngineWindowFixture {
    Q_OBJECT

    QString at(const QString& host, const QString& pathAndQuery) const {
        return QStringLiteral("http://%1:%2%3")
            .arg(host)
            .arg(m_server->serverPort())
            .arg(pathAndQuery);
    }
    // The widget inside the window's refusal notice whose visibility and text the tests check.
    static BrowserNotice* notice(BrowserWindow* window) {
        return window->refusalNotice()->notice();
    }

private slots:
    // The profile is created once and shared by every test in this class.
    void initTestCase() { createProfile(this); }
    // Every test starts from page "a" at /a.html, host matching switched on, and both entries
    // stored. An empty result from addDomain is required, so setup fails loudly if an entry is
    // rejected.
    void init() {
        begin();
        m_server->setPage(QStringLiteral("/a.html"), page(QStringLiteral("a")));
        m_env->settings->write(kRestriction, kAllowed, QStringLiteral("Yes"));
        m_env->settings->write(kRestriction, kMatch, QStringLiteral("Host"));
        // co.uk is a public suffix. The "shop.co.uk" row of startPage expects this entry to admit
        // nothing.
        for (const QString& entry : {QStringLiteral("kids.example"), QStringLiteral("co.uk")})
            QVERIFY(LinksDatabase(db()).addDomain(entry).isEmpty());
    }
    // Releases the host first, then the environment, then the server.
    void cleanup() {
        m_host.reset();
        m_env.reset();
        m_server.reset();
    }

    // The window's first page, judged on the engine's own address.
    void startPage_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("allowed");
        // Only rows whose host is the entry or a name under it expect allowed. The other rows
        // carry the entry text in the path, query, fragment or the middle of a host, and all of
        // them expect refusal.
        QTest::newRow("a name under the entry") << "www.kids.example"
                                                << "/a.html" << true;
        QTest::newRow("the entry in the path") << "evil.test"
                                               << "/kids.example/a.html" << false;
        QTest::newRow("the entry in the query") << "evil.test"
                                                << "/a.html?kids.example" << false;
        QTest::newRow("the entry inside another host") << "kids.example.evil.test"
                                                       << "/a.html" << false;
        QTest::newRow("under a public suffix entry, ignored") << "shop.co.uk"
                                                              << "/a.html" << false;
        // "notkids.example" ends with the entry's characters, but not on a label boundary, so it
        // must not match.
        QTest::newRow("a longer name ending alike") << "notkids.example"
                                                    << "/a.html" << false;
        QTest::newRow("the entry in the fragment") << "evil.test"
                                                   << "/a.html#kids.example" << false;
        // Case and a trailing root dot must not defeat the match, so this row is allowed.
        QTest::newRow("in capitals, with a final dot") << "WWW.KIDS.EXAMPLE."
                                                       << "/a.html" << true;
    }

    void startPage() {
        QFETCH(QString, host);
        QFETCH(QString, path);
        QFETCH(bool, allowed);
        // Serves a real page at the path that contains the entry. The path row's refusal therefore
        // cannot come from a missing page.
        m_server->setPage(QStringLiteral("/kids.example/a.html"), page(QStringLiteral("b")));
        const QString address = at(host, path);
        BrowserWindow* window = openAt(address);
        // The log holds the engine's canonical address: the host in lower case.
        const QString logged = QUrl(address).toString();
        // Waits for exactly one row: the logged address, with kAttempt appended when the row
        // expects refusal.
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()),
                                  QStringList{allowed ? logged : logged + kAttempt}, kTimeout);
        // The engine reached the server: the name was resolved, not refused as unknown.
        QVERIFY(!m_server->requested.isEmpty());
        // An allowed page is shown. A refused one stays hidden and the notice shows in its place.
        QCOMPARE(window->webComponent()->isShown(), allowed);
        QCOMPARE(notice(window)->isVisible(), !allowed);
        // The notice names the host in lower case, for example "evil.test" or
        // "kids.example.evil.test".
        if (!allowed)
            QCOMPARE(notice(window)->text(),
                     QStringLiteral("This page is not allowed here: ") + host.toLower());
        // A refusal is reported only through the notice, never through a message dialog.
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // A link on an allowed site to another site: refused, and the window goes back to the
    // allowed page, which is shown again.
    void linkToAnotherSite() {
        // The target's path contains the entry, so a path-based match would wrongly let this link
        // through.
        const QString away = at(QStringLiteral("evil.test"), QStringLiteral("/kids.example"));
        // The link is fixed over the whole viewport, so a click at any point, such as (40, 40),
        // lands on it.
        m_server->setPage(QStringLiteral("/link.html"),
                          page(QStringLiteral("<a id='l' href='%1' style='display:block;"
                                              "position:fixed;inset:0'>go</a>")
                                   .arg(away)));
        const QString start = at(QStringLiteral("kids.example"), QStringLiteral("/link.html"));
        BrowserWindow* window = openAt(start);
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()), QStringList{start}, kTimeout);
        auto* web = static_cast<QtWebComponent*>(window->webComponent());
        // The click waits until the page has finished loading and is clickable; before that the
        // click could miss the link.
        QTRY_VERIFY_WITH_TIMEOUT(!web->Busy(), kTimeout);
        PageClick::waitUntilClickable(web->page(), kTimeout);
        QTest::mouseClick(PageClick::inputWidget(static_cast<QWebEngineView*>(web->widget())),
                          Qt::LeftButton, {}, QPoint(40, 40));
        // Three rows: the start page, the refused attempt, then the start page again after the
        // window goes back.
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()), (QStringList{start, away + kAttempt, start}),
                                  kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(window->webComponent()->isShown(), kTimeout);
        // The notice keeps naming the refused address even after the allowed page is shown again.
        QCOMPARE(notice(window)->text(), RefusalNotice::textFor(away));
    }

    // Typed text is read as the address box reads it, and judged on the engine's address.
    void typedAddress_data() {
        QTest::addColumn<QString>("typed");  // %1: the server's port
        QTest::addColumn<QString>("host");   // empty: allowed
        QTest::newRow("a name under the entry") << "www.kids.example:%1/a.html" << QString();
        // Text before "@" is user information, so the host reached is evil.test and the notice
        // must name it.
        QTest::newRow("the entry as a user name") << "kids.example@evil.test:%1/a.html"
                                                  << "evil.test";
        QTest::newRow("the entry inside another host") << "http://kids.example.evil.test:%1/a.html"
                                                       << "kids.example.evil.test";
        QTest::newRow("the entry in the query") << "evil.test:%1/a.html?kids.example"
                                                << "evil.test";
    }

    void typedAddress() {
        QFETCH(QString, typed);
        QFETCH(QString, host);
        const QString start = at(QStringLiteral("kids.example"), QStringLiteral("/a.html"));
        BrowserWindow* window = openAt(start);
        QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()), QStringList{start}, kTimeout);
        auto* box = window->findChild<QComboBox*>(QStringLiteral("cboAddress"));
        // Puts the port into the typed text, then Return submits it as the address box would.
        box->setEditText(typed.arg(m_server->serverPort()));
        QTest::keyClick(box, Qt::Key_Return);
        if (host.isEmpty()) {
            // Allowed: the start row plus one new row without kAttempt.
            QTRY_COMPARE_WITH_TIMEOUT(visitRows(db()).size(), 2, kTimeout);
            QVERIFY(!visitRows(db()).last().endsWith(kAttempt));
            QVERIFY(notice(window)->isHidden());
        } else {
            // Refused: the notice names the typed address's real host, and every logged row is
            // either the start page or an attempt.
            QTRY_VERIFY_WITH_TIMEOUT(notice(window)->isVisible(), kTimeout);
            QCOMPARE(notice(window)->text(),
                     QStringLiteral("This page is not allowed here: ") + host);
            QVERIFY(!window->webComponent()->isShown());
            for (const QString& row : visitRows(db()))
                QVERIFY2(row == start || row.endsWith(kAttempt), qPrintable(row));
        }
    }

    // An allowed site that redirects to another: the address reached is refused.
    void redirectToAnotherSite() {
        const QString away = at(QStringLiteral("evil.test"), QStringLiteral("/a.html"));
        // Answers /go with a 302 whose Location header points at the other site. The engine
        // follows it on its own.
        LocalHttpServer::Response moved;
        moved.status = "302 Found";
        moved.extraHeaders = "Location: " + away.toUtf8() + "\r\n";
        m_server->setResponse(QStringLiteral("/go"), moved);
        const QString start = at(QStringLiteral("kids.example"), QStringLiteral("/go"));
        BrowserWindow* window = openAt(start);
        // The refusal names the redirect target's host, not the allowed start host.
        QTRY_VERIFY_WITH_TIMEOUT(notice(window)->isVisible(), kTimeout);
        QCOMPARE(notice(window)->text(),
                 QStringLiteral("This page is not allowed here: evil.test"));
        QTRY_VERIFY_WITH_TIMEOUT(visitRows(db()).last().endsWith(kAttempt), kTimeout);
        // The target must never appear as a plain (allowed) visit row.
        QVERIFY(!visitRows(db()).contains(away));
        QVERIFY(!window->webComponent()->isShown());
    }
};

// Provides main(), which builds the application and runs every private slot as a test.
QTEST_MAIN(TestHostPolicyEngine)
#include "tst_hostpolicyengine.moc"
