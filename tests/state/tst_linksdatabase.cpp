/*
 * Exercises LinksDatabase one method at a time against SQLite files that DatabaseFixture creates
 * and TestDatabase fills, dumps and inspects directly. Each method returns either an error text,
 * empty on success, or a result whose error and value are both checked. The tests fix the exact
 * error texts for a missing file and for a text that matches no row. They also check that look-ups
 * are exact and case-sensitive, that duplicates act on the row with the lowest ID, that texts
 * round-trip unchanged, and that AppPaths resolves the database name in any letter case. As in the
 * compaction tests, init fails on any warning and cleanup requires that no connection is still
 * open.
 */
#include <QFileInfo>
#include <QSqlDatabase>
#include <QtTest>
#include <functional>

#include "DatabaseFixture.h"
#include "state/AppPaths.h"
#include "state/LinksDatabase.h"

using Table = LinksDatabase::Table;
using SortOrder = LinksDatabase::SortOrder;
// One call on the database, reduced to its error text.
using Call = std::function<QString(const LinksDatabase&)>;

// These declarations let Call, Table and SortOrder serve as QTest data columns.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(SortOrder)

namespace {

// Returns the SQL that inserts one text per row into the given table. For Links the text becomes
// the Name and the URL is fixed, so tests deal only in names.
const char* insertStatement(Table table) {
    switch (table) {
        case Table::Links:
            return "INSERT INTO Links (Name, URL) VALUES (?, 'https://example.org/')";
        case Table::Domains:
            return "INSERT INTO Domains (URL) VALUES (?)";
        case Table::Visited:
            return "INSERT INTO Visited (Visited) VALUES (?)";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

// Inserts the texts in list order, so in a fresh table the IDs follow the list: the first text
// gets ID 1, as the dumps in duplicateTextsActOnTheFirstRow show.
bool insertTexts(const QString& file, Table table, const QStringList& texts) {
    return TestDatabase::insertEach(file, QString::fromLatin1(insertStatement(table)), texts);
}

}  // namespace

class LinksDatabaseTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createEmptyMakesTheSchema();
    void createEmptyRefusesAnExistingFile_data();
    void createEmptyRefusesAnExistingFile();
    void missingFileIsNamedAndNotCreated_data();
    void missingFileIsNamedAndNotCreated();
    void textInNoRowIsNoCurrentRecord_data();
    void textInNoRowIsNoCurrentRecord();
    void listInKeyOrderKeepsEveryText_data();
    void listInKeyOrderKeepsEveryText();
    void countIsExact_data();
    void countIsExact();
    void duplicateTextsActOnTheFirstRow();
    void pathFormsReachOneFile_data();
    void pathFormsReachOneFile();
    void textIsStoredVerbatim_data();
    void textIsStoredVerbatim();
    void allowedDomainsAreTheFirstRowsInNaturalOrder();
    void visitIsVisibleToAFreshObject();
    void sortedList_data();
    void sortedList();
    void clearLogEmptiesOnlyTheLog();
};

// Every call must close and remove its own connection.
void LinksDatabaseTest::init() {
    QTest::failOnWarning(QRegularExpression(".*"));
}

// Fails the row if any QSqlDatabase connection name is still registered after it.
void LinksDatabaseTest::cleanup() {
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

void LinksDatabaseTest::createEmptyMakesTheSchema() {
    // The default fixture yields an empty database. Columns come back as a name followed by the
    // declared type.
    const DatabaseFixture fixture;
    QVERIFY(fixture.isValid());
    const QString file = fixture.databasePath();
    QCOMPARE(TestDatabase::columns(file, "Links"),
             QStringList({"ID INTEGER", "Name TEXT", "URL TEXT"}));
    QCOMPARE(TestDatabase::columns(file, "Domains"), QStringList({"ID INTEGER", "URL TEXT"}));
    QCOMPARE(TestDatabase::columns(file, "Visited"),
             QStringList({"ID INTEGER", "Visited TEXT", "VisitedAt INTEGER", "Host TEXT"}));
    QCOMPARE(TestDatabase::columns(file, "TimeUsage"),
             QStringList({"ID INTEGER", "Kind TEXT", "Day TEXT", "Seconds INTEGER",
                          "Moment INTEGER", "Note TEXT"}));
    // Every table starts empty, and Links.mdb is the only file in the directory, with no journal
    // beside it.
    QCOMPARE(TestDatabase::dump(file), QStringList());
    QCOMPARE(fixture.entries(), QStringList{"Links.mdb"});
}

// existingName is a spelling of the database name that already occupies the directory.
void LinksDatabaseTest::createEmptyRefusesAnExistingFile_data() {
    QTest::addColumn<QString>("existingName");
    QTest::newRow("same name") << "Links.mdb";
    QTest::newRow("other letter case") << "links.MDB";
}

void LinksDatabaseTest::createEmptyRefusesAnExistingFile() {
    QFETCH(QString, existingName);
    // The fixture holds a directory only; the foreign file is written next.
    const DatabaseFixture fixture(QString{});
    const QByteArray content("not a database, but somebody's file");
    QVERIFY(TestDatabase::writeBytes(fixture.filePath(existingName), content));

    // The application directory's database in any letter case is the one to create.
    const QString error =
        LinksDatabase::createEmpty(AppPaths::withPagesInside(fixture.directory()).database());

    // The error names the file as spelled on disk. This shows that database() resolved to
    // links.MDB instead of the usual spelling.
    QCOMPARE(error,
             QStringLiteral("The file '%1' already exists.").arg(fixture.filePath(existingName)));
    // The foreign file is left byte for byte, and no second file appears.
    QCOMPARE(TestDatabase::readBytes(fixture.filePath(existingName)), content);
    QCOMPARE(fixture.entries(), QStringList{existingName});
}

void LinksDatabaseTest::missingFileIsNamedAndNotCreated_data() {
    QTest::addColumn<Call>("call");
    // Each row wraps one public method in a Call that returns only its error text, so one test
    // body covers all twelve methods. Inside a lambda stored in Call, auto& binds to a const
    // LinksDatabase&.
    const auto row = [](const char* name, Call call) { QTest::newRow(name) << call; };
    row("list in key order", [](auto& db) { return db.listInKeyOrder(Table::Links).error; });
    row("look up", [](auto& db) { return db.lookUp(Table::Domains, "example.org").error; });
    row("add link", [](auto& db) { return db.addLink("Home", "https://example.org/"); });
    row("add domain", [](auto& db) { return db.addDomain("example.org"); });
    row("edit link", [](auto& db) { return db.editLink("Home", "Home", "https://a.org/"); });
    row("edit domain", [](auto& db) { return db.editDomain("example.org", "a.org"); });
    row("delete", [](auto& db) { return db.remove(Table::Links, "Home"); });
    row("count", [](auto& db) { return db.count(Table::Visited).error; });
    row("sorted list",
        [](auto& db) { return db.sortedList(Table::Visited, SortOrder::Ascending).error; });
    row("append visit", [](auto& db) { return db.appendVisit("https://example.org/"); });
    row("allowed domains", [](auto& db) { return db.allowedDomains().error; });
    row("clear log", [](auto& db) { return db.clearLog(); });
}

void LinksDatabaseTest::missingFileIsNamedAndNotCreated() {
    QFETCH(Call, call);
    const DatabaseFixture fixture(QString{});

    // The path is built by appending /Links.mdb by hand, and the error must quote it exactly as
    // fixture.filePath spells it.
    const QString error = call(LinksDatabase(fixture.directory() + "/Links.mdb"));

    QCOMPARE(error, QStringLiteral("Could not find file '%1'.").arg(fixture.filePath("Links.mdb")));
    // No call may create the file, not even the adding calls or clearLog.
    QCOMPARE(fixture.entries(), QStringList());
}

void LinksDatabaseTest::textInNoRowIsNoCurrentRecord_data() {
    QTest::addColumn<Call>("call");
    const auto row = [](const char* name, Call call) { QTest::newRow(name) << call; };
    // count on an empty table fails with the no-record error instead of returning 0.
    row("count of an empty table", [](auto& db) { return db.count(Table::Visited).error; });
    row("look-up past the end", [](auto& db) { return db.lookUp(Table::Links, "Nowhere").error; });
    // The stored domain is EXAMPLE.ORG, so example.org must miss.
    row("look-up is case-sensitive",
        [](auto& db) { return db.lookUp(Table::Domains, "example.org").error; });
    // % is matched as a literal character, not as a wildcard.
    row("look-up is not a pattern",
        [](auto& db) { return db.lookUp(Table::Domains, "EXAMPLE%").error; });
    // A trailing blank is not trimmed away before matching.
    row("look-up keeps blanks",
        [](auto& db) { return db.lookUp(Table::Domains, "EXAMPLE.ORG ").error; });
    // home differs from the stored Home only in letter case.
    row("edit link past the end",
        [](auto& db) { return db.editLink("home", "Home", "https://a.org/"); });
    row("edit domain past the end", [](auto& db) { return db.editDomain("example.org", "a"); });
    row("delete past the end", [](auto& db) { return db.remove(Table::Domains, "example.org"); });
}

void LinksDatabaseTest::textInNoRowIsNoCurrentRecord() {
    QFETCH(Call, call);
    const DatabaseFixture fixture;
    const LinksDatabase db(fixture.databasePath());
    // The setup goes through the class itself: one link, Home, and one domain, EXAMPLE.ORG, each
    // returning an empty error.
    QVERIFY(db.addLink("Home", "https://example.org/").isEmpty());
    QVERIFY(db.addDomain("EXAMPLE.ORG").isEmpty());
    const QStringList rows = TestDatabase::dump(fixture.databasePath());

    QCOMPARE(call(db), QStringLiteral("No current record."));
    // A failed edit or delete leaves every row as it was.
    QCOMPARE(TestDatabase::dump(fixture.databasePath()), rows);
}

void LinksDatabaseTest::listInKeyOrderKeepsEveryText_data() {
    QTest::addColumn<Table>("table");
    QTest::newRow("Links") << Table::Links;
    QTest::newRow("Domains") << Table::Domains;
    QTest::newRow("Visited") << Table::Visited;
}

void LinksDatabaseTest::listInKeyOrderKeepsEveryText() {
    QFETCH(Table, table);
    const DatabaseFixture fixture;
    // The texts are unsorted and include a duplicate, surrounding blanks and an empty text. They
    // must come back in insertion order, unchanged, with none dropped.
    const QStringList texts{"zeta", "alpha", " padded ", "alpha", ""};
    QVERIFY(insertTexts(fixture.databasePath(), table, texts));

    const auto listed = LinksDatabase(fixture.databasePath()).listInKeyOrder(table);

    QCOMPARE(listed.error, QString());
    QCOMPARE(listed.value, texts);
}

void LinksDatabaseTest::countIsExact_data() {
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("rows");
    QTest::newRow("one link") << Table::Links << 1;
    QTest::newRow("domains") << Table::Domains << 7;
    // 1001 rows is one more than allowedDomains returns by default, which shows that count has no
    // such limit.
    QTest::newRow("long log") << Table::Visited << 1001;
}

void LinksDatabaseTest::countIsExact() {
    QFETCH(Table, table);
    QFETCH(int, rows);
    const DatabaseFixture fixture;
    QVERIFY(insertTexts(fixture.databasePath(), table, TestDatabase::numbered("row %1", rows)));

    const auto counted = LinksDatabase(fixture.databasePath()).count(table);

    QCOMPARE(counted.error, QString());
    QCOMPARE(counted.value, rows);
}

// The Twin links get IDs 1 and 3, and twin.org gets domain IDs 1, 3 and 4. Every look-up, edit and
// removal must hit only the lowest of these IDs.
void LinksDatabaseTest::duplicateTextsActOnTheFirstRow() {
    const DatabaseFixture fixture;
    const QString file = fixture.databasePath();
    const LinksDatabase db(file);
    QVERIFY(db.addLink("Twin", "https://first.org/").isEmpty());
    QVERIFY(db.addLink("Other", "https://other.org/").isEmpty());
    QVERIFY(db.addLink("Twin", "https://second.org/").isEmpty());
    QVERIFY(insertTexts(file, Table::Domains, {"twin.org", "other.org", "twin.org", "twin.org"}));

    QCOMPARE(db.lookUp(Table::Links, "Twin").value.url, QStringLiteral("https://first.org/"));
    QVERIFY(db.editLink("Twin", "Twin", "https://edited.org/").isEmpty());
    QVERIFY(db.editDomain("twin.org", "edited.org").isEmpty());
    // Each dump line is the table name, the ID and the remaining columns, joined by |.
    QCOMPARE(TestDatabase::dump(file),
             QStringList({"Links|1|Twin|https://edited.org/", "Links|2|Other|https://other.org/",
                          "Links|3|Twin|https://second.org/", "Domains|1|edited.org",
                          "Domains|2|other.org", "Domains|3|twin.org", "Domains|4|twin.org"}));

    QVERIFY(db.remove(Table::Links, "Twin").isEmpty());
    QVERIFY(db.remove(Table::Domains, "twin.org").isEmpty());
    QCOMPARE(TestDatabase::dump(file),
             QStringList({"Links|2|Other|https://other.org/", "Links|3|Twin|https://second.org/",
                          "Domains|1|edited.org", "Domains|2|other.org", "Domains|4|twin.org"}));
    // With ID 1 removed, the other Twin link, ID 3, is now the one found.
    QCOMPARE(db.lookUp(Table::Links, "Twin").value.url, QStringLiteral("https://second.org/"));
}

void LinksDatabaseTest::pathFormsReachOneFile_data() {
    // fileOnDisk is the database name as created. The suffix is appended to the directory string
    // before AppPaths sees it.
    QTest::addColumn<QString>("fileOnDisk");
    QTest::addColumn<QString>("directoryPrefix");
    QTest::addColumn<QString>("directorySuffix");
    const auto row = [](const char* name, const char* onDisk, const char* prefix,
                        const char* suffix) { QTest::newRow(name) << onDisk << prefix << suffix; };
    row("usual spelling", "Links.mdb", "zelvo-db", "");
    row("directory with its separator", "Links.mdb", "zelvo-db", "/");
    row("lower case on disk", "links.mdb", "zelvo-db", "");
    row("capitals on disk", "LINKS.MDB", "zelvo-db", "");
    // Combines a doubled separator with a lower-case name.
    row("doubled separator", "links.mdb", "zelvo-db", "//");
    row("characters with meaning in a URI", "Links.mdb", "zelvo db ?#%20&", "/");
}

// The application directory's database is found whatever the letter case of its name.
void LinksDatabaseTest::pathFormsReachOneFile() {
    QFETCH(QString, fileOnDisk);
    QFETCH(QString, directoryPrefix);
    QFETCH(QString, directorySuffix);
    const DatabaseFixture fixture(fileOnDisk, directoryPrefix);
    QVERIFY(fixture.isValid());
    const AppPaths paths = AppPaths::withPagesInside(fixture.directory() + directorySuffix);
    const LinksDatabase db(paths.database());

    QVERIFY(paths.databaseExists());
    // database() must return the fixture's exact string, with the case used on disk and without
    // the extra separators; for the capitals row it ends in /LINKS.MDB.
    QCOMPARE(paths.database(), fixture.databasePath());
    QCOMPARE(db.addDomain("example.org"), QString());
    QCOMPARE(db.count(Table::Domains).value, 1);
    QCOMPARE(TestDatabase::dump(fixture.databasePath()), QStringList{"Domains|1|example.org"});
    // Writing through the resolved path adds no file in another letter case.
    QCOMPARE(fixture.entries(), QStringList{fileOnDisk});
}

void LinksDatabaseTest::textIsStoredVerbatim_data() {
    QTest::addColumn<QString>("text");
    // Text that would break SQL built by joining strings must be stored exactly as given.
    QTest::newRow("statement in a name") << "x'); DROP TABLE Links; --";
    QTest::newRow("quotes") << "\"quoted\" 'single'";
    QTest::newRow("pattern characters") << "50%_off*?[a]";
    QTest::newRow("non-Latin letters") << QString::fromUtf8("Ärger ünd Łódź 東京 ✓");
    QTest::newRow("line break and blanks") << "  two\nlines  ";
    // A null QString. QString equality treats null and empty alike, so this row checks the empty
    // round-trip.
    QTest::newRow("null text") << QString();
}

void LinksDatabaseTest::textIsStoredVerbatim() {
    QFETCH(QString, text);
    const DatabaseFixture fixture;
    const LinksDatabase db(fixture.databasePath());
    // The URL is built from the text too, so the Links URL column is checked for verbatim storage
    // as well.
    const QString url = text + " (address)";

    QCOMPARE(db.addLink(text, url), QString());
    QCOMPARE(db.addDomain(text), QString());
    QCOMPARE(db.appendVisit(text), QString());

    // A look-up by the exact text must find the row in each of the three tables.
    const auto link = db.lookUp(Table::Links, text);
    QCOMPARE(link.error, QString());
    QCOMPARE(link.value.text, text);
    QCOMPARE(link.value.url, url);
    QCOMPARE(db.lookUp(Table::Domains, text).error, QString());
    QCOMPARE(db.lookUp(Table::Visited, text).error, QString());
    // Each table holds exactly the one row just added.
    for (const Table table : {Table::Links, Table::Domains, Table::Visited})
        QCOMPARE(db.listInKeyOrder(table).value, QStringList{text});
}

void LinksDatabaseTest::allowedDomainsAreTheFirstRowsInNaturalOrder() {
    const DatabaseFixture fixture;
    // Descending names, so that natural order differs from sorted order.
    QStringList domains;
    // Inserts domain1001 down to domain1, in that order.
    for (int i = 1001; i > 0; --i) domains.append(QStringLiteral("domain%1.example").arg(i));
    QVERIFY(insertTexts(fixture.databasePath(), Table::Domains, domains));
    const LinksDatabase db(fixture.databasePath());

    const auto allowed = db.allowedDomains();

    QCOMPARE(allowed.error, QString());
    // By default the result is 1000 rows in insertion order, domain1001 to domain2, leaving out
    // domain1. With a limit of 3 it is domain1001 to domain999.
    QCOMPARE(allowed.value, domains.mid(0, 1000));
    QCOMPARE(db.allowedDomains(3).value, domains.mid(0, 3));
}

void LinksDatabaseTest::visitIsVisibleToAFreshObject() {
    const DatabaseFixture fixture;
    // The whole text is stored as a single visit, blanks included.
    const QString visit = "https://blocked.example/ RESTRICTION ATTEMPT";

    // Written through a temporary object, so nothing held by the writer can serve the later read.
    QCOMPARE(LinksDatabase(fixture.directory() + "/Links.mdb").appendVisit(visit), QString());

    const LinksDatabase reader(fixture.directory() + "/Links.mdb");
    QCOMPARE(reader.listInKeyOrder(Table::Visited).value, QStringList{visit});
    QCOMPARE(reader.count(Table::Visited).value, 1);
    // No journal, write-ahead log or other file remains after the write.
    QCOMPARE(fixture.entries(), QStringList{"Links.mdb"});
}

void LinksDatabaseTest::sortedList_data() {
    QTest::addColumn<Table>("table");
    QTest::addColumn<SortOrder>("order");
    QTest::addColumn<QStringList>("sorted");
    // The expected orders for the four inserted texts b.org, a.org, Zeta.org and a.org, with the
    // duplicate kept.
    const QStringList ascending{"Zeta.org", "a.org", "a.org", "b.org"};
    const QStringList descending{"b.org", "a.org", "a.org", "Zeta.org"};
    // Sorting compares character codes: capitals come before small letters.
    QTest::newRow("domains ascending") << Table::Domains << SortOrder::Ascending << ascending;
    QTest::newRow("domains descending") << Table::Domains << SortOrder::Descending << descending;
    QTest::newRow("log ascending") << Table::Visited << SortOrder::Ascending << ascending;
    QTest::newRow("log descending") << Table::Visited << SortOrder::Descending << descending;
    // For Links, the sorted texts are the names that insertTexts stored.
    QTest::newRow("links ascending") << Table::Links << SortOrder::Ascending << ascending;
}

void LinksDatabaseTest::sortedList() {
    QFETCH(Table, table);
    QFETCH(SortOrder, order);
    QFETCH(QStringList, sorted);
    const DatabaseFixture fixture;
    QVERIFY(insertTexts(fixture.databasePath(), table, {"b.org", "a.org", "Zeta.org", "a.org"}));

    const auto listed = LinksDatabase(fixture.databasePath()).sortedList(table, order);

    QCOMPARE(listed.error, QString());
    QCOMPARE(listed.value, sorted);
}

void LinksDatabaseTest::clearLogEmptiesOnlyTheLog() {
    const DatabaseFixture fixture;
    const QString file = fixture.databasePath();
    // One row each in Links and Domains, plus five visits.
    QVERIFY(insertTexts(file, Table::Links, {"Home"}));
    QVERIFY(insertTexts(file, Table::Domains, {"example.org"}));
    QVERIFY(insertTexts(file, Table::Visited, TestDatabase::numbered("https://example.org/%1", 5)));
    const LinksDatabase db(file);

    QCOMPARE(db.clearLog(), QString());

    // On the emptied log, count fails with noCurrentRecordError instead of returning 0.
    QCOMPARE(db.count(Table::Visited).error, LinksDatabase::noCurrentRecordError());
    // Links and Domains survive with their original IDs.
    QCOMPARE(TestDatabase::dump(file),
             QStringList({"Links|1|Home|https://example.org/", "Domains|1|example.org"}));
}

// Generates main() for this test class without a GUI application object.
QTEST_GUILESS_MAIN(LinksDatabaseTest)
#include "tst_linksdatabase.moc"
