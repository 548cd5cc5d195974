/*
 * Drives the DomainListEditor dialog as a user would: it clicks named buttons, selects and
 * double-clicks list rows, types text and triggers menu actions. After each step it checks which
 * controls are enabled, what the list and count label show, which messages were raised and what
 * the Links database holds. Each test gets a fresh TestEnvironment from init, with a
 * LockingSettingsStore and an empty database. Rows and settings are filled before open(), because
 * the list and messages are already in place as soon as the editor is constructed. The later tests
 * show the window so that keyboard focus and key presses act as they would for a user.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "DatabaseFixture.h"
#include "FormTexts.h"
#include "LockingSettingsStore.h"
#include "ScreenFit.h"
#include "TestEnvironment.h"
#include "dialogs/DomainListEditor.h"
#include "services/DomainEditorHost.h"
#include "state/FixedAddresses.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

namespace {

// Fixed start of the Label1 count line; the tests append the count sentence to it.
const QString kHint = QStringLiteral("Double Click selected record for edit mode.");

// Test host that answers startPageText with whatever page a test assigns; init empties it before
// every test.
struct FakeWizard : DomainEditorHost {
    QString startPage;
    QString startPageText() const override { return startPage; }
};

}  // namespace

class TestDomainListEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    // Points into the store owned by m_env->settings, so tests can lock domains after init; it is
    // valid only until the next init replaces the environment.
    LockingSettingsStore* m_locks = nullptr;
    FakeWizard m_wizard;

    QString database() const { return m_env->appPath() + QStringLiteral("/Links.mdb"); }
    void fillDomains(const QStringList& domains) {
        // Rows are inserted one by one in the given order, and storedDomains returns them in that
        // order until edits change them.
        QVERIFY(TestDatabase::insertEach(
            database(), QStringLiteral("INSERT INTO Domains (URL) VALUES (?)"), domains));
    }
    QStringList storedDomains() const {
        // Reads straight from the database rather than from the dialog, so it shows what was
        // actually stored.
        return LinksDatabase(database()).listInKeyOrder(LinksDatabase::Table::Domains).value;
    }
    std::unique_ptr<DomainListEditor> open() {
        // A new AppServices is built on each call from the current environment, so settings
        // written before open() are the ones the editor gets.
        AppServices s;
        s.paths = AppPaths::withPagesInside(m_env->appPath());
        s.store = m_env->settings.get();
        s.dialogs = &m_env->dialogs;
        return std::make_unique<DomainListEditor>(s, m_wizard);
    }
    template <typename T = QWidget>
    static T* child(const QDialog& dialog, const char* name) {
        // A missing control stops the whole run through qFatal, which names the control, rather
        // than letting later steps use a null pointer.
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    static QStringList listed(const QDialog& dialog) {
        QStringList texts;
        const auto* list = child<QListWidget>(dialog, "LinkList");
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    static void select(const QDialog& dialog, int row) {
        child<QListWidget>(dialog, "LinkList")->setCurrentRow(row);
    }
    static void doubleClick(const QDialog& dialog) {
        auto* list = child<QListWidget>(dialog, "LinkList");
        // Emits the signal itself with the current item, which is null when nothing is selected;
        // the "double click on nothing" row relies on that.
        emit list->itemDoubleClicked(list->currentItem());
    }
    static void click(const QDialog& dialog, const char* name) {
        child<QPushButton>(dialog, name)->click();
    }
    // The enabled controls by name, and "URL" when the text box can be typed in.
    static QString states(const QDialog& dialog) {
        QStringList on;
        for (const char* name :
             {"NewRec", "AddRec", "DeleteRec", "CancelAddNew", "SaveEdit", "BackToReg", "LinkList"})
            if (child(dialog, name)->isEnabled()) on << QString::fromLatin1(name);
        if (!child<QLineEdit>(dialog, "URL")->isReadOnly()) on << QStringLiteral("URL");
        return on.join(QLatin1Char(' '));
    }

    // The site rule is in force.
    void useHostRule() {
        // Each test calls this before open().
        QVERIFY(m_env->settings->write(SettingsKeys::kRestriction, SettingsKeys::kMatch,
                                       QStringLiteral("Host")));
    }

private slots:
    void init() {
        // Runs before every test function, so no rows, settings, locks or messages carry over from
        // the previous test.
        m_env = std::make_unique<TestEnvironment>();
        auto store = std::make_unique<LockingSettingsStore>(m_env->iniFile());
        m_locks = store.get();
        m_env->settings = std::move(store);
        // createEmpty returns an error text, which is empty on success.
        QVERIFY(LinksDatabase::createEmpty(database()).isEmpty());
        m_wizard.startPage.clear();
    }

    void fixedTexts_data() {
        FormTexts::addColumns();
        using FormTexts::row;
        // The four rows passing false are exactly the buttons that modeTable finds disabled while
        // browsing.
        row("Form8", "DomainListEditor", "Allowable Domains [NO USE \"HTTP://\" OR\" WWW/\" HERE]");
        row("ButtonFrame", "QGroupBox", "Add - Edit - Delete Allowable Domains");
        row("URLFrame", "QGroupBox", "Domain address OR file path and file name:");
        row("LinkList", "QListWidget", {});
        row("URL", "QLineEdit", {});
        row("NewRec", "QPushButton", "New Record");
        row("AddRec", "QPushButton", "Add To List", {}, false);
        row("DeleteRec", "QPushButton", "Delete From List");
        row("SaveEdit", "QPushButton", "Save Edited Record", {}, false);
        row("CancelAddNew", "QPushButton", "Cancel Add New", {}, false);
        row("BackToReg", "QPushButton", "Stop Edit Mode", {}, false);
        row("Example", "QPushButton", "Example:");
        row("Command1", "QPushButton", "&Close");
        row("TheSort", "QMenu", "&Sort");
        row("Ascend", "QAction", "&Ascending");
        row("Descend", "QAction", "&Descending");
        row("FontSize", "QMenu", "&Font Size");
        row("Size8", "QAction", "8");
        row("Size10", "QAction", "10");
        row("Size12", "QAction", "12");
        row("RuleFrame", "QGroupBox", "Test an address:");
        row("RuleTest", "QLineEdit", {});
    }

    void fixedTexts() {
        // One row is filled so that opening raises no empty-list message for FormTexts to trip
        // over.
        fillDomains({QStringLiteral("school.example")});
        const auto editor = open();
        FormTexts::check(editor.get());
        QCOMPARE(child<QAction>(*editor, "Ascend")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(child<QAction>(*editor, "Descend")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+D")));
        // The dialog's preferred size must fit the screen; on failure the message names the dialog
        // and its size.
        QVERIFY2(ScreenFit::fits(editor->sizeHint()),
                 qPrintable(ScreenFit::describe(editor->objectName(), editor->sizeHint())));
    }

    // Commands in order, each followed by the states it leaves.
    void modeTable_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("expected");
        // The mode strings follow the name order used by states(). Browsing leaves the text box
        // read-only, while adding and editing both unlock it.
        const QString browsing = QStringLiteral("NewRec DeleteRec LinkList");
        const QString adding = QStringLiteral("AddRec CancelAddNew URL");
        const QString editing = QStringLiteral("SaveEdit BackToReg LinkList URL");
        // With no commands, only the loading state checked before the loop applies.
        QTest::newRow("load") << QStringList{} << QStringList{};
        QTest::newRow("new, cancel")
            << QStringList{"NewRec", "CancelAddNew"} << QStringList{adding, browsing};
        // AddRec on an empty text box keeps adding mode; only after typing does it store the row
        // and return to browsing.
        QTest::newRow("new, add empty, add") << QStringList{"NewRec", "AddRec", "type", "AddRec"}
                                             << QStringList{adding, adding, adding, browsing};
        QTest::newRow("edit, stop") << QStringList{"select", "DoubleClick", "BackToReg"}
                                    << QStringList{browsing, editing, browsing};
        QTest::newRow("edit, save") << QStringList{"select", "DoubleClick", "type", "SaveEdit"}
                                    << QStringList{browsing, editing, editing, browsing};
        QTest::newRow("double click on nothing")
            << QStringList{"DoubleClick"} << QStringList{browsing};
        // Once inserts abort, the failed add leaves only AddRec and the list enabled, with the
        // text box read-only. Editing a row afterwards still returns the dialog to browsing.
        QTest::newRow("failed add, then back")
            << QStringList{"refuse adds", "NewRec",      "type",     "AddRec",
                           "select",      "DoubleClick", "BackToReg"}
            << QStringList{browsing,          adding,  adding,  "AddRec LinkList",
                           "AddRec LinkList", editing, browsing};
        QTest::newRow("sort and font keep the mode")
            << QStringList{"NewRec", "Ascend", "Size12"} << QStringList{adding, adding, adding};
    }

    void modeTable() {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, expected);
        fillDomains({QStringLiteral("school.example"), QStringLiteral("museum.example")});
        const auto editor = open();
        QCOMPARE(states(*editor), QStringLiteral("NewRec DeleteRec LinkList"));
        for (int i = 0; i < commands.size(); ++i) {
            const QString& command = commands[i];
            if (command == "select") {
                select(*editor, 0);
            } else if (command == "type") {
                child<QLineEdit>(*editor, "URL")->setText(QStringLiteral("zoo.example"));
            } else if (command == "DoubleClick") {
                doubleClick(*editor);
            } else if (command == "refuse adds") {
                // From here on the trigger aborts each INSERT into Domains.
                QVERIFY(TestDatabase::execute(
                    database(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Domains "
                                               "BEGIN SELECT RAISE(ABORT, 'adds refused'); END")));
            } else if (command == "Ascend" || command == "Size12") {
                child<QAction>(*editor, qPrintable(command))->trigger();
            } else {
                click(*editor, qPrintable(command));
            }
            // Every step is checked, so a wrong state is reported at the command that caused it.
            QCOMPARE(states(*editor), expected[i]);
        }
    }

    // The typed text is stored and listed exactly, with its blanks, case and slash. The text box
    // empties after the add, and selecting the row shows the text again.
    void addAndEditStoreExactlyWhatWasTyped() {
        const auto editor = open();
        click(*editor, "NewRec");
        child<QLineEdit>(*editor, "URL")->setText(QStringLiteral(" Mixed.Case/ "));
        click(*editor, "AddRec");
        QCOMPARE(storedDomains(), QStringList{" Mixed.Case/ "});
        QCOMPARE(listed(*editor), QStringList{" Mixed.Case/ "});
        QCOMPARE(child<QLineEdit>(*editor, "URL")->text(), QString());
        select(*editor, 0);
        QCOMPARE(child<QLineEdit>(*editor, "URL")->text(), QStringLiteral(" Mixed.Case/ "));
    }

    void countLines_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("messages");
        // Zero rows give the hint plus "No domains on file." and one message; one row uses the
        // singular "Only 1 domain", two rows the plural.
        QTest::newRow("0") << QStringList{} << kHint + " No domains on file."
                           << QStringList{
                                  "No current record. This message will not appear once a "
                                  "domain has been entered."};
        QTest::newRow("1") << QStringList{"a.example"} << kHint + " (Only 1 domain listed.)"
                           << QStringList{};
        QTest::newRow("2") << QStringList{"a.example", "b.example"}
                           << kHint + " (2 domains listed.)" << QStringList{};
    }

    void countLines() {
        QFETCH(QStringList, rows);
        QFETCH(QString, line);
        QFETCH(QStringList, messages);
        fillDomains(rows);
        const auto editor = open();
        QCOMPARE(child<QLabel>(*editor, "Label1")->text(), line);
        QCOMPARE(m_env->dialogs.messages, messages);
        QCOMPARE(listed(*editor), rows);
        // Opening leaves the text box read-only until a mode is chosen.
        QVERIFY(child<QLineEdit>(*editor, "URL")->isReadOnly());
    }

    void missingDatabaseIsReported() {
        // Without the database file, opening still raises one message ending like the empty-list
        // one and shows the zero-row label.
        QVERIFY(QFile::remove(database()));
        const auto editor = open();
        QCOMPARE(m_env->dialogs.messages.size(), 1);
        QVERIFY(m_env->dialogs.messages.first().endsWith(
            QStringLiteral(" This message will not appear once a domain has been entered.")));
        QCOMPARE(child<QLabel>(*editor, "Label1")->text(), kHint + " No domains on file.");
    }

    void startPageWarning_data() {
        QTest::addColumn<QString>("startPage");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("part of the start page")
            << "http://www.school.example/index.html"
            << QStringList{
                   "The deletion was listed as part of the default home page "
                   "designation. Unless the default home page is changed, on startup "
                   "school.example will be allowed.  Please make a note of it. "};
        QTest::newRow("other letter case") << "http://www.SCHOOL.example/" << QStringList{};
        QTest::newRow("elsewhere") << "http://museum.example/" << QStringList{};
    }

    void startPageWarning() {
        QFETCH(QString, startPage);
        QFETCH(QStringList, messages);
        fillDomains({QStringLiteral("museum.example"), QStringLiteral("school.example")});
        m_wizard.startPage = startPage;
        const auto editor = open();
        // Row 1 is school.example, inserted second; the deletion goes ahead whether or not the
        // warning appears.
        select(*editor, 1);
        click(*editor, "DeleteRec");
        QCOMPARE(m_env->dialogs.messages, messages);
        QCOMPARE(storedDomains(), QStringList{"museum.example"});
        QCOMPARE(listed(*editor), QStringList{"museum.example"});
        QCOMPARE(child<QLabel>(*editor, "Label1")->text(), kHint + " (Only 1 domain listed.)");
    }

    void twoRowsWithOneText() {
        fillDomains({QStringLiteral("same.example"), QStringLiteral("same.example"),
                     QStringLiteral("other.example")});
        const auto editor = open();
        // Rows 0 and 1 hold the same text.
        select(*editor, 1);
        doubleClick(*editor);
        child<QLineEdit>(*editor, "URL")->setText(QStringLiteral("changed.example"));
        click(*editor, "SaveEdit");
        // The first of the two rows in natural order changes, whichever line was chosen.
        QCOMPARE(storedDomains(),
                 (QStringList{"changed.example", "same.example", "other.example"}));
        // Deleting row 1 removes the remaining same.example row.
        select(*editor, 1);
        click(*editor, "DeleteRec");
        QCOMPARE(storedDomains(), (QStringList{"changed.example", "other.example"}));
    }

    void savingAfterSelectingAnotherLine() {
        fillDomains({QStringLiteral("a.example"), QStringLiteral("b.example")});
        const auto editor = open();
        select(*editor, 0);
        doubleClick(*editor);
        // Choosing another line while editing loads that line's text, and the save then replaces
        // b.example, not the row that was double-clicked.
        select(*editor, 1);
        QCOMPARE(child<QLineEdit>(*editor, "URL")->text(), QStringLiteral("b.example"));
        child<QLineEdit>(*editor, "URL")->setText(QStringLiteral("c.example"));
        click(*editor, "SaveEdit");
        QCOMPARE(storedDomains(), (QStringList{"a.example", "c.example"}));
    }

    void aRowGoneMeanwhileIsReportedAndReloaded() {
        fillDomains({QStringLiteral("a.example"), QStringLiteral("b.example")});
        const auto editor = open();
        // The row is removed behind the editor's back, so selecting it raises the
        // no-current-record error and the list is reloaded from the database.
        QVERIFY(TestDatabase::execute(
            database(), QStringLiteral("DELETE FROM Domains WHERE URL = 'b.example'")));
        select(*editor, 1);
        QCOMPARE(m_env->dialogs.messages, QStringList{LinksDatabase::noCurrentRecordError()});
        QCOMPARE(listed(*editor), QStringList{"a.example"});
    }

    void sorts() {
        fillDomains({QStringLiteral("b.example"), QStringLiteral("C.example"),
                     QStringLiteral("a.example")});
        const auto editor = open();
        const QString line = child<QLabel>(*editor, "Label1")->text();
        select(*editor, 0);
        child<QAction>(*editor, "Ascend")->trigger();
        // The ascending sort puts "C.example" before the lowercase names. Sorting also clears the
        // text box and leaves the count line unchanged.
        QCOMPARE(listed(*editor), (QStringList{"C.example", "a.example", "b.example"}));
        QCOMPARE(child<QLineEdit>(*editor, "URL")->text(), QString());
        child<QAction>(*editor, "Descend")->trigger();
        QCOMPARE(listed(*editor), (QStringList{"b.example", "a.example", "C.example"}));
        QCOMPARE(child<QLabel>(*editor, "Label1")->text(), line);
        // The next change restores key order.
        click(*editor, "NewRec");
        child<QLineEdit>(*editor, "URL")->setText(QStringLiteral("d.example"));
        click(*editor, "AddRec");
        QCOMPARE(listed(*editor),
                 (QStringList{"b.example", "C.example", "a.example", "d.example"}));
    }

    void fontSizes() {
        const auto editor = open();
        for (const char* size : {"Size12", "Size8", "Size10"}) {
            child<QAction>(*editor, size)->trigger();
            // Skips the four letters of "Size", so "Size12" gives 12.
            const int points = QByteArray(size + 4).toInt();
            // Both the text box and the list take the chosen point size.
            QCOMPARE(child(*editor, "URL")->font().pointSize(), points);
            QCOMPARE(child(*editor, "LinkList")->font().pointSize(), points);
        }
    }

    void exampleText() {
        fillDomains({QStringLiteral("school.example")});
        const auto editor = open();
        // The Example button raises one fixed help text as a message.
        click(*editor, "Example");
        QCOMPARE(m_env->dialogs.messages,
                 QStringList{
                     "If you wanted to allow visitation to www.example.com, the valid entry would "
                     "be EXAMPLE.COM.  Notice that just the ROOT domain may be entered. If the "
                     "user entered \"http://www.example.com/news/today/\", the address would be "
                     "accepted.  The restriction function LOOKS for example.com within the "
                     "address for validation.  \"Http:// \", \"FTP://\" and other prefix entries "
                     "will cripple the entry.  On-Line help is available at "
                     "https://zelvo-browser.example/help/."});
    }

    // Under the host rule an entry it cannot use is refused with its reason, and the mode
    // stays, with the text, for a correction; the substring rule takes anything.
    void invalidEntriesRefusedUnderHost_data() {
        QTest::addColumn<bool>("host");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("problem");  // a part of the message; empty: stored
        QTest::newRow("host: a site") << true << "kids.example" << QString();
        QTest::newRow("host: an intranet name") << true << "moodle" << QString();
        // Under the host rule a public suffix and an entry with a blank are refused, while a
        // single-label name such as moodle is accepted.
        QTest::newRow("host: a public suffix") << true << "co.uk"
                                               << "\"co.uk\" is a public suffix";
        QTest::newRow("host: a blank") << true << "kids example"
                                       << "holds no blanks";
        QTest::newRow("contains: a public suffix") << false << "co.uk" << QString();
    }

    void invalidEntriesRefusedUnderHost() {
        QFETCH(bool, host);
        QFETCH(QString, entry);
        QFETCH(QString, problem);
        if (host) useHostRule();
        fillDomains({QStringLiteral("school.example")});
        const auto editor = open();
        // The rule explanation is visible only under the host rule.
        QCOMPARE(child(*editor, "RuleExplanation")->isVisibleTo(editor.get()), host);

        click(*editor, "NewRec");
        child<QLineEdit>(*editor, "URL")->setText(entry);
        click(*editor, "AddRec");
        // A refused add keeps adding mode and the typed text for a correction.
        if (!problem.isEmpty()) {
            QCOMPARE(states(*editor), QStringLiteral("AddRec CancelAddNew URL"));
            QCOMPARE(child<QLineEdit>(*editor, "URL")->text(), entry);
        }
        click(*editor, "CancelAddNew");  // disabled, so without effect, after an add
        select(*editor, 0);
        // The same entry then goes through the edit path over row 0, school.example.
        doubleClick(*editor);
        child<QLineEdit>(*editor, "URL")->setText(entry);
        click(*editor, "SaveEdit");

        if (problem.isEmpty()) {
            QVERIFY(m_env->dialogs.messages.isEmpty());
            // A valid entry ends up stored twice, once from the add and once in place of
            // school.example.
            QCOMPARE(storedDomains(), (QStringList{entry, entry}));
            return;
        }
        // A refused entry gives one message from the add and one from the save. The first starts
        // with the quoted entry and names the reason, and the database keeps only the original
        // row.
        QCOMPARE(m_env->dialogs.messages.size(), 2);
        QVERIFY(m_env->dialogs.messages.at(0).startsWith("\"" + entry + "\" cannot be"));
        QVERIFY(m_env->dialogs.messages.at(0).contains(problem));
        QCOMPARE(storedDomains(), QStringList{"school.example"});
        // After the refused save, editing mode and the typed text remain.
        QCOMPARE(states(*editor), QStringLiteral("SaveEdit BackToReg LinkList URL"));
        QCOMPARE(child<QLineEdit>(*editor, "URL")->text(), entry);
    }

    void invalidRowsMarkedUnderHost() {
        useHostRule();
        fillDomains({QStringLiteral("kids.example"), QStringLiteral("com")});
        const auto editor = open();
        const auto* list = child<QListWidget>(*editor, "LinkList");
        QVERIFY(list->item(0)->toolTip().isEmpty());
        // Under the host rule the row "com" gets an "Ignored: " tooltip with the public-suffix
        // reason and a different text colour, while the usable row has no tooltip.
        QVERIFY(list->item(1)->toolTip().startsWith(QStringLiteral("Ignored: ")));
        QVERIFY(list->item(1)->toolTip().contains(QStringLiteral("public suffix")));
        QVERIFY(list->item(1)->foreground() != list->item(0)->foreground());
        child<QAction>(*editor, "Ascend")->trigger();  // the marks follow the rows
        QVERIFY(list->item(0)->toolTip().contains(QStringLiteral("public suffix")));
        QVERIFY(list->item(1)->toolTip().isEmpty());
    }

    // The tester names the entry that allows an address, under the rule in force.
    void testerNamesTheAllowingEntry_data() {
        QTest::addColumn<bool>("host");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("result");
        const QString byKids = "Allowed by kids.example";
        const QString refused = "Not allowed: no entry allows this address.";
        // Under the host rule kids.example allows names under it, with or without a scheme, but
        // not its text inside another site's query; the substring rule does allow that query.
        QTest::newRow("host: a name under it") << true << "http://www.kids.example/a" << byKids;
        QTest::newRow("host: typed without a scheme") << true << "kids.example/b" << byKids;
        QTest::newRow("host: in another's query")
            << true << "http://evil.example/?kids.example" << refused;
        QTest::newRow("contains: in another's query")
            << false << "http://evil.example/?kids.example" << byKids;
        // Non-web schemes get their own refusal, and the program's own problem page is allowed
        // only under the host rule.
        QTest::newRow("internal address")
            << true << "javascript:alert(1)"
            << "Not allowed: only web (http, https) and file addresses can be allowed.";
        QTest::newRow("host: the single-host entry") << true << "http://school.example/"
                                                     << "Allowed by .school.example";
        QTest::newRow("host: not a name under the single-host entry")
            << true << "http://www.school.example/" << refused;
        QTest::newRow("host: the shipped problem page")
            << true << "%1/pages/problem.html"
            << "Allowed: one of the program's own pages";
        QTest::newRow("contains: the shipped problem page")
            << false << "%1/pages/problem.html" << refused;
        // An empty address leaves the result empty.
        QTest::newRow("nothing typed") << true << ""
                                       << "";
    }

    void testerNamesTheAllowingEntry() {
        QFETCH(bool, host);
        QFETCH(QString, address);
        QFETCH(QString, result);
        if (host) useHostRule();
        fillDomains({QStringLiteral("com"), QStringLiteral("kids.example"),
                     QStringLiteral(".school.example")});
        const auto editor = open();
        const QString typed = address.contains("%1")
                                  ? address.arg(QUrl::fromLocalFile(m_env->appPath()).toString())
                                  : address;
        child<QLineEdit>(*editor, "RuleTest")->setText(typed);
        QCOMPARE(child<QLabel>(*editor, "RuleTestResult")->text(), result);
    }

    // An entry added meanwhile is taken into account at once.
    void testerFollowsTheList() {
        useHostRule();
        const auto editor = open();
        child<QLineEdit>(*editor, "RuleTest")->setText(QStringLiteral("https://zoo.example/"));
        QCOMPARE(child<QLabel>(*editor, "RuleTestResult")->text(),
                 QStringLiteral("Not allowed: no entry allows this address."));
        click(*editor, "NewRec");
        child<QLineEdit>(*editor, "URL")->setText(QStringLiteral("zoo.example"));
        click(*editor, "AddRec");
        // The result is refreshed after the add without retyping the address.
        QCOMPARE(child<QLabel>(*editor, "RuleTestResult")->text(),
                 QStringLiteral("Allowed by zoo.example"));
    }

    void lockedListIsReadOnly() {
        fillDomains({QStringLiteral("db.example")});
        // The locked domains replace the database rows in the editor, and the count line counts
        // them.
        m_locks->lockDomains({QStringLiteral("school.example"), QStringLiteral("library.example")});
        const auto editor = open();
        QCOMPARE(listed(*editor), (QStringList{"school.example", "library.example"}));
        QCOMPARE(child<QLabel>(*editor, "Label1")->text(), kHint + " (2 domains listed.)");
        // Only the list is enabled; every button and the text box are off.
        QCOMPARE(states(*editor), QStringLiteral("LinkList"));
        select(*editor, 1);
        QCOMPARE(child<QLineEdit>(*editor, "URL")->text(), QStringLiteral("library.example"));
        doubleClick(*editor);
        // Double-clicking does not start editing, though selecting shows the text and sorting
        // still works.
        QCOMPARE(states(*editor), QStringLiteral("LinkList"));
        child<QAction>(*editor, "Ascend")->trigger();
        QCOMPARE(listed(*editor), (QStringList{"library.example", "school.example"}));
        // Nothing reaches the database while the list is locked.
        QCOMPARE(storedDomains(), QStringList{"db.example"});
    }

    // At the keyboard: the list chosen by opening is no chosen line, Enter and Escape
    // neither add nor close, and Ctrl+A in the text box sorts.

    void openedThenDeleteDeletesNothing() {
        fillDomains({QStringLiteral("museum.example"), QStringLiteral("school.example")});
        const auto editor = open();
        // The window is shown and made active so that focus and key presses work as they do for a
        // user.
        editor->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        auto* list = child<QListWidget>(*editor, "LinkList");
        list->setFocus(Qt::TabFocusReason);
        // With focus on the list but no chosen line, Delete removes nothing and the text box stays
        // empty.
        click(*editor, "DeleteRec");
        QCOMPARE(storedDomains(), (QStringList{"museum.example", "school.example"}));
        QCOMPARE(child<QLineEdit>(*editor, "URL")->text(), QString());
        // The first arrow key chooses the first line.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(child<QLineEdit>(*editor, "URL")->text(), QStringLiteral("museum.example"));
    }

    void enterInTheListStartsNoAdding() {
        fillDomains({QStringLiteral("museum.example")});
        const auto editor = open();
        editor->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        auto* list = child<QListWidget>(*editor, "LinkList");
        list->setFocus(Qt::TabFocusReason);
        // Neither Return nor Enter in the list starts adding, and the dialog stays open.
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_Enter);
        QCOMPARE(states(*editor), QStringLiteral("NewRec DeleteRec LinkList"));
        QVERIFY(editor->isVisible());
    }

    void escapeWhileAddingKeepsTheTypedDomain() {
        const auto editor = open();
        editor->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        click(*editor, "NewRec");
        auto* url = child<QLineEdit>(*editor, "URL");
        QTest::keyClicks(url, QStringLiteral("museum.example"));
        // Escape in the text box or on a button leaves the dialog open and keeps the typed text,
        // so the later add stores it.
        QTest::keyClick(url, Qt::Key_Escape);
        QTest::keyClick(child(*editor, "NewRec"), Qt::Key_Escape);
        QVERIFY(editor->isVisible());
        QCOMPARE(url->text(), QStringLiteral("museum.example"));
        click(*editor, "AddRec");
        QCOMPARE(storedDomains(), QStringList{"museum.example"});
    }

    void fontSizesKeepTheDesignHeights() {
        const auto editor = open();
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        auto* url = child(*editor, "URL");
        auto* list = child(*editor, "LinkList");
        const int urlHeight = url->height();
        const int listHeight = list->height();
        for (const char* size : {"Size12", "Size8", "Size10"}) {
            child<QAction>(*editor, size)->trigger();
            // Events are processed so that any relayout after the font change happens before the
            // heights are read.
            QCoreApplication::processEvents();
            QCOMPARE(url->height(), urlHeight);
            QCOMPARE(list->height(), listHeight);
        }
    }

    void ctrlAInTheTextBoxSortsAscending_data() {
        QTest::addColumn<bool>("adding");
        QTest::newRow("browsing") << false;
        QTest::newRow("adding") << true;
    }

    void ctrlAInTheTextBoxSortsAscending() {
        QFETCH(bool, adding);
        fillDomains({QStringLiteral("b.example"), QStringLiteral("a.example")});
        const auto editor = open();
        editor->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        auto* url = child<QLineEdit>(*editor, "URL");
        if (adding) {
            click(*editor, "NewRec");
        } else {
            select(*editor, 0);
        }
        url->setFocus();
        // Ctrl+A in the text box sorts ascending in both modes instead of selecting all the text,
        // which the empty selection confirms.
        QTest::keyClick(url, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(listed(*editor), (QStringList{"a.example", "b.example"}));
        QCOMPARE(url->selectedText(), QString());
    }
};

// The dialogs are widgets, so this test needs a full application object rather than the GUI-less
// one.
QTEST_MAIN(TestDomainListEditor)
#include "tst_domainlisteditor.moc"
