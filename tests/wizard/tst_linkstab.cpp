/*
 * Drives the quick-link editor on the Links tab. Links stored with addLinks() are loaded into
 * LinkList, and the tests press the editor's buttons, then check which controls are usable and
 * what storedLinks() reads back. The editor is browsing, adding or editing; each mode enables its
 * own buttons and makes LinkName and URL editable or read-only. quickLinkModes walks through these
 * modes from a step script. Failures are forced by deleting the database file or by adding a
 * trigger that aborts inserts.
 */
#include <QLineEdit>
#include <functional>

#include "WizardFixture.h"
#include "WizardTests.h"

// The quick-link editor on the "Links" tab.
class TestLinksTab : public QObject, protected WizardFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }

    void quickLinkModes_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("on");
        QTest::addColumn<int>("messages");
        // Browsing mode: only New, Delete and the list are usable, and both fields are read-only.
        const QString browsing = QStringLiteral("NewRec DeleteRec LinkList");
        QTest::newRow("browsing at start") << "" << browsing << 0;
        QTest::newRow("adding") << "new"
                                << "AddRec CancelAddNew LinkName URL" << 0;
        QTest::newRow("editing") << "edit"
                                 << "SaveEdit BackToReg LinkList LinkName URL" << 0;
        QTest::newRow("add cancelled") << "new,type,cancel" << browsing << 0;
        QTest::newRow("added") << "new,type,add" << browsing << 0;
        QTest::newRow("edit stopped") << "edit,type,stop" << browsing << 0;
        QTest::newRow("saved") << "edit,type,save" << browsing << 0;
        // A refused insert leaves the editor half in adding mode: CancelAddNew and the list are
        // usable, but AddRec is off and the fields are read-only, after one message.
        QTest::newRow("add refused") << "new,type,refuse adds,add"
                                     << "CancelAddNew LinkList" << 1;
        QTest::newRow("refused add cancelled")
            << "new,type,refuse adds,add,cancel" << browsing << 1;
        // The reload after the failed add fails too and says so once more.
        QTest::newRow("add without the file") << "new,type,lose file,add"
                                              << "CancelAddNew LinkName URL" << 2;
    }

    void quickLinkModes() {
        QFETCH(QString, steps);
        QFETCH(QString, on);
        QFETCH(int, messages);
        addLinks({"Library|http://library.example/"});
        const auto wizard = startWizard();
        auto* list = child<QListWidget>(*wizard, "LinkList");
        const QHash<QString, std::function<void()>> actions{
            {"new", [&] { child<QPushButton>(*wizard, "NewRec")->click(); }},
            {"edit",
             [&] {
                 list->setCurrentRow(0);
                 // Emitting the double-click signal directly enters editing mode on the current
                 // row without a shown window.
                 emit list->itemDoubleClicked(list->currentItem());
             }},
            {"type",
             [&] {
                 child<QLineEdit>(*wizard, "LinkName")->setText(QStringLiteral("Games"));
                 child<QLineEdit>(*wizard, "URL")->setText(QStringLiteral("http://games/"));
             }},
            {"add", [&] { child<QPushButton>(*wizard, "AddRec")->click(); }},
            {"cancel", [&] { child<QPushButton>(*wizard, "CancelAddNew")->click(); }},
            {"save", [&] { child<QPushButton>(*wizard, "SaveEdit")->click(); }},
            {"stop", [&] { child<QPushButton>(*wizard, "BackToReg")->click(); }},
            {"lose file", [&] { QVERIFY(QFile::remove(database())); }},
            {"refuse adds",
             [&] {
                 // The trigger makes every insert into Links abort, so AddRec's write fails while
                 // the file and its rows stay.
                 QVERIFY(TestDatabase::execute(
                     database(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Links "
                                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
             }},
        };
        // Steps run in script order; an empty steps string leaves the editor as start-up left it.
        for (const QString& step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts))
            actions.value(step)();
        // The buttons and the list count as usable when enabled, the two fields when not
        // read-only, and the names are joined with spaces to compare with the on column.
        QStringList enabled;
        for (const char* name :
             {"NewRec", "AddRec", "DeleteRec", "CancelAddNew", "SaveEdit", "BackToReg", "LinkList"})
            if (child<QWidget>(*wizard, name)->isEnabled()) enabled << QString::fromLatin1(name);
        for (const char* name : {"LinkName", "URL"})
            if (!child<QLineEdit>(*wizard, name)->isReadOnly())
                enabled << QString::fromLatin1(name);
        QCOMPARE(enabled.join(QLatin1Char(' ')), on);
        QCOMPARE(m_env->dialogs.messages.size(), messages);
    }

    void quickLinkNeedsBothFields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::newRow("no address") << "Library"
                                    << "";
        QTest::newRow("no name") << ""
                                 << "http://library.example/";
    }

    void quickLinkNeedsBothFields() {
        QFETCH(QString, name);
        QFETCH(QString, url);
        const auto wizard = startWizard();
        child<QPushButton>(*wizard, "NewRec")->click();
        QTest::keyClicks(child<QLineEdit>(*wizard, "LinkName"), name);
        QTest::keyClicks(child<QLineEdit>(*wizard, "URL"), url);
        // With either field empty, the add stores nothing, shows nothing and stays in adding mode
        // with the typed text kept.
        child<QPushButton>(*wizard, "AddRec")->click();
        QCOMPARE(storedLinks(), QStringList());
        QVERIFY(child<QPushButton>(*wizard, "AddRec")->isEnabled());
        QVERIFY(!child<QLineEdit>(*wizard, "LinkName")->isReadOnly());
        QCOMPARE(child<QLineEdit>(*wizard, "LinkName")->text(), name);
        QCOMPARE(child<QLineEdit>(*wizard, "URL")->text(), url);
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    // Showing, editing and deleting all act on the first link of the name.
    void twoQuickLinksWithOneName() {
        addLinks({"Library|http://first.example/", "Games|http://games.example/",
                  "Library|http://second.example/"});
        const auto wizard = startWizard();
        auto* list = child<QListWidget>(*wizard, "LinkList");
        auto* url = child<QLineEdit>(*wizard, "URL");
        list->setCurrentRow(2);
        // Selecting the third row, the second "Library", shows the first Library's address,
        // because lookup goes by name.
        QCOMPARE(url->text(), QStringLiteral("http://first.example/"));

        emit list->itemDoubleClicked(list->currentItem());
        QCOMPARE(url->text(), QStringLiteral("http://first.example/"));
        url->setText(QStringLiteral("http://edited.example/"));
        child<QPushButton>(*wizard, "SaveEdit")->click();
        // Saving changes only the first row with that name; the second "Library" keeps its
        // address.
        QCOMPARE(storedLinks(),
                 (QStringList{"Library|http://edited.example/", "Games|http://games.example/",
                              "Library|http://second.example/"}));

        list->setCurrentRow(2);
        // Delete removes the first Library row, now the edited one; the list reloads to two rows
        // and the URL field is emptied.
        child<QPushButton>(*wizard, "DeleteRec")->click();
        QCOMPARE(storedLinks(),
                 (QStringList{"Games|http://games.example/", "Library|http://second.example/"}));
        QCOMPARE(list->count(), 2);
        QCOMPARE(url->text(), QString());
        QVERIFY(m_env->dialogs.messages.isEmpty());
    }

    void selectingAnotherLinkWhileEditing() {
        addLinks({"Library|http://library.example/", "Games|http://games.example/"});
        const auto wizard = startWizard();
        auto* list = child<QListWidget>(*wizard, "LinkList");
        auto* name = child<QLineEdit>(*wizard, "LinkName");
        list->setCurrentRow(0);
        emit list->itemDoubleClicked(list->currentItem());
        name->setText(QStringLiteral("Typed"));
        // Selecting another row while editing drops the typed text, loads that row and stays in
        // editing mode, so Save then applies to the newly selected link.
        list->setCurrentRow(1);
        QCOMPARE(name->text(), QStringLiteral("Games"));
        QCOMPARE(child<QLineEdit>(*wizard, "URL")->text(), QStringLiteral("http://games.example/"));
        QVERIFY(child<QPushButton>(*wizard, "SaveEdit")->isEnabled());
        name->setText(QStringLiteral("Puzzles"));
        child<QPushButton>(*wizard, "SaveEdit")->click();
        QCOMPARE(storedLinks(),
                 (QStringList{"Library|http://library.example/", "Puzzles|http://games.example/"}));
    }

    // Enter and Tab move the focus and go no further: the wizard never sees them.
    void quickLinkKeysMoveTheFocus() {
        addLinks({"Library|http://library.example/"});
        // shownOnTab() shows the wizard on the Links tab, so real keyboard focus moves can be
        // checked.
        const auto wizard = shownOnTab("Links");
        auto* name = child<QLineEdit>(*wizard, "LinkName");
        auto* url = child<QLineEdit>(*wizard, "URL");
        child<QPushButton>(*wizard, "NewRec")->click();
        QTRY_VERIFY(name->hasFocus());
        // Return in LinkName moves the focus to URL, as Tab would.
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(url->hasFocus());
        QTest::keyClick(url, Qt::Key_Tab);
        QVERIFY(child<QPushButton>(*wizard, "AddRec")->hasFocus());

        // Add To List off: on to the next usable control, pressing nothing.
        child<QPushButton>(*wizard, "CancelAddNew")->click();
        url->setFocus();
        // With AddRec disabled after the cancel, Return in URL moves on to NewRec and presses
        // nothing.
        QTest::keyClick(url, Qt::Key_Return);
        QVERIFY(child<QPushButton>(*wizard, "NewRec")->hasFocus());
        auto* list = child<QListWidget>(*wizard, "LinkList");
        list->setCurrentRow(0);
        emit list->itemDoubleClicked(list->currentItem());
        url->setFocus();
        QTest::keyClick(url, Qt::Key_Tab);
        QVERIFY(child<QPushButton>(*wizard, "SaveEdit")->hasFocus());
        // Enter is sent to URL itself while SaveEdit holds the focus: the dialog stays open and
        // the stored link is unchanged, so the key neither closes the wizard nor saves.
        QTest::keyClick(url, Qt::Key_Enter);
        QVERIFY(wizard->isVisible());
        QVERIFY(m_env->dialogs.messages.isEmpty());
        QCOMPARE(storedLinks(), QStringList{"Library|http://library.example/"});
    }
};

int runLinksTabTests(int argc, char** argv) {
    TestLinksTab tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_linkstab.moc"
