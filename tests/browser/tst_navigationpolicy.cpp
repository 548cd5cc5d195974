/*
 * Drives a browser window's navigation policy and address bar through the scripted web component
 * supplied by FakeWindowFixture. Each case then checks what the fake recorded in calls, the visit
 * rows logged to the links database, the address-box items, the window title and any notices or
 * dialog messages. init() and cleanup() wrap every test function and every data row in begin() and
 * end(), so each case opens its windows against fresh settings and a fresh database file. Every
 * test that needs a policy calls setPolicy before open(), and data-driven slots pair a _data table
 * with a body that fetches the same columns by name.
 */
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "FakeWindowFixture.h"
#include "VisitLog.h"
#include "browser/BrowserNotice.h"
#include "browser/RefusalNotice.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

using namespace SettingsKeys;

// The browsing policy and the address bar of a window, against the scripted component.
class TestNavigationPolicy : public QObject, private FakeWindowFixture {
    Q_OBJECT

    static QComboBox* addressBox(BrowserWindow* window) {
        // Looks the box up by its object name on every call instead of caching it; every caller
        // dereferences the result at once, so a window without a cboAddress child would crash the
        // test rather than fail it.
        return window->findChild<QComboBox*>(QStringLiteral("cboAddress"));
    }
    static QStringList historyItems(BrowserWindow* window) {
        // Copies the item texts from index 0 upward, so the list keeps the box's own order, in
        // which a revisited address sits at index 0 (see addressHistory).
        QStringList items;
        for (int i = 0; i < addressBox(window)->count(); ++i)
            items << addressBox(window)->itemText(i);
        return items;
    }
    void setPolicy(const QString& disney, const QString& restriction, const QStringList& domains) {
        // Writes both settings as raw strings so the tables can probe exact spellings such as "
        // 1", "2" or a lower-case "yes".
        m_env->settings->write(kDisney, kOnly, disney);
        m_env->settings->write(kRestriction, kAllowed, restriction);
        LinksDatabase db(databaseFile());
        // addDomain reports success with an empty string; on failure QVERIFY returns only from
        // this helper, but the calling test is already marked failed.
        for (const QString& domain : domains) QVERIFY(db.addDomain(domain).isEmpty());
    }
    // Types the text into the box as a user does, then presses Enter.
    static void enter(BrowserWindow* window, const QString& text) {
        // Clearing first makes keyClicks type into an empty edit instead of appending to whatever
        // address the box already shows.
        addressBox(window)->clearEditText();
        QTest::keyClicks(addressBox(window), text);
        QTest::keyClick(addressBox(window), Qt::Key_Return);
    }

private slots:
    // Runs before each test function and before each data row, so rows never share windows or
    // settings.
    void init() { begin(); }
    void cleanup() { end(); }

    // One completed navigation, the window's first, under each policy and layout.
    void decisionTable_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("disney");
        QTest::addColumn<QString>("restriction");
        QTest::addColumn<QStringList>("domains");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QStringList>("calls");

        // Each list is the exact sequence the fake must record; a refused first navigation ends in
        // Stop then GoBack, and under the domain restriction that hide, Stop, GoBack run appears
        // twice.
        const QStringList allowedFamilyDomain{"hide", "show", "show"};
        const QStringList allowedAfterHide{"hide", "show"};
        const QStringList refused{"hide", "hide", "Stop", "GoBack"};
        const QStringList refusedRestricted{"hide", "Stop", "GoBack", "hide", "Stop", "GoBack"};
        const QStringList allowedRestricted{"hide", "show", "show"};
        // familyHome carries the family-site domain in lower case, familyCapital carries only the
        // capitalised word under another domain, and other matches no rule at all.
        const QString familyHome = "http://www.disney.com/home";
        const QString familyCapital = "http://www.Disney.example/";
        const QString other = "http://www.other.example/";

        // Every row is repeated for each of the three profile kinds, and the layout name prefixes
        // the row name so a failure shows which layout broke.
        for (int kind : {int(ProfileKind::ZD2), int(ProfileKind::ZD), int(ProfileKind::ZD3)}) {
            // Marks the rows whose expectation depends on the kind: the capitalised cases pass
            // only when kind is ProfileKind::ZD and are refused for the other two kinds.
            const bool zd = kind == int(ProfileKind::ZD);
            const QByteArray p = LayoutProfile::of(ProfileKind(kind)).name;
            QTest::newRow(p + " family, domain in url")
                << kind << "1"
                << "" << QStringList{} << familyHome << true << allowedFamilyDomain;
            QTest::newRow(p + " family, capital Disney")
                << kind << "1"
                << "" << QStringList{} << familyCapital << zd << (zd ? allowedAfterHide : refused);
            QTest::newRow(p + " family, other site")
                << kind << "1"
                << "" << QStringList{} << other << false << refused;
            // Family mode and a listed domain together: the URL's domain is on the list, yet the
            // page is refused, with three hides before Stop and GoBack.
            QTest::newRow(p + " family wins over restriction")
                << kind << "1"
                << "Yes" << QStringList{"other.example"} << other << false
                << QStringList{"hide", "hide", "hide", "Stop", "GoBack"};
            QTest::newRow(p + " restricted, allowed")
                << kind << "0"
                << "Yes" << QStringList{"kids.example"} << "http://kids.example/a" << true
                << allowedRestricted;
            QTest::newRow(p + " restricted, other")
                << kind << "0"
                << "Yes" << QStringList{"kids.example"} << other << false << refusedRestricted;
            // Family mode is off here (empty value); the entry is stored in capitals while the URL
            // is in lower case.
            QTest::newRow(p + " restricted, entry in capitals")
                << kind << ""
                << "Yes" << QStringList{"KIDS.example"} << "http://kids.example/" << zd
                << (zd ? allowedRestricted : refusedRestricted);
            QTest::newRow(p + " restricted, entry in path")
                << kind << ""
                << "Yes" << QStringList{"/lessons/"} << "http://any.example/lessons/1" << true
                << allowedRestricted;
            // Restriction on with an empty list: nothing can match, so every address is refused.
            QTest::newRow(p + " restricted, no domains")
                << kind << ""
                << "Yes" << QStringList{} << other << false << refusedRestricted;
            // Only the exact spelling "Yes" turns the restriction on; "yes" leaves the window
            // unrestricted and the fake records a single show.
            QTest::newRow(p + " lower-case yes is off")
                << kind << ""
                << "yes" << QStringList{} << other << true << QStringList{"show"};
            QTest::newRow(p + " no policy")
                << kind << "0"
                << "No" << QStringList{} << other << true << QStringList{"show"};
        }
    }

    void decisionTable() {
        QFETCH(int, kind);
        QFETCH(QString, disney);
        QFETCH(QString, restriction);
        QFETCH(QStringList, domains);
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QFETCH(QStringList, calls);
        // The policy must be written before open(), as every test here does.
        setPolicy(disney, restriction, domains);
        BrowserWindow* window = open(ProfileKind(kind));
        // Timer2 is started by hand so the test can see whether the verdict stops it: it must
        // still run after an allowed page and be stopped after a refusal.
        auto* busyAnimation = window->findChild<QTimer*>(QStringLiteral("Timer2"));
        busyAnimation->start();

        fake(window)->completeNavigation(url);

        // Compared as whole lists, so both the order and the number of hide and show calls matter.
        QCOMPARE(fake(window)->calls, calls);
        QCOMPARE(window->policy().ok(), allowed);
        QCOMPARE(fake(window)->isShown(), allowed);
        QCOMPARE(busyAnimation->isActive(), allowed);
        // A refused visit is still logged, as the address followed by " RESTRICTION ATTEMPT";
        // either way exactly one row per navigation.
        const QString row = allowed ? url : url + QStringLiteral(" RESTRICTION ATTEMPT");
        QCOMPARE(visitRows(databaseFile()), QStringList{row});
        // A refused address enters neither the history nor the title, which stays empty because
        // this is the window's first navigation.
        QCOMPARE(historyItems(window), allowed ? QStringList{url} : QStringList{});
        QCOMPARE(window->windowTitle(), allowed ? url : QString());
        // No row of the table may raise a dialog; refusals show only through the log and the
        // hidden page.
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // In family mode, the start of a navigation to the family site must keep the user's typed text
    // and leave requestedAddress empty, while any other address replaces the edit text at once.
    void familySiteDomainLeavesAddressBoxAlone() {
        setPolicy("1", "", {});
        BrowserWindow* window = open();
        addressBox(window)->setEditText(QStringLiteral("typed"));
        emit fake(window)->BeforeNavigate2(QStringLiteral("http://www.disney.com/"));
        QCOMPARE(addressBox(window)->currentText(), QStringLiteral("typed"));
        QCOMPARE(window->policy().requestedAddress(), QString());
        emit fake(window)->BeforeNavigate2(QStringLiteral("http://other.example/"));
        QCOMPARE(addressBox(window)->currentText(), QStringLiteral("http://other.example/"));
    }

    // Only a window's first navigation is hidden before the verdict under the restriction.
    void laterNavigationsStayShownUntilJudged() {
        setPolicy("", "Yes", {"kids.example"});
        BrowserWindow* window = open();
        fake(window)->completeNavigation(QStringLiteral("http://kids.example/1"));
        // Cleared so the comparison covers only the second navigation, not the first one's hide
        // and show.
        fake(window)->calls.clear();
        emit fake(window)->BeforeNavigate2(QStringLiteral("http://kids.example/2"));
        QCOMPARE(fake(window)->calls, QStringList{});
        // Between the start of this navigation and its verdict the policy reports dontDoIt(), even
        // though the address will pass.
        QVERIFY(window->policy().dontDoIt());
    }

    // Under the domain restriction every top-level navigation that does not pass is hidden
    // from its start; frames neither hide nor show.
    void failingNavigationsAreHiddenFromTheirStart() {
        setPolicy("", "Yes", {"kids.example"});
        BrowserWindow* window = open();
        fake(window)->completeNavigation(QStringLiteral("http://kids.example/1"));
        fake(window)->calls.clear();
        // The second argument marks a top-level navigation; the failing one is hidden at its
        // start.
        emit fake(window)->BeforeNavigate2(QStringLiteral("http://other.example/"), true);
        QCOMPARE(fake(window)->calls, QStringList{"hide"});
        // A passing top-level start adds no show before its verdict, and a frame start (false)
        // adds nothing, so calls still holds the single hide.
        emit fake(window)->BeforeNavigate2(QStringLiteral("http://kids.example/2"), true);
        emit fake(window)->BeforeNavigate2(QStringLiteral("http://other.example/frame"), false);
        QCOMPARE(fake(window)->calls, QStringList{"hide"});
    }

    // A frame may refuse its page but never show or allow it.
    void framesNeverDecideForTheirPage_data() {
        QTest::addColumn<QString>("restriction");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("shown");
        const QString kids = "http://kids.example/";
        const QString other = "http://other.example/";
        const QString attempt = " RESTRICTION ATTEMPT";
        // A frame under a refused page leaves no row of its own: the page's refusal is the only
        // row.
        QTest::newRow("refused page, allowed frame")
            << "Yes" << other << kids + "tiny" << QStringList{other + attempt} << false;
        // A refused frame logs its own address with the suffix and hides the allowed page beneath
        // it.
        QTest::newRow("allowed page, refused frame")
            << "Yes" << kids << other + "ad" << QStringList{kids, other + "ad" + attempt} << false;
        // An allowed frame logs the page's address again, not its own, giving two identical rows.
        QTest::newRow("allowed page, allowed frame")
            << "Yes" << kids << kids + "f" << QStringList{kids, kids} << true;
        QTest::newRow("no policy: a row per frame with the page's address")
            << "No" << other << other + "f" << QStringList{other, other} << true;
    }

    void framesNeverDecideForTheirPage() {
        QFETCH(QString, restriction);
        QFETCH(QString, page);
        QFETCH(QString, frame);
        QFETCH(QStringList, rows);
        QFETCH(bool, shown);
        setPolicy("", restriction, {"kids.example"});
        BrowserWindow* window = open();
        // The page completes first; the frame then starts and ends with false marking it as a
        // frame.
        fake(window)->completeNavigation(page);
        emit fake(window)->BeforeNavigate2(frame, false);
        emit fake(window)->NavigateComplete2(frame, false);
        QCOMPARE(visitRows(databaseFile()), rows);
        QCOMPARE(fake(window)->isShown(), shown);
        // Page commands follow visibility: enabled exactly when the page stays shown.
        QCOMPARE(window->pageCommandsAllowed(), shown);
    }

    // One row per top-level navigation, however it ends; nothing for a load already judged.
    void endedLoadIsJudgedOnceOnItsRequestedAddress() {
        setPolicy("", "Yes", {"kids.example"});
        BrowserWindow* window = open();
        fake(window)->completeNavigation(QStringLiteral("http://kids.example/1"));
        // Starts a refused top-level load that has not completed yet.
        emit fake(window)->BeforeNavigate2(QStringLiteral("http://other.example/slow"), true);
        // The user types an allowed address while the page loads: the request still decides.
        addressBox(window)->setEditText(QStringLiteral("http://kids.example/typed"));
        // The fake reports the refused address as its location when the load ends, while the edit
        // text now holds an allowed one.
        fake(window)->location = QStringLiteral("http://other.example/slow");
        emit fake(window)->NavigateComplete2(QStringLiteral("http://other.example/slow"), true);
        // The same load ending twice must still give only one row.
        emit fake(window)->NavigateComplete2(QStringLiteral("http://other.example/slow"), true);
        // Two rows only: the first allowed page, and one refusal judged on the requested address
        // rather than the typed text.
        QCOMPARE(visitRows(databaseFile()),
                 (QStringList{"http://kids.example/1",
                              "http://other.example/slow RESTRICTION ATTEMPT"}));
        QVERIFY(!fake(window)->isShown());
    }

    // A refused page with nothing to go back to: a window opened for it closes, any other
    // shows the program's own blank page, which is never judged or logged.
    void refusedPageWithNothingToGoBackTo_data() {
        QTest::addColumn<bool>("popUp");
        QTest::newRow("first window") << false;
        QTest::newRow("pop-up") << true;
    }

    void refusedPageWithNothingToGoBackTo() {
        QFETCH(bool, popUp);
        setPolicy("", "Yes", {"kids.example"});
        BrowserWindow* window = open();
        // askForNewWindow makes the first window ask for a second; the test then works on the new
        // window.
        if (popUp) {
            fake(window)->askForNewWindow();
            QCOMPARE(m_host->windows.size(), 2);
            window = m_host->windows.last();
        }
        // With nothing to go back to, a refusal cannot end in GoBack as it does elsewhere.
        fake(window)->canGoBack = false;
        fake(window)->calls.clear();
        fake(window)->completeNavigation(QStringLiteral("http://other.example/"));
        const QString refused = QStringLiteral("http://other.example/ RESTRICTION ATTEMPT");
        QCOMPARE(visitRows(databaseFile()), QStringList{refused});
        if (popUp) {
            // The pop-up hides, stops and hides again with no Navigate; its entry in windows
            // becomes null once the window is deleted, which QTRY_VERIFY waits for while the event
            // loop runs.
            QCOMPARE(fake(window)->calls, (QStringList{"hide", "Stop", "hide"}));
            QTRY_VERIFY(m_host->windows.last().isNull());
            return;
        }
        // A window that was not opened for the page navigates to about:blank instead of going
        // back.
        QCOMPARE(fake(window)->calls,
                 (QStringList{"hide", "Stop", "Navigate about:blank", "hide"}));
        // Completing the program's own blank page adds no row and the window stays hidden.
        fake(window)->completeNavigation(NavigationPolicy::kBlankPage);
        QCOMPARE(visitRows(databaseFile()), QStringList{refused});
        QVERIFY(!fake(window)->isShown());
        // A page's own navigation to about:blank is judged as any other.
        fake(window)->completeNavigation(NavigationPolicy::kBlankPage);
        QCOMPARE(visitRows(databaseFile()).size(), 2);
    }

    // Addresses that no restricted policy can allow, and file: addresses judged on their path.
    void schemesAndLocalFiles_data() {
        QTest::addColumn<QString>("disney");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        // All rows run with the restriction on and kids.example listed; a file: address matches
        // only on its path, so the entry in the query or fragment does not help.
        QTest::newRow("file: entry in the query") << ""
                                                  << "file:///etc/passwd?kids.example" << false;
        QTest::newRow("file: entry in the fragment") << ""
                                                     << "file:///etc/passwd#kids.example" << false;
        QTest::newRow("file: entry in the path") << ""
                                                 << "file:///srv/kids.example/a.html" << true;
        // Internal and wrapper schemes stay refused even though the entry appears somewhere in
        // their text.
        QTest::newRow("chrome:") << ""
                                 << "chrome://gpu/#kids.example" << false;
        QTest::newRow("devtools:") << ""
                                   << "devtools://devtools/kids.example" << false;
        QTest::newRow("view-source:") << ""
                                      << "view-source:http://kids.example/" << false;
        QTest::newRow("data:") << ""
                               << "data:text/html,kids.example" << false;
        QTest::newRow("blob:") << ""
                               << "blob:http://kids.example/1" << false;
        QTest::newRow("qrc:") << ""
                              << "qrc:/kids.example" << false;
        QTest::newRow("about:") << ""
                                << "about:kids.example" << false;
        // An ordinary https: address with the listed host passes.
        QTest::newRow("https:") << ""
                                << "https://kids.example/" << true;
        // Family mode refuses these schemes as well, although the family word appears in the text.
        QTest::newRow("family, data:") << "1"
                                       << "data:text/html,disney" << false;
        QTest::newRow("family, file: query") << "1"
                                             << "file:///etc/passwd?disney" << false;
    }

    void schemesAndLocalFiles() {
        QFETCH(QString, disney);
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        setPolicy(disney, "Yes", {"kids.example"});
        // One profile kind is enough, since these rows do not depend on case handling.
        BrowserWindow* window = open(ProfileKind::ZD2);
        fake(window)->completeNavigation(url);
        QCOMPARE(window->policy().ok(), allowed);
        QCOMPARE(fake(window)->isShown(), allowed);
    }

    // Typed addresses that no restricted policy can allow are never navigated to.
    void typedInternalAddressIsNeverNavigated_data() {
        QTest::addColumn<QString>("disney");
        QTest::addColumn<QString>("restriction");
        QTest::addColumn<QString>("text");
        QTest::newRow("restricted, javascript:") << ""
                                                 << "Yes"
                                                 << "javascript:alert('kids.example')";
        QTest::newRow("family, javascript:") << "1"
                                             << ""
                                             << "javascript:alert('disney.com')";
        QTest::newRow("restricted, chrome:") << ""
                                             << "Yes"
                                             << "chrome://gpu/#kids.example";
    }

    void typedInternalAddressIsNeverNavigated() {
        QFETCH(QString, disney);
        QFETCH(QString, restriction);
        QFETCH(QString, text);
        setPolicy(disney, restriction, {"kids.example"});
        BrowserWindow* window = open();
        enter(window, text);
        // Exactly hide, Stop, GoBack with no Navigate entry: the typed text never reaches the
        // component.
        QCOMPARE(fake(window)->calls, (QStringList{"hide", "Stop", "GoBack"}));
    }

    void desktopProgramsOnlyWithoutARestriction_data() {
        QTest::addColumn<QString>("disney");
        QTest::addColumn<QString>("restriction");
        QTest::addColumn<bool>("allowed");
        // Unchosen programs are allowed only when neither family mode nor the restriction is on.
        QTest::newRow("none") << "0"
                              << "No" << true;
        QTest::newRow("family") << "1"
                                << "No" << false;
        QTest::newRow("domains") << "0"
                                 << "Yes" << false;
    }

    void desktopProgramsOnlyWithoutARestriction() {
        QFETCH(QString, disney);
        QFETCH(QString, restriction);
        QFETCH(bool, allowed);
        setPolicy(disney, restriction, {});
        QCOMPARE(open()->policy().allowsUnchosenPrograms(), allowed);
    }

    // Domains locked by the administrator replace the database's list.
    void lockedDomainsReplaceTheTable() {
        // The database entry kids.example must lose to the locked list written below.
        setPolicy("", "Yes", {"kids.example"});
        QTemporaryDir dir;
        const QString system = dir.path() + QStringLiteral("/system.ini");
        QFile file(system);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A [Domains] group of numbered keys; the expected list keeps the file's order, 1 then 2.
        file.write("[Domains]\n1=school.example\n2=/lessons/\n");
        file.close();
        // The settings store is rebuilt on the same ini file plus the locked file before the
        // window opens.
        m_env->settings = std::make_unique<SettingsStore>(m_env->iniFile(), system);
        BrowserWindow* window = open();
        QCOMPARE(window->policy().allowedDomains(), (QStringList{"school.example", "/lessons/"}));
        fake(window)->completeNavigation(QStringLiteral("http://kids.example/"));
        // kids.example is still in the database, but with the locked list in force it no longer
        // allows the page.
        QVERIFY(!window->policy().ok());
    }

    void matchSettingChoosesTheRule_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("host");
        // An empty or exactly "Contains" value selects the contains rule; "Host" and any other
        // spelling, even lower-case "contains", select the host rule.
        QTest::newRow("none, from before the setting") << "" << false;
        QTest::newRow("Contains") << "Contains" << false;
        QTest::newRow("Host") << "Host" << true;
        QTest::newRow("anything else") << "contains" << true;
    }

    void matchSettingChoosesTheRule() {
        QFETCH(QString, stored);
        QFETCH(bool, host);
        m_env->settings->write(kRestriction, kMatch, stored);
        QCOMPARE(open()->policy().matchRule() == MatchRule::Host, host);
    }

    // Under the host rule the window asks the matcher; rows it cannot use take no part.
    void hostRuleDecides_data() {
        QTest::addColumn<QString>("disney");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("a name under a listed host") << ""
                                                    << "http://www.kids.example/a" << true;
        QTest::newRow("listed host in another's query")
            << ""
            << "http://evil.example/?kids.example" << false;
        // "co.uk" and "bad entry" come before the path row and must not stop it from matching.
        QTest::newRow("row after invalid ones") << ""
                                                << "http://school.example/lessons/1" << true;
        // The row school.example/lessons allows only addresses under that path on that host.
        QTest::newRow("outside the row's path") << ""
                                                << "http://school.example/other" << false;
        // In family mode under the host rule the family domain passes as a host, but the family
        // word as a label of another host does not.
        QTest::newRow("family site host") << "1"
                                          << "http://www.disney.com/home" << true;
        QTest::newRow("family word in another host") << "1"
                                                     << "http://disney.evil.example/" << false;
    }

    void hostRuleDecides() {
        QFETCH(QString, disney);
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        // Listed in this order so that the two unusable rows sit between a plain host and a host
        // with a path.
        setPolicy(disney, "Yes", {"kids.example", "co.uk", "bad entry", "school.example/lessons"});
        m_env->settings->write(kRestriction, kMatch, QStringLiteral("Host"));
        // The layout that ignores case in both substring tests.
        BrowserWindow* window = open(ProfileKind::ZD);
        fake(window)->completeNavigation(url);
        QCOMPARE(window->policy().ok(), allowed);
        // The last row alone is checked: the URL itself when allowed, with the suffix when
        // refused.
        QCOMPARE(visitRows(databaseFile()).last(),
                 allowed ? url : url + QStringLiteral(" RESTRICTION ATTEMPT"));
    }

    // The refused page itself is named along the window's page until the user reaches an
    // allowed page (not the one the window goes back to) or closes the notice; a refused
    // frame is not named. The log rows stay as ever.
    void refusalNoticeShownAndCleared() {
        setPolicy("", "Yes", {"kids.example"});
        m_env->settings->write(kRestriction, kMatch, QStringLiteral("Host"));
        BrowserWindow* window = open();
        window->show();
        BrowserNotice* notice = window->refusalNotice()->notice();
        // The notice is found through refusalNotice() and must carry the object name
        // RefusalNotice.
        QCOMPARE(notice->objectName(), QStringLiteral("RefusalNotice"));
        const QString start = QStringLiteral("http://kids.example/");
        fake(window)->completeNavigation(start);
        QVERIFY(notice->isHidden());

        // A refused frame logs its attempt but leaves the notice hidden.
        emit fake(window)->BeforeNavigate2(QStringLiteral("http://ads.example/f"), false);
        emit fake(window)->NavigateComplete2(QStringLiteral("http://ads.example/f"), false);
        QVERIFY(notice->isHidden());
        fake(window)->completeNavigation(start);  // where the frame's refusal went back to

        const QString away = QStringLiteral("http://evil.test/?kids.example");
        // Refused because the listed host appears only in the query under the host rule; the
        // notice then names the host, evil.test.
        fake(window)->completeNavigation(away);
        QVERIFY(notice->isVisible());
        QVERIFY(!notice->isModal());
        QCOMPARE(notice->text(), QStringLiteral("This page is not allowed here: evil.test"));
        // No timer under the notice, and it is not modal, so it stays until cleared without
        // blocking the window.
        QVERIFY(notice->findChildren<QTimer*>().isEmpty());
        // Returning to the page the window went back to does not clear the notice.
        fake(window)->completeNavigation(start);  // the window goes back
        QVERIFY(notice->isVisible());
        // Only reaching a different allowed page hides it.
        fake(window)->completeNavigation(QStringLiteral("http://www.kids.example/next"));
        QVERIFY(notice->isHidden());

        fake(window)->completeNavigation(QStringLiteral("data:text/html,kids.example"));
        // For an address without a host the notice names the scheme, here data:.
        QCOMPARE(notice->text(), QStringLiteral("This page is not allowed here: data:"));
        notice->findChild<QToolButton*>(QStringLiteral("cmdCloseNotice"))->click();
        QVERIFY(notice->isHidden());
        // The log is unaffected by the notice: every navigation, frame and going back each leave
        // their usual row.
        QCOMPARE(visitRows(databaseFile()),
                 (QStringList{start, "http://ads.example/f RESTRICTION ATTEMPT", start,
                              away + " RESTRICTION ATTEMPT", start, "http://www.kids.example/next",
                              "data:text/html,kids.example RESTRICTION ATTEMPT"}));
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // The program's own pages show under the host rule whatever the list holds.
    void shippedPagesAllowedUnderHost_data() {
        QTest::addColumn<QString>("match");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("allowed");
        // Both the start page and the problem page under appPath/pages pass under the host rule;
        // another file in the same folder does not, and under the contains rule the list alone
        // decides.
        QTest::newRow("host: start page") << "Host"
                                          << "home.html" << true;
        QTest::newRow("host: problem page") << "Host"
                                            << "problem.html" << true;
        QTest::newRow("host: another file beside them") << "Host"
                                                        << "other.html" << false;
        QTest::newRow("contains: as ever, by the list") << "Contains"
                                                        << "problem.html" << false;
    }

    void shippedPagesAllowedUnderHost() {
        QFETCH(QString, match);
        QFETCH(QString, page);
        QFETCH(bool, allowed);
        setPolicy("", "Yes", {"kids.example"});
        m_env->settings->write(kRestriction, kMatch, match);
        BrowserWindow* window = open();
        // fromLocalFile turns the path into a file: URL string.
        const QString address =
            QUrl::fromLocalFile(m_env->appPath() + QStringLiteral("/pages/") + page).toString();
        fake(window)->completeNavigation(address);
        QCOMPARE(window->policy().ok(), allowed);
    }

    void lockedInvalidDomainsIgnored() {
        QTemporaryDir dir;
        const QString system = dir.path() + QStringLiteral("/system.ini");
        QFile file(system);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The locked file itself turns the restriction on and selects the host rule, with a bare
        // "com" entry and one real host.
        file.write("[Restriction]\nAllowed=Yes\nMatch=Host\n[Domains]\n1=com\n2=school.example\n");
        file.close();
        m_env->settings = std::make_unique<SettingsStore>(m_env->iniFile(), system);
        BrowserWindow* window = open();
        fake(window)->completeNavigation(QStringLiteral("http://www.school.example/"));
        QVERIFY(window->policy().ok());
        // The "com" entry takes no part, so a host ending in .com is still refused.
        fake(window)->completeNavigation(QStringLiteral("http://shop.example.com/"));
        QVERIFY(!window->policy().ok());
    }

    void onlyTheFirstThousandDomainsCount() {
        QStringList domains;
        // Builds 1001 zero-padded names, e.g. i = 7 gives site0007.example, from site0000 to
        // site1000.
        for (int i = 0; i < 1001; ++i)
            domains << QStringLiteral("site%1.example").arg(i, 4, 10, QLatin1Char('0'));
        setPolicy("", "Yes", domains);
        BrowserWindow* window = open();
        // Only the first 1000 entries are kept: site0999.example is the 1000th and passes,
        // site1000.example is the 1001st and is refused.
        QCOMPARE(window->policy().allowedDomains().size(), 1000);
        fake(window)->completeNavigation(QStringLiteral("http://site0999.example/"));
        QVERIFY(window->policy().ok());
        fake(window)->completeNavigation(QStringLiteral("http://site1000.example/"));
        QVERIFY(!window->policy().ok());
    }

    void unavailableDatabaseGivesOneMessagePerNavigation() {
        BrowserWindow* window = open();
        // The database file is removed after the window opens.
        QVERIFY(QFile::remove(databaseFile()));
        fake(window)->completeNavigation(QStringLiteral("http://a.example/"));
        fake(window)->completeNavigation(QStringLiteral("http://b.example/"));
        // One message per navigation, naming Links.mdb, and the navigation itself goes on.
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        QVERIFY(m_env->dialogs.messages.first().contains(QStringLiteral("Links.mdb")));
        QVERIFY(fake(window)->isShown());
        // Pages stay shown and the history still records both, newest first, and no new database
        // file appears.
        QCOMPARE(historyItems(window), (QStringList{"http://b.example/", "http://a.example/"}));
        QVERIFY(!QFile::exists(databaseFile()));
    }

    void popUpCheck_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("openerSize");
        QTest::addColumn<bool>("kept");
        // Rows differ only in the opener's size, and in several a one-pixel change flips whether
        // the new window is kept.
        QTest::newRow("ZD after set-up") << int(ProfileKind::ZD) << QSize(797, 458) << true;
        QTest::newRow("ZD after a toolbar toggle")
            << int(ProfileKind::ZD) << QSize(797, 459) << false;
        QTest::newRow("ZD2 after set-up") << int(ProfileKind::ZD2) << QSize(638, 339) << true;
        QTest::newRow("ZD2 other height") << int(ProfileKind::ZD2) << QSize(638, 340) << false;
        QTest::newRow("ZD3 after set-up") << int(ProfileKind::ZD3) << QSize(1021, 625) << true;
        QTest::newRow("ZD3 check width") << int(ProfileKind::ZD3) << QSize(1024, 640) << true;
    }

    void popUpCheck() {
        QFETCH(int, kind);
        QFETCH(QSize, openerSize);
        QFETCH(bool, kept);
        BrowserWindow* opener = open(ProfileKind(kind));
        // Resizes the opener's web component widget, the size the rows vary, before the pop-up is
        // requested.
        opener->webComponent()->widget()->resize(openerSize);
        WebComponent* target = fake(opener)->askForNewWindow();
        QCOMPARE(m_host->windows.size(), 2);
        // askForNewWindow returns a null component when the new window is not kept.
        QCOMPARE(target != nullptr, kept);
        // A window that is not kept is removed only after the event loop runs, so QTRY_COMPARE
        // polls for it.
        QTRY_COMPARE(m_host->windows.last().isNull(), !kept);
        if (kept) {
            QCOMPARE(target, m_host->windows.last()->webComponent());
            // A kept window gets the opener's object name.
            QCOMPARE(m_host->windows.last()->objectName(), opener->objectName());
        }
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // Only an exact "1" turns family-site mode on; the page is then refused.
    void familySiteModeOnlyForExactlyOne_data() {
        QTest::addColumn<QString>("disney");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("2") << "2" << false;
        // A leading blank, other numbers, "Yes" and an empty value all leave family mode off.
        QTest::newRow("blank 1") << " 1" << false;
        QTest::newRow("Yes") << "Yes" << false;
        QTest::newRow("empty") << "" << false;
    }

    void familySiteModeOnlyForExactlyOne() {
        QFETCH(QString, disney);
        QFETCH(bool, on);
        setPolicy(disney, QString(), {});
        BrowserWindow* window = open();
        fake(window)->completeNavigation(QStringLiteral("http://other.example/"));
        QCOMPARE(fake(window)->isShown(), !on);
        // The single row carries the suffix only when family mode is on.
        QCOMPARE(visitRows(databaseFile()),
                 QStringList{QStringLiteral("http://other.example/") +
                             (on ? QStringLiteral(" RESTRICTION ATTEMPT") : QString())});
    }

    void addressHistory() {
        BrowserWindow* window = open();
        for (const char* url : {"http://a.example/", "http://b.example/", "http://a.example/"}) {
            fake(window)->completeNavigation(QString::fromLatin1(url));
        }
        // Revisiting an address moves it to the top without adding a second item.
        QCOMPARE(historyItems(window), (QStringList{"http://a.example/", "http://b.example/"}));
        QCOMPARE(addressBox(window)->currentText(), QStringLiteral("http://a.example/"));
        fake(window)->completeNavigation(QStringLiteral("http://A.example/"));
        QCOMPARE(historyItems(window),
                 (QStringList{"http://A.example/", "http://a.example/", "http://b.example/"}));
        QCOMPARE(window->windowTitle(), QStringLiteral("http://A.example/"));
        // An entry from the middle moves to the top; the list and the history agree.
        fake(window)->completeNavigation(QStringLiteral("http://c.example/"));
        fake(window)->completeNavigation(QStringLiteral("http://a.example/"));
        const QStringList expected{"http://a.example/", "http://c.example/", "http://A.example/",
                                   "http://b.example/"};
        QCOMPARE(historyItems(window), expected);
        // The box and addressHistory() must list the same entries in the same order.
        QCOMPARE(window->addressHistory().entries(), expected);
        QCOMPARE(addressBox(window)->currentText(), QStringLiteral("http://a.example/"));
        // Completed navigations only update the history; none of them makes the window navigate.
        QVERIFY(fake(window)->calls.filter(QStringLiteral("Navigate")).isEmpty());
    }

    void enterNavigatesToExactlyTheText() {
        BrowserWindow* window = open();
        enter(window, QString());
        // Enter on an empty box does nothing.
        QCOMPARE(fake(window)->calls, QStringList{});
        enter(window, QStringLiteral(" www.School.example/a b "));
        // The text is navigated to verbatim, with its leading and trailing blanks and inner space,
        // and also kept as the requested address.
        QCOMPARE(fake(window)->calls,
                 QStringList{QStringLiteral("Navigate  www.School.example/a b ")});
        QCOMPARE(window->policy().requestedAddress(), QStringLiteral(" www.School.example/a b "));

        // Enter on the text of an older history entry navigates once, not once per route.
        fake(window)->completeNavigation(QStringLiteral("http://a.example/"));
        fake(window)->completeNavigation(QStringLiteral("http://b.example/"));
        fake(window)->calls.clear();
        enter(window, QStringLiteral("http://a.example/"));
        // Exactly one Navigate call, even though the text also matches an existing history item.
        QCOMPARE(fake(window)->calls, QStringList{QStringLiteral("Navigate http://a.example/")});
    }

    void historyPickNavigates() {
        BrowserWindow* window = open();
        fake(window)->completeNavigation(QStringLiteral("http://a.example/"));
        fake(window)->completeNavigation(QStringLiteral("http://b.example/"));
        fake(window)->calls.clear();
        // Emits activated directly, as a pick from the list would, rather than going through
        // Enter.
        emit addressBox(window)->activated(1);
        QCOMPARE(fake(window)->calls, QStringList{QStringLiteral("Navigate http://b.example/")});
    }

    void chooseUnderRestrictionGoesBackAtOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("allowed") << "http://kids.example/x"
                                 << QStringList{"hide", "Navigate http://kids.example/x", "show"};
        QTest::newRow("refused") << "http://other.example/"
                                 << QStringList{"hide", "Navigate http://other.example/", "Stop",
                                                "GoBack"};
    }

    void chooseUnderRestrictionGoesBackAtOnce() {
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        setPolicy("", "Yes", {"kids.example"});
        BrowserWindow* window = open();
        enter(window, text);
        QCOMPARE(fake(window)->calls, calls);
    }

    void familySiteChoiceIsShownAndNavigated() {
        setPolicy("1", "", {});
        BrowserWindow* window = open();
        enter(window, QStringLiteral("http://www.disney.com/"));
        // In family mode a family-site choice is shown before it is navigated, while any other is
        // hidden and navigated, its verdict left to completion.
        QCOMPARE(fake(window)->calls,
                 (QStringList{"hide", "show", "Navigate http://www.disney.com/"}));
        fake(window)->calls.clear();
        enter(window, QStringLiteral("http://other.example/"));
        QCOMPARE(fake(window)->calls, (QStringList{"hide", "Navigate http://other.example/"}));
    }

    void focusWidensTheAddressBoxOverTheQuickLinks_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("focused");
        QTest::addColumn<int>("normal");
        // Expected widths of the address box for each layout, focused and unfocused.
        QTest::newRow("ZD") << int(ProfileKind::ZD) << 409 << 224;
        QTest::newRow("ZD2") << int(ProfileKind::ZD2) << 288 << 160;
        QTest::newRow("ZD3") << int(ProfileKind::ZD3) << 632 << 360;
    }

    void focusWidensTheAddressBoxOverTheQuickLinks() {
        QFETCH(int, kind);
        QFETCH(int, focused);
        QFETCH(int, normal);
        BrowserWindow* window = open(ProfileKind(kind));
        auto* quickLinks = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        // Focus events are sent directly, so no real window focus is needed.
        QCoreApplication::sendEvent(addressBox(window), &in);
        QCOMPARE(addressBox(window)->width(), focused);
        QVERIFY(quickLinks->isHidden());
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        // Losing focus to a popup keeps the box wide, and the quick links are not brought back.
        QCoreApplication::sendEvent(addressBox(window), &popup);
        QCOMPARE(addressBox(window)->width(), focused);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(addressBox(window), &out);
        // Only a real focus loss restores the normal width and shows Combo1 again.
        QCOMPARE(addressBox(window)->width(), normal);
        QVERIFY(!quickLinks->isHidden());
    }

    void doubleClickSelectsToTheEnd() {
        BrowserWindow* window = open();
        QLineEdit* edit = addressBox(window)->lineEdit();
        edit->setText(QStringLiteral("http://school.example/page"));
        edit->setCursorPosition(7);
        const QPointF at(4, 4);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, edit->mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &dbl);
        // The double-click selects from the cursor to the end of the text, not only the word under
        // the click point.
        QCOMPARE(edit->selectedText(), QStringLiteral("school.example/page"));
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestNavigationPolicy)
#include "tst_navigationpolicy.moc"
