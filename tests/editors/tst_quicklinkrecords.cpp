/*
 * Tests QuickLinkRecords, which runs the quick-link tab's commands on a Links.mdb file and returns
 * a RecordOutcome of status, messages, a reload flag, a control to disable and the two fields to
 * show. Each commands row builds a DatabaseFixture with or without the file, adds the three links
 * of kLinks through LinksDatabase, runs one command picked by name and compares every part of the
 * outcome. Where a database exists, storedLinks reads table Links back through TestDatabase::dump
 * to check what was written. The list shows names only, so commands receive a name, and the rows
 * fix which of two links with the same name is acted on.
 */
#include <QtTest>

#include "DatabaseFixture.h"
#include "editors/QuickLinkRecords.h"

using Status = RecordOutcome::Status;

namespace {

// Two links share the name "Library", so selecting "Library" must reach the first one.
const QStringList kLinks{"Library|http://first.example/", "Games|http://games.example/",
                         "Library|http://second.example/"};

// Every link as "name|address", in key order.
QStringList storedLinks(const QString& file) {
    QStringList links;
    // In each dumped row the first field names the table and the second is dropped; the rest are
    // joined again with '|'.
    for (const QString& row : TestDatabase::dump(file)) {
        const QStringList fields = row.split(QLatin1Char('|'));
        if (fields.value(0) == QLatin1String("Links")) links << fields.mid(2).join('|');
    }
    return links;
}

}  // namespace

// The quick-link editor's commands on table Links: what each stores, and what the tab is
// told to show and do next, on success and on each failure.
class TestQuickLinkRecords : public QObject {
    Q_OBJECT

private slots:
    void load() {
        DatabaseFixture fixture;
        QVERIFY(fixture.isValid());
        // The file path is built by hand, so the same code opens a missing file when the fixture
        // holds no database.
        QuickLinkRecords records(fixture.directory() + QStringLiteral("/Links.mdb"));
        const RecordListing empty = records.load();
        QVERIFY(empty.message.isEmpty());
        // An empty table gives an empty list, not a missing one; the optional tells an empty table
        // apart from a file that could not be read.
        QCOMPARE(empty.lines, std::optional<QStringList>(QStringList()));
        LinksDatabase db(fixture.databasePath());
        for (const QString& link : kLinks)
            QVERIFY(db.addLink(link.section('|', 0, 0), link.section('|', 1)).isEmpty());
        const RecordListing three = records.load();
        // The lines are the names in insertion order, with the duplicate kept, and count matches
        // them.
        QCOMPARE(three.lines, std::optional<QStringList>({"Library", "Games", "Library"}));
        QCOMPARE(three.count, 3);

        // An empty file name gives a fixture whose directory holds no Links.mdb.
        DatabaseFixture noDatabase(QString{});
        const auto missing =
            QuickLinkRecords(noDatabase.directory() + QStringLiteral("/Links.mdb")).load();
        // A missing file gives no lines at all and a message starting "Could not find file".
        QVERIFY(!missing.lines);
        QVERIFY2(missing.message.startsWith(QStringLiteral("Could not find file")),
                 qPrintable(missing.message));
    }

    void commands_data() {
        QTest::addColumn<bool>("database");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");  // "", "no record" or "missing file"
        QTest::addColumn<bool>("reload");
        QTest::addColumn<bool>("disableAdd");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("after");

        // The enum values are stored as int so the column needs no registered metatype.
        const int done = int(Status::Done), notRun = int(Status::NotRun),
                  failed = int(Status::Failed);
        // Rows without a database pass an empty list for after, which commands never checks
        // because no file exists.
        const QStringList none;
        QTest::newRow("show: first of two of one name")
            << true << "show" << QStringList{"Library"} << done << "" << false << false
            << "Library|http://first.example/" << kLinks;
        QTest::newRow("show: empty selection")
            << true << "show" << QStringList{""} << notRun << "" << false << false << "|" << kLinks;
        // An unknown name makes show fail and reload the list without a message; beginEdit,
        // saveEdit and remove report the no-current-record error instead.
        QTest::newRow("show: unknown line reloads silently")
            << true << "show" << QStringList{"Ghost"} << failed << "" << true << false << "|"
            << kLinks;
        QTest::newRow("show: no database reloads silently")
            << false << "show" << QStringList{"Library"} << failed << "" << true << false << "|"
            << none;

        QTest::newRow("double click: first of two of one name")
            << true << "beginEdit" << QStringList{"Library"} << done << "" << false << false
            << "Library|http://first.example/" << kLinks;
        QTest::newRow("double click: empty selection")
            << true << "beginEdit" << QStringList{""} << notRun << "" << false << false << "|"
            << kLinks;
        QTest::newRow("double click: unknown line")
            << true << "beginEdit" << QStringList{"Ghost"} << failed << "no record" << true << false
            << "|" << kLinks;

        // Leading and trailing spaces are kept and the address is not checked, so " News
        // |news.example " is appended as typed.
        QTest::newRow("add: stored as typed")
            << true << "add" << QStringList{" News ", "news.example "} << done << "" << true
            << false << "|" << (kLinks + QStringList{" News |news.example "});
        QTest::newRow("add: a second link of one name")
            << true << "add" << QStringList{"Games", "http://other.example/"} << done << "" << true
            << false << "|" << (kLinks + QStringList{"Games|http://other.example/"});
        // Both name and address are required; if either is empty the command does not run and
        // nothing is stored.
        QTest::newRow("add: name without address")
            << true << "add" << QStringList{"News", ""} << notRun << "" << false << false << "|"
            << kLinks;
        QTest::newRow("add: address without name")
            << true << "add" << QStringList{"", "news.example"} << notRun << "" << false << false
            << "|" << kLinks;
        // Adding with no database is the only row where AddRec is disabled; it also reloads and
        // reports the missing file.
        QTest::newRow("add: no database")
            << false << "add" << QStringList{"News", "news.example"} << failed << "missing file"
            << true << true << "|" << none;

        // Saving replaces the first "Library" link in place; the second "Library" and the order of
        // the rows stay as they were.
        QTest::newRow("save: first of two of one name")
            << true << "saveEdit" << QStringList{"Library", "Books", "http://books.example/"}
            << done << "" << true << false << "|"
            << QStringList{"Books|http://books.example/", kLinks[1], kLinks[2]};
        // Empty texts are saved as they are, giving an empty name and an empty address.
        QTest::newRow("save: empty texts are not checked")
            << true << "saveEdit" << QStringList{"Games", "", ""} << done << "" << true << false
            << "|" << QStringList{kLinks[0], "|", kLinks[2]};
        QTest::newRow("save: empty selection")
            << true << "saveEdit" << QStringList{"", "Books", "x"} << notRun << "" << false << false
            << "|" << kLinks;
        QTest::newRow("save: unknown line")
            << true << "saveEdit" << QStringList{"Ghost", "Books", "x"} << failed << "no record"
            << true << false << "|" << kLinks;

        // Removing "Library" deletes the first of the two, so mid(1) is what remains.
        QTest::newRow("delete: first of two of one name")
            << true << "remove" << QStringList{"Library"} << done << "" << true << false << "|"
            << kLinks.mid(1);
        QTest::newRow("delete: empty selection") << true << "remove" << QStringList{""} << notRun
                                                 << "" << false << false << "|" << kLinks;
        QTest::newRow("delete: unknown line") << true << "remove" << QStringList{"Ghost"} << failed
                                              << "no record" << true << false << "|" << kLinks;
        QTest::newRow("delete: no database")
            << false << "remove" << QStringList{"Library"} << failed << "missing file" << true
            << false << "|" << none;
    }
    void commands() {
        QFETCH(bool, database);
        QFETCH(QString, command);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(bool, reload);
        QFETCH(bool, disableAdd);
        QFETCH(QString, link);
        QFETCH(QStringList, after);

        // An empty file name makes the fixture without a database, as in load.
        DatabaseFixture fixture(database ? QStringLiteral("Links.mdb") : QString());
        QVERIFY(fixture.isValid());
        if (database) {
            LinksDatabase db(fixture.databasePath());
            for (const QString& row : kLinks)
                QVERIFY(db.addLink(row.section('|', 0, 0), row.section('|', 1)).isEmpty());
        }
        // The records object is const, so every command runs through a const method.
        const QuickLinkRecords records(fixture.directory() + QStringLiteral("/Links.mdb"));
        RecordOutcome outcome;
        // Exactly one branch matches a valid command; any other name leaves the
        // default-constructed outcome.
        if (command == QLatin1String("show")) outcome = records.show(args[0]);
        if (command == QLatin1String("beginEdit")) outcome = records.beginEdit(args[0]);
        if (command == QLatin1String("add")) outcome = records.add({args[0], args[1]});
        if (command == QLatin1String("saveEdit"))
            outcome = records.saveEdit(args[0], {args[1], args[2]});
        if (command == QLatin1String("remove")) outcome = records.remove(args[0]);

        QCOMPARE(int(outcome.status), status);
        // Messages are joined with newlines, so a command that returns more than one message
        // cannot match a single expected text.
        const QString shown = outcome.messages.join(QLatin1Char('\n'));
        if (message == QLatin1String("no record"))
            QCOMPARE(shown, LinksDatabase::noCurrentRecordError());
        else if (message == QLatin1String("missing file"))
            QVERIFY2(shown.startsWith(QStringLiteral("Could not find file")), qPrintable(shown));
        else
            QCOMPARE(shown, QString());
        QCOMPARE(outcome.reload, reload);
        // disableAdd holds only when disables equals AddRec exactly.
        QCOMPARE(outcome.disables == RecordEditor::Control::AddRec, disableAdd);
        // value() gives an empty string past the end, so an outcome with no fields renders as "|".
        QCOMPARE(outcome.fields.value(0) + '|' + outcome.fields.value(1), link);
        // storedLinks uses the database path, while records used a path built from the directory.
        if (database) QCOMPARE(storedLinks(fixture.databasePath()), after);
    }
};

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestQuickLinkRecords)
#include "tst_quicklinkrecords.moc"
