/*
 * Drives a browser window's navigation buttons, toolbar toggles, status panels, custom tool
 * buttons, quick-links list and bookmark actions through Qt Test, each test opening a window over
 * a scripted fake component and checking geometry, visibility, tooltips and the calls the fake
 * records. init starts the fixture and redirects XDG_DATA_HOME into the environment's folder, and
 * cleanup undoes both, so no test sees another's state. Settings and database rows written before
 * open() shape what the window loads, while the fixture's dialog service replays queued answers
 * and records messages, directories, filters and questions. Data-driven tests carry the profile
 * kind as an int and turn it back with ProfileKind(kind).
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "FakeWindowFixture.h"
#include "browser/BookmarkFile.h"
#include "browser/CustomToolbar.h"
#include "browser/MenuCommands.h"
#include "browser/StatusArea.h"
#include "editors/ToolbarEntry.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

using namespace SettingsKeys;

// The navigation toolbar, status bar, toolbar toggles, custom toolbar, quick links and
// bookmarks of a window, against the scripted component.
class TestToolbars : public QObject, private FakeWindowFixture {
    Q_OBJECT

    static QRect componentGeometry(BrowserWindow* window) {
        // Geometry in the parent's coordinates; the toggle tests compare its top and height, while
        // the width is expected to stay at its set-up value.
        return window->webComponent()->widget()->geometry();
    }
    // Stores one custom toolbar slot as three settings keyed by the slot number as text, e.g. slot
    // 3 writes under key "3"; an omitted image writes an empty picture path. Every caller runs it
    // before open(), so the window built afterwards sees the slots.
    void setSlot(int slot, const QString& name, const QString& command, const QString& image = {}) {
        const QString key = QString::number(slot);
        m_env->settings->write(QStringLiteral("Toolname"), key, name);
        m_env->settings->write(QStringLiteral("ToolFilename"), key, command);
        m_env->settings->write(kToolImage, key, image);
    }

private slots:
    // m_env->appPath() is used right after begin(), so begin() has to run first; per-user data
    // paths then resolve inside the test environment.
    void init() {
        begin();
        qputenv("XDG_DATA_HOME", m_env->appPath().toUtf8() + "/data");
    }
    // Removing the variable keeps the next test from inheriting this test's data folder.
    void cleanup() {
        end();
        qunsetenv("XDG_DATA_HOME");
    }

    // Each row names a toolbar button object, the tooltip it must show and the single call the
    // fake must record after one click; Home and Execute carry the addresses set up in
    // navigationButtons.
    void navigationButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("call");
        QTest::newRow("Back") << "Command10"
                              << "Back"
                              << "GoBack";
        QTest::newRow("Forward") << "Command11"
                                 << "Forward"
                                 << "GoForward";
        QTest::newRow("Home") << "Command12"
                              << "Home"
                              << "Navigate http://home.example/";
        QTest::newRow("Execute") << "Command13"
                                 << "Execute"
                                 << "Navigate http://typed.example/";
        QTest::newRow("Stop") << "Command15"
                              << "Stop"
                              << "Stop";
        QTest::newRow("Refresh") << "Command16"
                                 << "Refresh"
                                 << "Refresh";
    }

    void navigationButtons() {
        QFETCH(QString, button);
        QFETCH(QString, toolTip);
        QFETCH(QString, call);
        // The home page is a setting read by the window, so it is written before open(); the Home
        // row expects exactly this address.
        m_env->settings->write(kHome, kFirstKey, QStringLiteral("http://home.example/"));
        BrowserWindow* window = open();
        // Execute navigates to this typed text; the other rows expect no navigation from it.
        child<QComboBox>(window, "cboAddress")
            ->setEditText(QStringLiteral("http://typed.example/"));
        auto* command = window->findChild<QToolButton*>(button);
        QVERIFY(command);
        QCOMPARE(command->toolTip(), toolTip);
        // A null icon would mean the button's picture failed to load.
        QVERIFY(!command->icon().isNull());
        command->click();
        // Comparing against a one-item list also proves the click made no extra call.
        QCOMPARE(fake(window)->calls, QStringList{call});
    }

    // Fixed pixel places in the ZD2 layout; Combo1 starts at 320, just right of the address box
    // that ends at 152 + 160 = 312.
    void navigationButtonPlaces() {
        BrowserWindow* window = open(ProfileKind::ZD2);
        QCOMPARE(child<QToolButton>(window, "Command10")->geometry(), QRect(0, 0, 48, 42));
        QCOMPARE(child<QToolButton>(window, "Command16")->geometry(), QRect(589, 0, 52, 42));
        QCOMPARE(child<QComboBox>(window, "cboAddress")->geometry(), QRect(152, 10, 160, 21));
        QCOMPARE(child<QComboBox>(window, "Combo1")->geometry(), QRect(320, 10, 121, 21));
    }

    // The Print button runs File, Print: nothing before any page, the message while the
    // engine refuses, the print dialog once a page is shown.
    void printNeedsAPage() {
        BrowserWindow* window = open();
        // The printer check is replaced so the result does not depend on a real printer being
        // installed.
        window->menuCommands().webCommands().setPrinterInstalled([] { return true; });
        // Before any navigation the click must neither call the fake nor show a message.
        child<QToolButton>(window, "Command14")->click();
        QCOMPARE(m_env->dialogs.messages, QStringList{});
        fake(window)->completeNavigation(QStringLiteral("http://page.example/"));
        // Marking Print as NotEnabled makes the fake report the command disabled, which the click
        // turns into the message.
        fake(window)->statuses[WebComponent::Command::Print] =
            WebComponent::CommandStatus::NotEnabled;
        child<QToolButton>(window, "Command14")->click();
        QCOMPARE(m_env->dialogs.messages, QStringList{"The Print command is currently disabled."});
        // Both are cleared so the next comparisons only see what the print dialog path does.
        fake(window)->statuses.clear();
        fake(window)->calls.clear();
        // Answers are taken in order: the button's dialog gets false, so no Print call, and the
        // menu action's dialog gets true, giving two dialogs in total.
        m_env->dialogs.printAnswers << false << true;
        child<QToolButton>(window, "Command14")->click();
        QCOMPARE(fake(window)->calls, QStringList{});
        child<QAction>(window, "Print")->trigger();
        QCOMPARE(fake(window)->calls, QStringList{"Print"});
        QCOMPARE(m_env->dialogs.printDialogs, 2);
    }

    // Execute works through the address box; hidden, it does nothing and cannot loop.
    void executeWithForbiddenTyping() {
        // This setting keeps the address box hidden, as addressBoxStaysHiddenWhenTypingIsForbidden
        // checks; text is still typed so that a working Execute would have something to navigate
        // to.
        m_env->settings->write(kManualBrowsing, kAllowed, QStringLiteral("1"));
        BrowserWindow* window = open();
        child<QComboBox>(window, "cboAddress")
            ->setEditText(QStringLiteral("http://typed.example/"));
        child<QToolButton>(window, "Command13")->click();
        // An empty call list shows Execute did not navigate; the click returning at all shows it
        // did not loop.
        QCOMPARE(fake(window)->calls, QStringList{});
    }

    // Component top and height after each ToolBars menu toggle: M = Main, C = Custom,
    // S = StatusBar.
    void toggles_data() {
        // Steps are letters, and tops and heights hold one value per step, so each list must be as
        // long as its steps. In ZD, top + height is 543 while the status bar shows (40 + 503, 84 +
        // 459) and 558 once it is hidden (85 + 473, 40 + 518, 0 + 558), so hiding the status bar
        // lengthens the component by 15 at the bottom.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<QList<int>>("heights");
        const int zd = int(ProfileKind::ZD), zd2 = int(ProfileKind::ZD2),
                  zd3 = int(ProfileKind::ZD3);
        QTest::newRow("ZD main off, on")
            << zd << "MM" << QList<int>{40, 84} << QList<int>{503, 459};
        QTest::newRow("ZD status, main, custom off; status on")
            << zd << "SMCS" << QList<int>{85, 40, 0, 0} << QList<int>{473, 518, 558, 543};
        QTest::newRow("ZD custom off, main off, on")
            << zd << "CMM" << QList<int>{40, 0, 40} << QList<int>{503, 543, 503};
        QTest::newRow("ZD main off, custom off, on")
            << zd << "MCC" << QList<int>{40, 0, 40} << QList<int>{503, 543, 503};
        QTest::newRow("ZD custom off, on")
            << zd << "CC" << QList<int>{40, 84} << QList<int>{503, 459};
        QTest::newRow("ZD2 main off, on, status off")
            << zd2 << "MMS" << QList<int>{41, 78, 78} << QList<int>{379, 340, 358};
        QTest::newRow("ZD2 status off, custom off, main off")
            << zd2 << "SCM" << QList<int>{82, 41, 0} << QList<int>{357, 397, 443};
        QTest::newRow("ZD3 main off, custom off, main on")
            << zd3 << "MCM" << QList<int>{40, 0, 40} << QList<int>{669, 710, 669};
        QTest::newRow("ZD3 status off, on")
            << zd3 << "SS" << QList<int>{84, 84} << QList<int>{640, 625};
    }

    void toggles() {
        QFETCH(int, kind);
        QFETCH(QString, steps);
        QFETCH(QList<int>, tops);
        QFETCH(QList<int>, heights);
        // Taking the width from the set-up geometry makes every check also prove that toggles
        // never change the component's width.
        BrowserWindow* window = open(ProfileKind(kind));
        const int width = window->profile().componentAfterSetUp.width();
        for (int i = 0; i < steps.size(); ++i) {
            // Any letter other than M or C maps to StatusBar.
            const char* item = steps[i] == 'M' ? "Main" : steps[i] == 'C' ? "Custom" : "StatusBar";
            // Triggering the checkable action flips it; the comparison follows with no wait, so
            // the layout must update synchronously.
            child<QAction>(window, item)->trigger();
            QCOMPARE(componentGeometry(window), QRect(0, tops[i], width, heights[i]));
        }
        // After the steps, the layout's checked flags must agree with the menu action and with the
        // widgets of each row: navigation button and quick links for Main, the custom row and its
        // background for Custom, the status bar and Picture1 for StatusBar.
        const ToolbarLayout& layout = window->toolbarLayout();
        QCOMPARE(child<QAction>(window, "Main")->isChecked(), layout.mainChecked());
        QCOMPARE(!child<QToolButton>(window, "Command10")->isHidden(), layout.mainChecked());
        QCOMPARE(!child<QComboBox>(window, "Combo1")->isHidden(), layout.mainChecked());
        QCOMPARE(window->customToolbar().rowVisible(), layout.customChecked());
        QCOMPARE(!child<QWidget>(window, "CustomToolBarBack")->isHidden(), layout.customChecked());
        QCOMPARE(!child<QStatusBar>(window, "StatusBar1")->isHidden(), layout.statusBarChecked());
        QCOMPARE(!child<QWidget>(window, "Picture1")->isHidden(), layout.statusBarChecked());
        // The custom buttons and their background share one top, which the layout reports whatever
        // the toggles did.
        QCOMPARE(window->customToolbar().buttons().first()->y(), layout.customTop());
        QCOMPARE(child<QWidget>(window, "CustomToolBarBack")->y(), layout.customTop());
    }

    // A toggle with the focus in one of the two boxes: the boxes end as the toolbar state
    // and the focus where it ends say, whatever the focus did on the way.
    void toggleWithTheFocusInABox_data() {
        // Rows give the box that holds the focus before the toggles and the toggle letters, read
        // as in toggles_data.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("steps");
        const int zd = int(ProfileKind::ZD), zd2 = int(ProfileKind::ZD2),
                  zd3 = int(ProfileKind::ZD3);
        QTest::newRow("ZD address box, main off") << zd << "cboAddress"
                                                  << "M";
        QTest::newRow("ZD address box, main off, on") << zd << "cboAddress"
                                                      << "MM";
        QTest::newRow("ZD address box, custom off") << zd << "cboAddress"
                                                    << "C";
        QTest::newRow("ZD address box, status bar off") << zd << "cboAddress"
                                                        << "S";
        QTest::newRow("ZD2 address box, main off") << zd2 << "cboAddress"
                                                   << "M";
        QTest::newRow("ZD3 address box, main off") << zd3 << "cboAddress"
                                                   << "M";
        QTest::newRow("ZD quick links, main off") << zd << "Combo1"
                                                  << "M";
        QTest::newRow("ZD2 quick links, main off, on") << zd2 << "Combo1"
                                                       << "MM";
        QTest::newRow("ZD quick links, status bar off") << zd << "Combo1"
                                                        << "S";
    }

    void toggleWithTheFocusInABox() {
        QFETCH(int, kind);
        QFETCH(QString, box);
        QFETCH(QString, steps);
        BrowserWindow* window = open(ProfileKind(kind));
        auto* address = child<QComboBox>(window, "cboAddress");
        auto* quickLinks = child<QComboBox>(window, "Combo1");
        // Focus only reaches a widget in the active window, so activation and then focus are
        // awaited with QTRY before any toggle.
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        window->findChild<QComboBox*>(box)->setFocus();
        QTRY_VERIFY(window->findChild<QComboBox*>(box)->hasFocus());
        // Steps follow each other with no wait, so focus changes caused by one toggle may still be
        // pending at the next.
        for (const QChar step : steps) {
            child<QAction>(window, step == 'M'   ? "Main"
                                   : step == 'C' ? "Custom"
                                                 : "StatusBar")
                ->trigger();
        }

        const LayoutProfile& profile = window->profile();
        // Expectations are derived from the end state instead of listed per row: they depend only
        // on whether Main ends checked and which box ends focused.
        const bool mainShown = window->toolbarLayout().mainChecked();
        const bool addressFocused = address->hasFocus();
        // Quick links count as widened only when they hold the focus and the profile gives them a
        // focused width different from their rest width; otherwise the address box stays visible
        // beside them.
        const bool quickLinksWide =
            quickLinks->hasFocus() && profile.quickLinksFocused.width != profile.quickLinks.width;
        // A single Main-off step must hide both boxes wherever the focus was.
        if (steps == QLatin1String("M")) QVERIFY(quickLinks->isHidden() && address->isHidden());
        // Worked case: Main on with the address box focused gives false for the quick links, since
        // the widened address box covers them; with Main off both sides are false.
        QCOMPARE(!quickLinks->isHidden(), mainShown && !addressFocused);
        QCOMPARE(!address->isHidden(), mainShown && !quickLinksWide);
        // Widths follow the focus only: a focused box takes its focused width, an unfocused one
        // its rest width from the profile.
        QCOMPARE(address->width(),
                 addressFocused ? profile.addressFocusedWidth : profile.address.width);
        QCOMPARE(quickLinks->width(),
                 quickLinksWide ? profile.quickLinksFocused.width : profile.quickLinks.width);
        // The navigation buttons follow Main regardless of focus.
        QCOMPARE(!child<QToolButton>(window, "Command10")->isHidden(), mainShown);
    }

    void addressBoxStaysHiddenWhenTypingIsForbidden() {
        m_env->settings->write(kManualBrowsing, kAllowed, QStringLiteral("1"));
        BrowserWindow* window = open();
        // Main off then on again: showing the toolbar must not bring the address box back.
        child<QAction>(window, "Main")->trigger();
        child<QAction>(window, "Main")->trigger();
        QVERIFY(child<QComboBox>(window, "cboAddress")->isHidden());
        QVERIFY(!child<QComboBox>(window, "Combo1")->isHidden());
        // Focus events go straight to the quick links without activating the window; elsewhere a
        // FocusOut restores the address box, but under this setting it must stay hidden.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(child<QComboBox>(window, "Combo1"), &in);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(child<QComboBox>(window, "Combo1"), &out);
        QVERIFY(child<QComboBox>(window, "cboAddress")->isHidden());
    }

    // Only the animation timer's state at set-up differs between kinds; ZD opens with it stopped.
    void timersAtSetUp_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("animating");
        QTest::newRow("ZD") << int(ProfileKind::ZD) << false;
        QTest::newRow("ZD2") << int(ProfileKind::ZD2) << true;
        QTest::newRow("ZD3") << int(ProfileKind::ZD3) << true;
    }

    void timersAtSetUp() {
        QFETCH(int, kind);
        QFETCH(bool, animating);
        BrowserWindow* window = open(ProfileKind(kind));
        // Timer1 ticks every 500 ms and runs from set-up in every kind; Timer2 ticks every 100 ms.
        QCOMPARE(child<QTimer>(window, "Timer1")->interval(), 500);
        QVERIFY(child<QTimer>(window, "Timer1")->isActive());
        QCOMPARE(child<QTimer>(window, "Timer2")->interval(), 100);
        QCOMPARE(child<QTimer>(window, "Timer2")->isActive(), animating);
        // The busy watch stops the animation of an idle component within one tick.
        QTRY_VERIFY_WITH_TIMEOUT(!child<QTimer>(window, "Timer2")->isActive(), 2000);
    }

    void busyWatchAndStop() {
        BrowserWindow* window = open();
        // The window sees the busy flag only through its busy watch, hence waits of up to 3000 ms
        // rather than immediate checks.
        fake(window)->busy = true;
        QTRY_VERIFY_WITH_TIMEOUT(window->statusArea().indicator().leftToRightVisible(), 3000);
        auto* picture3 = child<QWidget>(window, "Picture3");
        QVERIFY(!picture3->isHidden());
        // Picture3's x is the indicator position divided by 15, so a leftToRight of 1500 would put
        // it at x = 100.
        QCOMPARE(picture3->x(), window->statusArea().indicator().leftToRight() / 15);
        QCOMPARE(picture3->size(), QSize(43, 12));
        // Stop must act at once: right after the click the timer is stopped, both indicators
        // hidden, the position back at kLeftStart and Stop the only recorded call.
        child<QToolButton>(window, "Command15")->click();
        QVERIFY(!child<QTimer>(window, "Timer2")->isActive());
        const BusyIndicator& indicator = window->statusArea().indicator();
        QVERIFY(!indicator.leftToRightVisible() && !indicator.rightToLeftVisible());
        QCOMPARE(indicator.leftToRight(), BusyIndicator::kLeftStart);
        QCOMPARE(fake(window)->calls, QStringList{"Stop"});
        QVERIFY(picture3->isHidden() && child<QWidget>(window, "Picture4")->isHidden());
        // A later busy period starts again from the start positions.
        QTRY_VERIFY_WITH_TIMEOUT(child<QTimer>(window, "Timer2")->isActive(), 3000);
        // Once the fake goes idle the watch stops Timer2 again and the position read afterwards is
        // still kLeftStart.
        fake(window)->busy = false;
        QTRY_VERIFY_WITH_TIMEOUT(!child<QTimer>(window, "Timer2")->isActive(), 3000);
        QCOMPARE(indicator.leftToRight(), BusyIndicator::kLeftStart);
    }

    void statusPanels() {
        // Fixed ZD2 status bar geometry: top 425, height 18, with Picture1 148 pixels wide.
        BrowserWindow* window = open(ProfileKind::ZD2);
        auto* bar = child<QStatusBar>(window, "StatusBar1");
        QCOMPARE(bar->geometry().top(), 425);
        QCOMPARE(bar->height(), 18);
        QCOMPARE(child<QWidget>(window, "Picture1")->width(), 148);
        QVERIFY(child<QLabel>(window, "DatePanel")->toolTip().startsWith("The Current Time is: "));
        // Set-up time and date are compared with constants, so these checks pass only when the
        // window's time source is fixed.
        QCOMPARE(window->statusArea().setUpTime(), QTime(9, 26, 53));
        QCOMPARE(child<QLabel>(window, "NumLockPanel")->toolTip(),
                 QStringLiteral("Num Lock Status"));
        QCOMPARE(child<QLabel>(window, "CapsLockPanel")->toolTip(),
                 QStringLiteral("Cap Lock Status"));
        QCOMPARE(child<QLabel>(window, "ScrollLockPanel")->toolTip(),
                 QStringLiteral("Scroll Lock Status"));
        QCOMPARE(child<QLabel>(window, "InsertPanel")->toolTip(), QStringLiteral("Insert Status"));
        // The expected text is built with the current locale's short format, so the check holds in
        // any locale.
        QCOMPARE(child<QLabel>(window, "DatePanel")->text(),
                 QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat));
        // Without an X server there is no lock-key source: unknown, not a guess.
        QCOMPARE(child<QLabel>(window, "CapsLockPanel")->text(), QStringLiteral("CAPS ?"));
        // An unknown lock state also leaves the panel disabled.
        QVERIFY(!child<QLabel>(window, "CapsLockPanel")->isEnabled());

        // INS starts disabled; each Insert press in the address box toggles it, so two presses end
        // where they began.
        auto* insert = child<QLabel>(window, "InsertPanel");
        QCOMPARE(insert->text(), QStringLiteral("INS"));
        QVERIFY(!insert->isEnabled());
        auto* address = child<QComboBox>(window, "cboAddress");
        // keyClick needs the address box to hold the focus, which needs the active window; QTRY
        // waits until Qt reports it.
        window->activateWindow();
        address->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), address);
        // Focus in the address box widens it over the quick links.
        QCOMPARE(address->width(), 288);
        QTest::keyClick(address, Qt::Key_Insert);
        QVERIFY(insert->isEnabled());
        QTest::keyClick(address, Qt::Key_Insert);
        QVERIFY(!insert->isEnabled());
    }

    // visible lists the button indices expected shown; withToolTip is how many leading buttons
    // carry their stored name as tooltip. ZD expects indices 0 to 18 shown, ZD2 expects 0 to 13 by
    // default and also 14 and 15 once sixteen slots are stored.
    void loadToolBar_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("withToolTip");
        QTest::addColumn<QList<int>>("visible");
        QList<int> all19, first14;
        for (int i = 0; i < 19; ++i) all19 << i;
        for (int i = 0; i < 14; ++i) first14 << i;
        QTest::newRow("empty store, ZD") << int(ProfileKind::ZD) << QStringList{} << 0 << all19;
        QTest::newRow("empty store, ZD2") << int(ProfileKind::ZD2) << QStringList{} << 0 << first14;
        // The empty name at slot 3 ends the tooltips: slots 0 to 2 show theirs, and slot 4's "e"
        // is not shown although it was written.
        QTest::newRow("gap at slot 3")
            << int(ProfileKind::ZD) << QStringList{"a", "b", "c", "", "e"} << 3 << all19;
        QStringList twentyFour;
        for (int i = 0; i < 24; ++i) twentyFour << QStringLiteral("tool %1").arg(i);
        // Twenty-four slots are stored but only the first 19 names appear.
        QTest::newRow("24 slots in ZD") << int(ProfileKind::ZD) << twentyFour << 19 << all19;
        QTest::newRow("16 slots in ZD2") << int(ProfileKind::ZD2) << twentyFour.mid(0, 16) << 16
                                         << (first14 + QList<int>{14, 15});
    }

    void loadToolBar() {
        QFETCH(int, kind);
        QFETCH(QStringList, names);
        QFETCH(int, withToolTip);
        QFETCH(QList<int>, visible);
        // Every slot gets the same command; only the names matter here.
        for (int slot = 0; slot < names.size(); ++slot)
            setSlot(slot, names[slot], QStringLiteral("calc"));
        BrowserWindow* window = open(ProfileKind(kind));
        const QList<QToolButton*>& buttons = window->customToolbar().buttons();
        // The button count is fixed by the profile, not by how many slots are stored.
        QCOMPARE(buttons.size(), window->profile().customButtonSlots);
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(!buttons[i]->isHidden(), visible.contains(i));
            // names[i] is read only for i below withToolTip, and every row keeps withToolTip
            // within its names, so an empty store never indexes the list.
            QCOMPARE(buttons[i]->toolTip(), i < withToolTip ? names[i] : QString());
        }
        // Checked only when ZD2 shows slot 14, which is the sixteen-slot row.
        if (window->profile().kind == ProfileKind::ZD2 && visible.contains(14)) {
            QCOMPARE(buttons[14]->pos(), QPoint(72, 336));
        }
    }

    void customButtonPicturesAndClicks() {
        // Pictures are written to disk so the window loads real BMP and ICO files through Qt's
        // image plugins; slot 2 points at a file that is never created.
        QPixmap picture(32, 32);
        picture.fill(Qt::darkGreen);
        const QString bmp = m_env->appPath() + QStringLiteral("/calc.bmp");
        const QString ico = m_env->appPath() + QStringLiteral("/web.ico");
        QVERIFY(picture.save(bmp, "BMP"));
        QVERIFY(picture.save(ico, "ICO"));
        setSlot(0, QStringLiteral("Calculator"), QStringLiteral("calc"), bmp);
        setSlot(1, QStringLiteral("School"), QStringLiteral("http://School.example/"), ico);
        setSlot(2, QStringLiteral("Missing picture"), QStringLiteral("www.library.example"),
                m_env->appPath() + QStringLiteral("/missing.ico"));
        BrowserWindow* window = open();
        const QList<QToolButton*>& buttons = window->customToolbar().buttons();
        QVERIFY(!buttons[0]->icon().isNull());
        QVERIFY(!buttons[1]->icon().isNull());
        // A missing picture leaves the button without an icon but still with its name as tooltip.
        QVERIFY(buttons[2]->icon().isNull());
        QCOMPARE(buttons[2]->toolTip(), QStringLiteral("Missing picture"));
        // Slot 3 was never written, so its click must do nothing; slot 0's command goes to the
        // launcher, while the address in slot 1 and the host name in slot 2 become navigations.
        for (int i : {0, 1, 2, 3}) buttons[i]->click();
        QCOMPARE(m_env->launcher.launched, QStringList{"calc"});
        QCOMPARE(fake(window)->calls,
                 (QStringList{"Navigate http://School.example/", "Navigate www.library.example"}));
    }

    // What the toolbar editor stores is what a window created afterwards shows and runs.
    void buttonsFromTheEditorReachANewWindow() {
        // The count is written before the editor is constructed over the same settings the window
        // will read later.
        QPixmap picture(32, 32);
        picture.fill(Qt::darkBlue);
        const QString ico = m_env->appPath() + QStringLiteral("/school.ico");
        QVERIFY(picture.save(ico, "ICO"));
        m_env->settings->write(kButtonCount, kAmount, QStringLiteral("19"));
        ToolbarEntry editor(*m_env->settings);
        // Adds one button as a user would: new entry, name confirmed with Enter, picture, command
        // line, then add; each step is expected to return an empty string, and checking each one
        // points a failure at its step.
        auto enter = [&editor](const QString& name, const QString& file, const QString& command) {
            QVERIFY(editor.addNew().isEmpty());
            editor.setText(ToolbarEntry::Field::Name, name);
            editor.key(ToolbarEntry::Field::Name, ToolbarEntry::Key::Enter);
            QVERIFY(editor.searchPicture(file).isEmpty());
            QVERIFY(editor.searchCommandLine(command).isEmpty());
            QVERIFY(editor.addToToolBar().isEmpty());
        };
        enter(QStringLiteral("Gone"), ico, QStringLiteral("calc"));
        enter(QStringLiteral("School"), ico, QStringLiteral("http://School.example/"));
        // Selecting row 0 and deleting removes Gone, so School moves to the first button and the
        // second is left without a name.
        editor.listClick(0);
        QVERIFY(editor.deleteSelected().isEmpty());

        BrowserWindow* window = open();
        const QList<QToolButton*>& buttons = window->customToolbar().buttons();
        QCOMPARE(buttons[0]->toolTip(), QStringLiteral("School"));
        QVERIFY(!buttons[0]->icon().isNull());
        QCOMPARE(buttons[1]->toolTip(), QString());
        // The click shows the stored command line survived the editor and becomes a navigation in
        // the new window.
        buttons[0]->click();
        QCOMPARE(fake(window)->calls, QStringList{"Navigate http://School.example/"});
    }

    void quickLinks() {
        // Links are added before open() so the list loads all three; the name Library is used
        // twice.
        LinksDatabase db(databaseFile());
        QVERIFY(db.addLink(QStringLiteral("Library"), QStringLiteral("http://first.example/"))
                    .isEmpty());
        QVERIFY(
            db.addLink(QStringLiteral("Games"), QStringLiteral("http://games.example/")).isEmpty());
        QVERIFY(db.addLink(QStringLiteral("Library"), QStringLiteral("http://second.example/"))
                    .isEmpty());
        BrowserWindow* window = open();
        auto* list = child<QComboBox>(window, "Combo1");
        // Duplicate names are kept: three items, with Games at index 1.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(1), QStringLiteral("Games"));
        QCOMPARE(list->currentText(), QStringLiteral("Quick Links"));
        QCOMPARE(list->toolTip(), QStringLiteral("Quick Links"));
        // Emitting activated directly stands in for a user pick; index 2, a Library item, is
        // expected to navigate to the first Library address.
        emit list->activated(2);
        emit list->activated(1);
        QCOMPARE(fake(window)->calls,
                 (QStringList{"Navigate http://first.example/", "Navigate http://games.example/"}));

        // The list is not reloaded after Games is removed, so its item stays and activating it
        // finds no record: the database error appears as a message and no navigation is added.
        QVERIFY(db.remove(LinksDatabase::Table::Links, QStringLiteral("Games")).isEmpty());
        emit list->activated(1);
        QCOMPARE(m_env->dialogs.messages, QStringList{LinksDatabase::noCurrentRecordError()});
        QCOMPARE(fake(window)->calls.size(), 2);
    }

    void emptyQuickLinks() {
        // With no links added the list stays empty, still shows its placeholder, and opening
        // raises no message.
        BrowserWindow* window = open();
        auto* list = child<QComboBox>(window, "Combo1");
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->currentText(), QStringLiteral("Quick Links"));
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void quickLinksFocusExchange_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRect>("focused");
        QTest::addColumn<bool>("addressHidden");
        // Focused geometry per profile; only ZD3 keeps the address box shown while the quick links
        // hold the focus.
        QTest::newRow("ZD") << int(ProfileKind::ZD) << QRect(168, 8, 409, 21) << true;
        QTest::newRow("ZD2") << int(ProfileKind::ZD2) << QRect(152, 10, 289, 21) << true;
        QTest::newRow("ZD3") << int(ProfileKind::ZD3) << QRect(536, 10, 265, 21) << false;
    }

    void quickLinksFocusExchange() {
        QFETCH(int, kind);
        QFETCH(QRect, focused);
        QFETCH(bool, addressHidden);
        BrowserWindow* window = open(ProfileKind(kind));
        auto* list = child<QComboBox>(window, "Combo1");
        // Rest geometry is captured before the FocusIn and must return exactly after the FocusOut.
        const QRect rest = list->geometry();
        // Events are sent directly, so no window activation is needed.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(list, &in);
        QCOMPARE(list->geometry(), focused);
        QCOMPARE(child<QComboBox>(window, "cboAddress")->isHidden(), addressHidden);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(list, &out);
        QCOMPARE(list->geometry(), rest);
        QVERIFY(!child<QComboBox>(window, "cboAddress")->isHidden());
    }

    // A null content leaves the chosen file missing, so that it cannot be read.
    void openBookMark_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("messages");
        // Internet shortcut text with CRLF line ends; its URL line gives the address the ZD row
        // expects.
        const QByteArray school("[InternetShortcut]\r\nURL=http://school.example/\r\n");
        const QStringList navigates{"Navigate http://school.example/"};
        QTest::newRow("ZD") << int(ProfileKind::ZD) << school << navigates << 0;
        // An unreadable file gives one message under ZD but none under ZD2 or ZD3.
        QTest::newRow("ZD unreadable")
            << int(ProfileKind::ZD) << QByteArray() << QStringList{} << 1;
        QTest::newRow("ZD2 unreadable")
            << int(ProfileKind::ZD2) << QByteArray() << QStringList{} << 0;
        QTest::newRow("ZD3 unreadable")
            << int(ProfileKind::ZD3) << QByteArray() << QStringList{} << 0;
        // The engine has no failure to tell of an address that is not there.
        QTest::newRow("ZD no address")
            << int(ProfileKind::ZD) << QByteArray("[InternetShortcut]\r\nURL=\r\n") << QStringList{}
            << 0;
    }

    void openBookMark() {
        QFETCH(int, kind);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, calls);
        QFETCH(int, messages);
        BrowserWindow* window = open(ProfileKind(kind));
        // The Favorites folder lies under the text of the WINDIR line edit; it is created so the
        // dialog has a directory to open in.
        const QString favorites =
            child<QLineEdit>(window, "WINDIR")->text() + QStringLiteral("/Favorites");
        QVERIFY(QDir().mkpath(favorites));
        const QString file = favorites + QStringLiteral("/School.url");
        if (!content.isNull()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        // Two triggers take the two queued names in order: the file, then an empty string, which
        // must do nothing; both dialogs open in Favorites.
        m_env->dialogs.files << file << QString();
        child<QAction>(window, "LoadBookMark")->trigger();
        child<QAction>(window, "LoadBookMark")->trigger();
        QCOMPARE(m_env->dialogs.directories, (QStringList{favorites, favorites}));
        // Only the first filter is compared.
        QCOMPARE(m_env->dialogs.filters.first(), QStringLiteral("Book Marks(*.url)|*.url"));
        QCOMPARE(fake(window)->calls, calls);
        QCOMPARE(m_env->dialogs.messages.size(), messages);
    }

    void addBookMarkIsReadBackByOpen() {
        BrowserWindow* window = open();
        // With no location set, adding is refused with a message.
        child<QAction>(window, "AddBookMark")->trigger();
        QCOMPARE(m_env->dialogs.messages, QStringList{"There is no page to add as a book mark."});

        // The address has a query and the title holds ':' and '/', and '/' cannot appear in a file
        // name as it stands; existingFile must still find the saved file from the same title and
        // address.
        fake(window)->location = QStringLiteral("http://school.example/maths?unit=3");
        fake(window)->title = QStringLiteral("Maths: Unit 3/4");
        child<QAction>(window, "AddBookMark")->trigger();
        const QString folder =
            child<QLineEdit>(window, "WINDIR")->text() + QStringLiteral("/Favorites");
        const QString saved =
            BookmarkFile::existingFile(folder, fake(window)->title, fake(window)->location);
        QVERIFY(!saved.isEmpty());
        // A first save under a title asks nothing.
        QCOMPARE(m_env->dialogs.questions.size(), 0);

        // The same title again: asked first; No keeps the file as it was.
        fake(window)->location = QStringLiteral("http://other.example/");
        // The same title maps to the same file, so each further add asks first; answers are used
        // in order, No for this trigger and Yes for the next.
        m_env->dialogs.answers << DialogService::Answer::No << DialogService::Answer::Yes;
        child<QAction>(window, "AddBookMark")->trigger();
        QCOMPARE(BookmarkFile::read(saved).address,
                 QStringLiteral("http://school.example/maths?unit=3"));
        // Yes overwrites the file with the new address, which loading then navigates to.
        child<QAction>(window, "AddBookMark")->trigger();
        QCOMPARE(m_env->dialogs.questions.size(), 2);

        m_env->dialogs.files << saved;
        child<QAction>(window, "LoadBookMark")->trigger();
        // The load's navigation is the fake's only call, so adding bookmarks made no call on the
        // component.
        QCOMPARE(fake(window)->calls, QStringList{"Navigate http://other.example/"});
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test, with init before
// and cleanup after each; the moc include is needed because the Q_OBJECT class is declared in this
// source file.
QTEST_MAIN(TestToolbars)
#include "tst_toolbars.moc"
