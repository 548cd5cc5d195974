/*
 * Tests FrameWindow in a temporary TestEnvironment. They cover the start-up path through load:
 * database presence, compaction, schema upgrade, caption and icon. They also cover which browser
 * layout the work-area height picks and the menu bar shared with the active browser window,
 * including keyboard access to the Wizard command. The rest check window arrangements in the MDI
 * area, the cascade arithmetic of WindowTiling, and which files closing removes. init gives each
 * test a fresh environment and cleanup releases it. makeFrame builds the frame on a fake web
 * component for a chosen work-area height. A test creates Links.mdb itself when it needs one.
 */
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

#include "DatabaseFixture.h"
#include "FakeWebComponent.h"
#include "FrameFixture.h"
#include "TestEnvironment.h"
#include "app/FrameWindow.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "app/WindowTiling.h"
#include "browser/BrowserWindow.h"
#include "central/CentralOutbox.h"
#include "state/FixedAddresses.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

using namespace SettingsKeys;

class TestFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;

    // The default height of 600 falls in the ZD range shown by the layout test below, so a frame
    // made without an argument opens ZD windows.
    std::unique_ptr<FrameWindow> makeFrame(int workAreaPixels = 600) {
        return frameOn(m_env->context(FakeWebComponent::factory()), workAreaPixels);
    }
    // Files of the application folder, where the frame looks for the database and lock files.
    QString appFile(const QString& name) const {
        return m_env->appPath() + QLatin1Char('/') + name;
    }
    void createDatabase() {
        QVERIFY(LinksDatabase::createEmpty(appFile(QStringLiteral("Links.mdb"))).isEmpty());
    }
    // The object names of the MDI sub-window widgets in sub-window list order; the name is the
    // layout kind, such as "ZD".
    static QStringList windowKinds(const FrameWindow& frame) {
        QStringList kinds;
        for (QMdiSubWindow* sub : frame.mdiArea()->subWindowList())
            kinds << sub->widget()->objectName();
        return kinds;
    }

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void splash() {
        // Compared as a 64-bit product, 5000000.
        QCOMPARE(Startup::splashPause(), 2500LL * 2000LL);
        SplashWindow splash;
        QCOMPARE(splash.objectName(), QStringLiteral("frmSplash"));
        auto* version = splash.findChild<QLabel*>(QStringLiteral("lblVersion"));
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral("Version 3.0.0"));
    }

    // Without a database, load and each later newBrowser show the same message, open nothing and
    // leave no crush.mdb.
    void missingDatabaseOpensNoWindowAndSaysSoEachTime() {
        auto frame = makeFrame();
        frame->load();
        QVERIFY(frame->dataBaseMissing());
        QCOMPARE(windowCount(*frame), 0);
        const QString expected = FrameWindow::databaseMissingMessage(m_env->appPath());
        QCOMPARE(m_env->dialogs.messages, QStringList{expected});
        QCOMPARE(
            expected,
            QStringLiteral("The database file \"LINKS.MDB\" is missing from the ") +
                m_env->appPath() +
                QStringLiteral(" subdirectory.  Locate this file and place in this directory.  "
                               "If the file is unavailable, visit \"") +
                FixedAddresses::databaseDownload() +
                QStringLiteral("\" and download the file.  This program will not operate "
                               "correctly without the file."));
        // A second attempt repeats the message, so the recorded list now holds it twice.
        frame->newBrowser();
        QCOMPARE(m_env->dialogs.messages, (QStringList{expected, expected}));
        QCOMPARE(windowCount(*frame), 0);
        QVERIFY(!QFile::exists(appFile(QStringLiteral("crush.mdb"))));
    }

    void presentDatabaseIsCompactedAndOneWindowOpens() {
        createDatabase();
        LinksDatabase db(appFile(QStringLiteral("Links.mdb")));
        QVERIFY(db.addLink(QStringLiteral("Library"), QStringLiteral("http://library.example/"))
                    .isEmpty());
        QVERIFY(db.appendVisit(QStringLiteral("http://a.example/")).isEmpty());
        // Visits that the log held once and lost again leave free pages worth reclaiming.
        for (int i = 0; i < 200; ++i) {
            QVERIFY(db.appendVisit(QStringLiteral("http://gone.example/%1").arg(i).repeated(20))
                        .isEmpty());
        }
        QVERIFY(db.clearLog().isEmpty());
        // Delivered to the central log, they left its queue too.
        const CentralOutbox queue(m_env->paths().database());
        qint64 nextSeq = 1;
        // Claims up to 1000 queued rows under the name "lab". nextSeq starts at 1 and is passed by
        // reference; marking the last claimed id delivered then empties the queue.
        const auto delivered = queue.claim(1000, QStringLiteral("lab"), nextSeq);
        QVERIFY(delivered.ok() && !delivered.value.isEmpty());
        QVERIFY(queue.markDelivered(delivered.value.last().id).isEmpty());
        // One live visit is added after the clearing, so the count of 1 after load shows
        // compaction keeps current rows.
        QVERIFY(db.appendVisit(QStringLiteral("http://a.example/")).isEmpty());
        const qint64 sizeBefore = QFileInfo(appFile(QStringLiteral("Links.mdb"))).size();
        auto frame = makeFrame();
        frame->load();
        // The file must shrink to under a quarter of its size before load, which only reclaiming
        // the free pages can do.
        QVERIFY(QFileInfo(appFile(QStringLiteral("Links.mdb"))).size() < sizeBefore / 4);
        QVERIFY(!frame->dataBaseMissing());
        QVERIFY(m_env->dialogs.messages.isEmpty());
        // The default 600-pixel work area opens exactly one ZD window.
        QCOMPARE(windowKinds(*frame), QStringList{QStringLiteral("ZD")});
        QVERIFY(!QFile::exists(appFile(QStringLiteral("crush.mdb"))));
        QCOMPARE(db.listInKeyOrder(LinksDatabase::Table::Links).value,
                 QStringList{QStringLiteral("Library")});
        QCOMPARE(db.count(LinksDatabase::Table::Visited).value, 1);
    }

    // An older database lacks the VisitedAt and Host columns; load must add them, and the existing
    // rows must keep their order.
    void olderLogGainsItsTimeColumnsAtStartUp() {
        const QString file = appFile(QStringLiteral("Links.mdb"));
        QVERIFY(TestDatabase::makeOlderDatabase(file, {"http://a.example/", "http://b.example/"}));
        auto frame = makeFrame();
        frame->load();
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(TestDatabase::columns(file, "Visited"),
                 QStringList({"ID INTEGER", "Visited TEXT", "VisitedAt INTEGER", "Host TEXT"}));
        QCOMPARE(LinksDatabase(file).listInKeyOrder(LinksDatabase::Table::Visited).value,
                 QStringList({"http://a.example/", "http://b.example/"}));
    }

    // The file is named in lower case; load must still find it and open one window.
    void databaseNameMatchesWithoutRegardToCase() {
        QVERIFY(LinksDatabase::createEmpty(appFile(QStringLiteral("links.mdb"))).isEmpty());
        auto frame = makeFrame();
        frame->load();
        QVERIFY(!frame->dataBaseMissing());
        QCOMPARE(windowCount(*frame), 1);
    }

    // The boundaries: 480 and below give ZD2, 481 to 767 give ZD, 768 and above give ZD3.
    void layoutFollowsWorkAreaHeight_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("kind");
        QTest::newRow("479") << 479 << "ZD2";
        QTest::newRow("480") << 480 << "ZD2";
        QTest::newRow("481") << 481 << "ZD";
        QTest::newRow("767") << 767 << "ZD";
        QTest::newRow("768") << 768 << "ZD3";
        QTest::newRow("1024") << 1024 << "ZD3";
    }

    void layoutFollowsWorkAreaHeight() {
        QFETCH(int, pixels);
        QFETCH(QString, kind);
        createDatabase();
        auto frame = makeFrame(pixels);
        frame->load();
        // newBrowser opens a second window of the same kind as the one load opened.
        frame->newBrowser();
        QCOMPARE(windowKinds(*frame), (QStringList{kind, kind}));
        // The profile picked from the height multiplied by 15 must carry the same name; 768
        // becomes 11520 and gives ZD3.
        QCOMPARE(
            QLatin1String(LayoutProfile::of(LayoutProfile::forWorkAreaHeight(pixels * 15)).name),
            kind);
    }

    // The caption and icon come from a prepared store, which the first start keeps.
    void captionAndIconBeforeFirstStart() {
        // Caption and icon are written before the first start. After load the caption is
        // unchanged, the icon is set and the first-start flag reads "1".
        createDatabase();
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        const QString icon = appFile(QStringLiteral("school.png"));
        QVERIFY(picture.save(icon));
        m_env->settings->write(kCompanyInfo, kFirstKey, QStringLiteral("Greenfield  School"));
        m_env->settings->write(kIcon, kFirstKey, icon);
        auto frame = makeFrame();
        frame->load();
        QCOMPARE(frame->windowTitle(), QStringLiteral("Greenfield  School"));
        QVERIFY(!frame->windowIcon().isNull());
        QCOMPARE(m_env->settings->read(kCompanyInfo, kFirstKey),
                 QStringLiteral("Greenfield  School"));
        QCOMPARE(m_env->settings->read(kInstall, kFirstStartDone), QStringLiteral("1"));
    }

    void emptyOrUnloadableIconAndCaption() {
        createDatabase();
        // The first start runs here so that the load below starts from its defaults.
        SettingsKeys::runFirstStartIfNeeded(*m_env->settings);
        auto frame = makeFrame();
        const QString defaultCaption = frame->windowTitle();
        frame->load();
        // With first-start defaults the frame keeps the caption it had before load and has no
        // icon.
        QCOMPARE(frame->windowTitle(), defaultCaption);
        QVERIFY(frame->windowIcon().isNull());

        // An icon path that cannot be loaded must leave an icon set beforehand in place rather
        // than clearing it.
        m_env->settings->write(kIcon, kFirstKey, appFile(QStringLiteral("missing.ico")));
        auto second = makeFrame();
        QPixmap builtIn(16, 16);
        builtIn.fill(Qt::blue);
        second->setWindowIcon(QIcon(builtIn));
        second->load();
        QVERIFY(!second->windowIcon().isNull());
    }

    // The active browser window's menus stand in the frame's menu bar, as in any
    // multiple-document program; with no window open, the frame's own command is back.
    void activeWindowMenusInTheFrame() {
        createDatabase();
        auto frame = makeFrame();
        frame->load();
        frame->show();
        // Activation happens after show through the event loop, so the test waits for it.
        QTRY_VERIFY(frame->mdiArea()->activeSubWindow());
        QStringList captions;
        for (QAction* action : frame->menuBar()->actions()) captions << action->text();
        // Eight captions with "W&izard" fifth, which is why index 4 is triggered next.
        QCOMPARE(captions, (QStringList{"&File", "&Edit", "&Info", "&Email", "W&izard",
                                        "&BookMarks", "&ToolBars", "&Window"}));
        // The bare command on the bar works from the frame's bar too.
        frame->menuBar()->actions().at(4)->trigger();
        // One wizard start was requested, with capacity "19", and the browser window stays
        // maximized after it.
        QCOMPARE(m_env->forms.capacities, QStringList{"19"});
        QVERIFY(frame->mdiArea()->activeSubWindow()->isMaximized());
        frame->mdiArea()->closeAllSubWindows();
        // The menu swap after closing is not immediate; with no window the bar falls back to a
        // single action.
        QTRY_COMPARE(frame->menuBar()->actions().size(), 1);
        QCOMPARE(frame->menuBar()->actions().first()->objectName(), QStringLiteral("NewBrowser"));
        // The frame's own command is NewBrowser, and it opens a window again.
        frame->menuBar()->actions().first()->trigger();
        QCOMPARE(windowCount(*frame), 1);
    }

    // "W&izard" stands on the bar without a drop-down; the keyboard reaches it as it reaches
    // the menus: F10 or Alt, then the arrow keys, then Enter.
    void wizardFromTheKeyboard_data() {
        // Held as int so it fits a QTest column and is cast back to Qt::Key.
        QTest::addColumn<int>("key");
        QTest::newRow("Alt") << int(Qt::Key_Alt);
        QTest::newRow("F10") << int(Qt::Key_F10);
    }

    void wizardFromTheKeyboard() {
        QFETCH(int, key);
        createDatabase();
        auto frame = makeFrame();
        frame->load();
        frame->show();
        // Keys go to the focus widget, so the test waits for both the active window and focus.
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QTRY_VERIFY(QApplication::focusWidget());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key(key));
        // Either key may activate the bar or open a popup; both are accepted.
        QTRY_VERIFY(frame->menuBar()->activeAction() || QApplication::activePopupWidget());
        // Four Right presses move from the first caption to index 4. While a popup is open it
        // takes the keys, so each press goes to whichever is active.
        for (int i = 0; i < 4; ++i) {
            QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                : frame->menuBar();
            QTest::keyClick(target, Qt::Key_Right);
        }
        // On Wizard no popup is open, because it has no drop-down.
        QTRY_COMPARE(frame->menuBar()->activeAction()->text(), QStringLiteral("W&izard"));
        QVERIFY(!QApplication::activePopupWidget());
        // Enter on the bar runs the command, recording a single "19" capacity.
        QTest::keyClick(frame->menuBar(), Qt::Key_Return);
        QCOMPARE(m_env->forms.capacities, QStringList{"19"});
    }

    // "&Info" and "W&izard" share their letter: Alt+I opens Info, and pressed again while
    // Info is open, runs the Wizard.
    void sharedMnemonicOfInfoAndWizard() {
        createDatabase();
        auto frame = makeFrame();
        frame->load();
        frame->show();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("Info"));
        QVERIFY(m_env->forms.opened.isEmpty());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(m_env->forms.opened, QStringList{"Form1"});
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Every command of a browser window inside its restored window: whole, or, in a window as
    // wide as the frame's area (the width the layouts were made for), at least most of it.
    static void verifyCommandsShow(const QMdiSubWindow* sub, int areaWidth) {
        // The sub-window's interior without its frame and title bar.
        const QRect inside = sub->contentsRect();
        // Compared with the viewport width passed in, not the frame's width.
        const bool asWideAsTheArea = sub->width() >= areaWidth;
        const auto verifyShows = [&](const QWidget* command) {
            const QRect place(command->mapTo(sub, QPoint()), command->size());
            const QRect seen = inside.intersected(place);
            if (asWideAsTheArea) {
                // A window as wide as the area must show a command's full height and at least
                // three quarters of its width; a 200-pixel command needs 150 seen.
                QVERIFY2(seen.height() == place.height() && seen.width() * 4 >= place.width() * 3,
                         qPrintable(command->objectName()));
            } else {
                // A narrower window must show the whole command.
                QVERIFY2(seen == place, qPrintable(command->objectName()));
            }
        };
        QStringList names{"cboAddress", "Combo1"};
        // Adds Command10 through Command16, seven names.
        for (int i = 10; i <= 16; ++i) names << QStringLiteral("Command%1").arg(i);
        for (const QString& name : names) {
            const auto* command = sub->widget()->findChild<QWidget*>(name);
            QVERIFY(command);
            verifyShows(command);
        }
        // Only tool buttons currently visible are checked.
        for (const auto* button : sub->widget()->findChildren<QWidget*>("ToolButton"))
            if (button->isVisible()) verifyShows(button);
    }

    // Three windows over the frame's client area: cascaded, stacked one above another, side
    // by side. The first window starts maximized and is restored first. Every command of
    // every window stays in sight or in reach of the frame's scroll bars.
    void arrangements_data() {
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<int>("profile");
        const struct {
            const char* name;
            WindowArrangement arrangement;
        } arrangements[] = {{"cascade", WindowArrangement::Cascade},
                            {"tile horizontally", WindowArrangement::TileHorizontally},
                            {"tile vertically", WindowArrangement::TileVertically}};
        for (const auto& row : arrangements) {
            // Four rows per arrangement, twelve rows in all, including ZD2 windows on a 1024x768
            // frame that are narrower than the area.
            QTest::addRow("%s at 640x480", row.name)
                << int(row.arrangement) << QSize(640, 480) << int(ProfileKind::ZD2);
            // Windows of the small layout on a large screen, narrower than the area.
            QTest::addRow("%s, small layout at 1024x768", row.name)
                << int(row.arrangement) << QSize(1024, 768) << int(ProfileKind::ZD2);
            QTest::addRow("%s at 800x600", row.name)
                << int(row.arrangement) << QSize(800, 600) << int(ProfileKind::ZD);
            QTest::addRow("%s at 1024x768", row.name)
                << int(row.arrangement) << QSize(1024, 768) << int(ProfileKind::ZD3);
        }
    }

    void arrangements() {
        QFETCH(int, arrangement);
        QFETCH(QSize, frameSize);
        QFETCH(int, profile);
        createDatabase();
        // The work area that picks the row's layout for the frame's first window too.
        const int workArea = ProfileKind(profile) == ProfileKind::ZD2  ? 480
                             : ProfileKind(profile) == ProfileKind::ZD ? 600
                                                                       : 768;
        // Heights of 480, 600 and 768 pick ZD2, ZD and ZD3, matching the boundaries of the layout
        // test.
        auto frame = makeFrame(workArea);
        frame->resize(frameSize);
        frame->load();
        frame->show();
        // With the window load opened, these two make three.
        frame->openBrowserWindow(ProfileKind(profile));
        BrowserWindow* last = frame->openBrowserWindow(ProfileKind(profile));
        const QList<QMdiSubWindow*> windows = frame->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 3);
        // The last opened window is maximized before the arrangement runs.
        QTRY_VERIFY(windows.last()->isMaximized());
        // The arrangement is triggered from the last window's own action, found by the object name
        // Cascade, Tile or TileV.
        last->findChild<QAction*>(arrangement == int(WindowArrangement::Cascade) ? "Cascade"
                                  : arrangement == int(WindowArrangement::TileHorizontally)
                                      ? "Tile"
                                      : "TileV")
            ->trigger();
        QMdiArea* mdi = frame->mdiArea();
        QList<QRect> places;
        QRect extent;
        // Each window must be restored by the arrangement; extent is the union of their
        // geometries.
        for (QMdiSubWindow* sub : windows) {
            QVERIFY(!sub->isMaximized());
            places << sub->geometry();
            extent |= sub->geometry();
        }
        // The horizontal scroll bar shows exactly when the windows reach past the area's right
        // edge.
        QTRY_COMPARE(mdi->horizontalScrollBar()->isVisible(),
                     extent.right() > mdi->contentsRect().right());
        const QRect area = mdi->viewport()->rect();
        // Guards against a degenerate area in which every check below would pass trivially.
        QVERIFY(area.width() > 300 && area.height() > 300);
        for (QMdiSubWindow* sub : windows) {
            QCOMPARE(sub->widget()->objectName(),
                     QLatin1String(LayoutProfile::of(ProfileKind(profile)).name));
            verifyCommandsShow(sub, area.width());
        }
        // What lies past the area's edges, the scroll bars reach.
        QCOMPARE(extent.topLeft(), area.topLeft());
        // Each scroll bar's range equals the overhang: a right edge at 1100 over an area ending at
        // 999 gives 101, and windows that fit give 0.
        QCOMPARE(mdi->horizontalScrollBar()->maximum(), qMax(0, extent.right() - area.right()));
        QCOMPARE(mdi->verticalScrollBar()->maximum(), qMax(0, extent.bottom() - area.bottom()));
        if (arrangement == int(WindowArrangement::Cascade)) {
            // Each window below the one before and right of it as far as the room allows,
            // all of one size, the front one last, ending at the area's bottom right corner.
            for (int i = 1; i < 3; ++i) {
                // Strictly lower each time, while the left edge may stop moving when the room
                // across runs out.
                QVERIFY(places[i].top() > places[i - 1].top());
                QVERIFY(places[i].left() >= places[i - 1].left());
                QCOMPARE(places[i].size(), places[0].size());
            }
            QCOMPARE(frame->mdiArea()->activeSubWindow(), windows.last());
            // The front window's bottom right corner lands exactly on the area's.
            QCOMPARE(places.last().bottomRight(), area.bottomRight());
            return;
        }
        // Stacked over the whole width, or side by side over the whole height, without gaps
        // or overlaps.
        const bool stacked = arrangement == int(WindowArrangement::TileHorizontally);
        for (int i = 0; i < 3; ++i) {
            // Stacked windows span the full width, side-by-side windows the full height.
            QCOMPARE(stacked ? places[i].width() : places[i].height(),
                     stacked ? area.width() : area.height());
            if (i > 0) {
                // QRect's bottom() and right() are the last pixel, so adding 1 means the next
                // window starts at the very next pixel, with no gap or overlap.
                QCOMPARE(stacked ? places[i].top() : places[i].left(),
                         (stacked ? places[i - 1].bottom() : places[i - 1].right()) + 1);
            }
        }
        // Stacked windows end exactly at the area's bottom; side-by-side windows may run past the
        // right edge, so the larger of the two is expected.
        QCOMPARE(stacked ? extent.bottom() : extent.right(),
                 stacked ? area.bottom() : qMax(area.right(), extent.right()));
    }

    // More windows than fit in one cascade start again at the top left corner; the front
    // window still takes the last place.
    void cascadeStartsAgainBeforeWindowsGetShort() {
        // WindowTiling is checked directly here, without a frame.
        const QRect area(0, 0, 800, 400);
        // Size is the area less ten steps each way, 600x200. The last window sits at step 10 in
        // the corner, indices 2 to 12 take steps 0 to 10, and indices 0 and 1 take steps 9 and 10
        // of the earlier round.
        const QList<QRect> places = WindowTiling::cascaded(area, 13, QPoint(20, 20), 300);
        QCOMPARE(places.size(), 13);
        const QSize size(800 - 10 * 20, 400 - 10 * 20);
        for (const QRect& place : places) QCOMPARE(place.size(), size);
        QCOMPARE(places.last().bottomRight(), area.bottomRight());
        QCOMPARE(places[0].topLeft(), QPoint(20 * 9, 20 * 9));
        QCOMPARE(places[2].topLeft(), QPoint(0, 0));
        // Too narrow for the full step across: the step across shrinks, down to none.
        QCOMPARE(WindowTiling::cascaded(area, 3, QPoint(20, 20), 790).last(),
                 QRect(10, 40, 790, 360));
        // A width of 900 exceeds the 800-pixel area, so there is no step across. The second window
        // sits one step down at (0, 20) and is 380 high. With 790, ten pixels are left, giving x
        // of 10 at the second step.
        QCOMPARE(WindowTiling::cascaded(area, 2, QPoint(20, 20), 900).last(),
                 QRect(0, 20, 900, 380));
    }

    // The lock files of the links and crush databases go in any letter case. The database, its
    // journal and WAL files, and other .ldb files stay.
    void closingDeletesOnlyTheLockFiles() {
        createDatabase();
        const QStringList locks{QStringLiteral("links.ldb"), QStringLiteral("Links.ldb"),
                                QStringLiteral("crush.ldb"), QStringLiteral("CRUSH.ldb")};
        const QStringList kept{QStringLiteral("Links.mdb"), QStringLiteral("Links.mdb-journal"),
                               QStringLiteral("Links.mdb-wal"), QStringLiteral("other.ldb")};
        auto frame = makeFrame();
        frame->load();
        // Links.mdb already exists, so mid(1) creates only the empty lock files and the other kept
        // files.
        for (const QString& name : locks + kept.mid(1)) {
            QFile file(appFile(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The close must be accepted, leaving no windows and showing no message.
        QVERIFY(frame->close());
        for (const QString& name : locks) QVERIFY2(!QFile::exists(appFile(name)), qPrintable(name));
        for (const QString& name : kept) QVERIFY2(QFile::exists(appFile(name)), qPrintable(name));
        QCOMPARE(windowCount(*frame), 0);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
