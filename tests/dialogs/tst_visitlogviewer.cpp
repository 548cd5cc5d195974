/*
 * Tests the visit-log viewer dialog against a links database created empty before each test. Rows
 * are put into table Visited, then a viewer is opened from the environment's services with the
 * forms service removed, and its controls are looked up by object name. The checks cover fixed
 * texts and shortcuts, a title built from a stored setting, the count line, loading page by page,
 * sorting as a fresh read of the log, font and bold changes, and closing by key. allRows makes the
 * model fetch until it has nothing more, so comparisons see the whole log rather than the first
 * page.
 */
#include <QAction>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "DatabaseFixture.h"
#include "FormTexts.h"
#include "ScreenFit.h"
#include "TestEnvironment.h"
#include "dialogs/VisitLogModel.h"
#include "dialogs/VisitLogViewer.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

class TestVisitLogViewer : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;

    // The path comes from the environment built in init, so it can only be used once init has run.
    QString database() const { return m_env->paths().database(); }
    // Inserts one Visited row per address, in list order; countLines and sortsAndSnapshot expect
    // the unsorted viewer to show rows in this order.
    void log(const QStringList& addresses) {
        QVERIFY(TestDatabase::insertEach(
            database(), QStringLiteral("INSERT INTO Visited (Visited) VALUES (?)"), addresses));
    }
    // Each call builds a new viewer that reads the log as it is at that moment; sortsAndSnapshot
    // shows that rows added later appear only after a sort.
    std::unique_ptr<VisitLogViewer> open() {
        AppServices s = m_env->services();
        // Without forms: the viewer offers no way on to the administrator's log.
        s.forms = nullptr;
        return std::make_unique<VisitLogViewer>(s);
    }
    template <typename T = QWidget>
    static T* child(const QDialog& dialog, const char* name) {
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    static QString countLine(const QDialog& viewer) {
        // The label named "Label1" carries the count line that countLines and unreadableLog
        // compare.
        return child<QLabel>(viewer, "Label1")->text();
    }
    // Every row, fetching pages as a view scrolling to the end would.
    static QStringList allRows(const VisitLogViewer& viewer) {
        // The viewer hands out its model only as const, but fetching pages changes the model's row
        // count, hence the const_cast.
        auto& model = const_cast<VisitLogModel&>(viewer.model());
        while (model.canFetchMore({})) model.fetchMore({});
        QStringList rows;
        // data() with no role reads the display text of each row.
        for (int i = 0; i < model.rowCount(); ++i) rows << model.index(i).data().toString();
        return rows;
    }
    static void trigger(const QDialog& viewer, const char* action) {
        // Triggering the QAction itself runs its handler at once, without opening the Sort or Font
        // menu.
        child<QAction>(viewer, action)->trigger();
    }

private slots:
    void init() {
        // Assigning a new environment destroys the previous one, so no test sees another's
        // database or settings.
        m_env = std::make_unique<TestEnvironment>();
        // createEmpty returns an error text, and an empty text means the database was created.
        QVERIFY(LinksDatabase::createEmpty(database()).isEmpty());
    }

    void fixedTexts_data() {
        // Each row gives object name, class and expected text; the Visit Log button row adds one
        // more expected text.
        FormTexts::addColumns();
        using FormTexts::row;
        row("frmTip1", "VisitLogViewer", "Configure your Icon.  It'll appear HERE Too!");
        row("Visitations", "QListView", {});
        row("cmdOK", "QPushButton", "OK");
        row("cmdAdminLog", "QPushButton", "Visit &Log...",
            "When each site was visited, what was refused, visits per day, and export.");
        row("Sortit", "QMenu", "&Sort");
        row("Ascend", "QAction", "&Ascending");
        row("Descend", "QAction", "&Descending");
        row("FontSize", "QMenu", "&Font");
        row("Size8", "QAction", "8");
        row("Size10", "QAction", "10");
        row("Size12", "QAction", "12");
    }

    void fixedTexts() {
        const auto viewer = open();
        FormTexts::check(viewer.get());
        // The OK button must be the default button; enterAndEscClose relies on this for Enter.
        QVERIFY(child<QPushButton>(*viewer, "cmdOK")->isDefault());
        QCOMPARE(child<QAction>(*viewer, "Ascend")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(child<QAction>(*viewer, "Descend")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+D")));
        // describe builds the failure message from the object name and the size hint, so a failure
        // shows which form is too large.
        QVERIFY2(ScreenFit::fits(viewer->sizeHint()),
                 qPrintable(ScreenFit::describe(viewer->objectName(), viewer->sizeHint())));
    }

    void titleNamesTheCompany() {
        // write returns whether the setting was stored.
        QVERIFY(m_env->settings->write(SettingsKeys::kCompanyInfo, SettingsKeys::kFirstKey,
                                       QStringLiteral("Hillside School")));
        // The title is the stored company name followed by " Log File".
        QCOMPARE(open()->windowTitle(), QStringLiteral("Hillside School Log File"));
    }

    void countLines_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("line");
        QTest::newRow("0") << QStringList{} << "The log file has no record of any web browsing.";
        // A single visit gets its own wording with "only" and the singular.
        QTest::newRow("1") << QStringList{"http://a/"}
                           << "The log file has a record of only 1 visit.";
        // Identical addresses are counted and listed as separate visits: two rows give "2 visits".
        QTest::newRow("2 alike") << QStringList{"http://a/", "http://a/"}
                                 << "The log file has a record of 2 visits.";
    }

    void countLines() {
        QFETCH(QStringList, rows);
        QFETCH(QString, line);
        log(rows);
        const auto viewer = open();
        QCOMPARE(countLine(*viewer), line);
        // Opened without a sort, the rows come back exactly as inserted.
        QCOMPARE(allRows(*viewer), rows);
    }

    void unreadableLog_data() {
        QTest::addColumn<QByteArray>("content");
        // An empty content means the file is removed and not written again, so the log is missing.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a database") << QByteArray("this is not a database file, just text");
    }

    void unreadableLog() {
        QFETCH(QByteArray, content);
        QVERIFY(QFile::remove(database()));
        // Only non-empty content is written, giving a file that exists but cannot be read as a
        // database.
        if (!content.isEmpty()) QVERIFY(TestDatabase::writeBytes(database(), content));
        const auto viewer = open();
        // Both cases show one fixed unreadable line; Descend reads the log again, still finds no
        // rows, and must raise no message box.
        QCOMPARE(countLine(*viewer), VisitLogViewer::unreadableLine());
        QCOMPARE(allRows(*viewer), QStringList());
        trigger(*viewer, "Descend");
        QCOMPARE(allRows(*viewer), QStringList());
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void sortsAndSnapshot() {
        log({"http://b/", "http://c/", "http://a/ RESTRICTION ATTEMPT", "http://b/"});
        const auto viewer = open();
        // The count line is kept from opening time and compared at the end: sorting reloads the
        // rows but leaves the count line unchanged.
        const QString line = countLine(*viewer);
        // Logged by another window while the viewer is open: not shown until a sort.
        QVERIFY(LinksDatabase(database()).appendVisit(QStringLiteral("http://0/")).isEmpty());
        QCOMPARE(allRows(*viewer), (QStringList{"http://b/", "http://c/",
                                                "http://a/ RESTRICTION ATTEMPT", "http://b/"}));
        trigger(*viewer, "Ascend");
        QCOMPARE(allRows(*viewer), (QStringList{"http://0/", "http://a/ RESTRICTION ATTEMPT",
                                                "http://b/", "http://b/", "http://c/"}));
        trigger(*viewer, "Descend");
        QCOMPARE(allRows(*viewer), (QStringList{"http://c/", "http://b/", "http://b/",
                                                "http://a/ RESTRICTION ATTEMPT", "http://0/"}));
        QCOMPARE(countLine(*viewer), line);
    }

    // Pages join without a gap or a repeat, also where equal texts straddle a page boundary.
    void pagesJoinExactly_data() {
        QTest::addColumn<QString>("order");
        QTest::newRow("natural") << "";
        QTest::newRow("ascending") << "Ascend";
        QTest::newRow("descending") << "Descend";
    }

    void pagesJoinExactly() {
        QFETCH(QString, order);
        // 300 rows, then a run of identical rows twice kPageSize long, then 100 more; any run that
        // long contains at least one page boundary with equal texts on both sides.
        QStringList rows = TestDatabase::numbered(QStringLiteral("http://n/%1"), 300);
        for (int i = 0; i < 2 * VisitLogModel::kPageSize; ++i)
            rows << QStringLiteral("http://same/");
        rows += TestDatabase::numbered(QStringLiteral("http://m/%1"), 100);
        log(rows);
        const auto viewer = open();
        // Before anything is fetched the model holds exactly one page, though the log holds 400 +
        // 2 × kPageSize rows.
        QCOMPARE(viewer->model().rowCount(), VisitLogModel::kPageSize);
        if (!order.isEmpty()) trigger(*viewer, qPrintable(order));
        QStringList expected = rows;
        // stable_sort over the inserted rows gives the order the viewer must show; equal texts
        // cannot be told apart, so only gaps or repeats make the comparison fail.
        if (order == "Ascend") std::stable_sort(expected.begin(), expected.end());
        if (order == "Descend")
            std::stable_sort(expected.begin(), expected.end(), std::greater<QString>());
        QCOMPARE(allRows(*viewer), expected);
        // The count line reports every logged row, not only the pages loaded when the viewer
        // opened.
        QCOMPARE(countLine(*viewer),
                 QStringLiteral("The log file has a record of %1 visits.").arg(rows.size()));
    }

    void fontAndBoldToggle() {
        const auto viewer = open();
        // Shown, so that the layout gives the list its real height and a double click lands.
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        auto* list = child<QListView>(*viewer, "Visitations");
        // The height is kept so that the last check can show that font changes never resize the
        // list.
        const int height = list->height();
        QVERIFY(height > 0);
        const auto doubleClick = [list] {
            // A double click near the top-left of the viewport toggles bold even on an empty list.
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        };
        QVERIFY(!list->font().bold());
        // Trace: the first double click gives bold at 16 points, Size12 keeps bold at 12, the
        // second double click clears bold and goes back to 8, and Size10 then sets 10.
        doubleClick();
        QVERIFY(list->font().bold());
        QCOMPARE(list->font().pointSize(), 16);
        trigger(*viewer, "Size12");
        QVERIFY(list->font().bold());
        QCOMPARE(list->font().pointSize(), 12);
        doubleClick();
        QVERIFY(!list->font().bold());
        QCOMPARE(list->font().pointSize(), 8);
        trigger(*viewer, "Size10");
        QCOMPARE(list->font().pointSize(), 10);
        // Lets pending layout events run before the height is compared.
        QCoreApplication::processEvents();
        QCOMPARE(list->height(), height);
    }

    void enterAndEscClose_data() {
        QTest::addColumn<int>("key");
        // Keys are stored as int and cast back to Qt::Key when sent.
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void enterAndEscClose() {
        QFETCH(int, key);
        const auto viewer = open();
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        QTest::keyClick(viewer.get(), Qt::Key(key));
        // QTRY_VERIFY polls, because the dialog may close only after the event loop has run.
        QTRY_VERIFY(!viewer->isVisible());
    }
};

// QTEST_MAIN is used because the viewer needs a widget application.
QTEST_MAIN(TestVisitLogViewer)
#include "tst_visitlogviewer.moc"
