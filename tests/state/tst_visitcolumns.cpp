/*
 * Checks the Visited table's columns and how LinksDatabase::appendVisit fills them. Each row gets
 * a running ID, the visited text, the time in milliseconds since the epoch and the host taken from
 * the text. It also checks that a database in the older layout gains the new columns without
 * losing rows, whether through upgradeVisitLog or through a visit. Rows are compared as dump lines
 * joined with '|'.
 */
#include <QSqlDatabase>
#include <QtTest>

#include "DatabaseFixture.h"
#include "state/LinksDatabase.h"

namespace {

// The Visited columns with their types, in table order; VisitedAt and Host come after the address.
const QStringList kVisitColumns{"ID INTEGER", "Visited TEXT", "VisitedAt INTEGER", "Host TEXT"};

// Keeps only the dump lines of the Visited table, each of which starts with the table name and a
// '|'.
QStringList visitRows(const QString& file) {
    QStringList rows;
    for (const QString& row : TestDatabase::dump(file))
        if (row.startsWith("Visited|")) rows << row;
    return rows;
}

}  // namespace

class VisitColumnsTest : public QObject {
    Q_OBJECT

private slots:
    // Any warning fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    // Every database connection must be closed once a test ends.
    void cleanup() { QCOMPARE(QSqlDatabase::connectionNames(), QStringList()); }

    void newDatabaseHasTheColumnsAfterTheAddress();
    void visitIsWrittenWithItsTimeAndHost_data();
    void visitIsWrittenWithItsTimeAndHost();
    void upgradeKeepsEveryRow();
    void visitOnAnOlderLogUpgradesIt();
};

void VisitColumnsTest::newDatabaseHasTheColumnsAfterTheAddress() {
    const DatabaseFixture fixture;
    QVERIFY(fixture.isValid());
    QCOMPARE(TestDatabase::columns(fixture.databasePath(), "Visited"), kVisitColumns);
}

// The host is lower-cased, and port, user name, path and query are dropped. A name with non-ASCII
// letters becomes its ACE form, and the RESTRICTION ATTEMPT suffix does not disturb it. Text
// without a scheme still yields a host, while a file URL or empty text gives an empty host.
void VisitColumnsTest::visitIsWrittenWithItsTimeAndHost_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::newRow("capital letters") << "https://WWW.Example.ORG/Page?A=B"
                                     << "www.example.org";
    QTest::newRow("refused") << "https://blocked.example/x RESTRICTION ATTEMPT"
                             << "blocked.example";
    QTest::newRow("port and user") << "http://me@127.0.0.1:8080/"
                                   << "127.0.0.1";
    QTest::newRow("international name")
        << QString::fromUtf8("http://Bücher.example/") << "xn--bcher-kva.example";
    QTest::newRow("typed without scheme") << "example.org/page RESTRICTION ATTEMPT"
                                          << "example.org";
    QTest::newRow("local file") << "file:///home/kid/page.html"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void VisitColumnsTest::visitIsWrittenWithItsTimeAndHost() {
    QFETCH(QString, text);
    QFETCH(QString, host);
    const DatabaseFixture fixture;
    // A fixed time, so the stored milliseconds can be compared exactly.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1796000000123, Qt::UTC);

    QCOMPARE(LinksDatabase(fixture.databasePath()).appendVisit(text, at), QString());

    const QStringList expected{"Visited", "1", text, "1796000000123", host};
    QCOMPARE(visitRows(fixture.databasePath()), QStringList{expected.join('|')});
}

void VisitColumnsTest::upgradeKeepsEveryRow() {
    const DatabaseFixture fixture{QString()};
    const QString file = fixture.filePath("Links.mdb");
    QVERIFY(TestDatabase::makeOlderDatabase(
        file, {"http://a.example/", "http://b.example/ RESTRICTION ATTEMPT"}));
    const LinksDatabase db(file);

    // Running the upgrade twice succeeds both times.
    QCOMPARE(db.upgradeVisitLog(), QString());
    QCOMPARE(db.upgradeVisitLog(), QString());

    QCOMPARE(TestDatabase::columns(file, "Visited"), kVisitColumns);
    QCOMPARE(db.appendVisit("http://c.example/", QDateTime::fromMSecsSinceEpoch(5, Qt::UTC)),
             QString());
    // Old rows keep their IDs and text, with an empty time and host, and the new row continues at
    // ID 3.
    QCOMPARE(visitRows(file), QStringList({"Visited|1|http://a.example/||",
                                           "Visited|2|http://b.example/ RESTRICTION ATTEMPT||",
                                           "Visited|3|http://c.example/|5|c.example"}));
    QCOMPARE(db.count(LinksDatabase::Table::Visited).value, 3);
}

// A log copied in after start-up still takes visits, and keeps its rows.
void VisitColumnsTest::visitOnAnOlderLogUpgradesIt() {
    const DatabaseFixture fixture{QString()};
    const QString file = fixture.filePath("Links.mdb");
    QVERIFY(TestDatabase::makeOlderDatabase(file, {"http://a.example/"}));

    // appendVisit on a database in the older layout still stores the visit and keeps the old row,
    // with the new columns in place.
    QCOMPARE(LinksDatabase(file).appendVisit("http://b.example/",
                                             QDateTime::fromMSecsSinceEpoch(7, Qt::UTC)),
             QString());

    QCOMPARE(visitRows(file), QStringList({"Visited|1|http://a.example/||",
                                           "Visited|2|http://b.example/|7|b.example"}));
}

QTEST_GUILESS_MAIN(VisitColumnsTest)
#include "tst_visitcolumns.moc"
