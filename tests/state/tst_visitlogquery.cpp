/*
 * Checks the read side of the visit log against one shared database whose eight rows are laid down
 * once in initTestCase. The tests cover filtering by text, refusal, day range and id snapshot,
 * paging backwards by id, per-day and per-host counts, reading an older table that lacks time and
 * host columns, and CSV export through VisitLogCsv. Most tests open a VisitLogQuery on that file
 * with the Berlin zone. cleanup requires that no Qt SQL connection outlives a test, and init fails
 * a test on any warning.
 */
#include <QFile>
#include <QSqlDatabase>
#include <QtTest>

#include "DatabaseFixture.h"
#include "state/LinksDatabase.h"
#include "state/VisitLogCsv.h"
#include "state/VisitLogQuery.h"

using Filter = VisitLogQuery::Filter;
// Lets QTest::addColumn and QFETCH carry the filter type as a data-driven column.
Q_DECLARE_METATYPE(Filter)

namespace {

// Day boundaries and the times written to CSV are taken in this zone; the validity check at the
// start of initTestCase stops the run if the system lacks it.
const QTimeZone kZone("Europe/Berlin");
const QDate kToday(2026, 3, 31);  // the clocks went forward on 29 March

// A wall-clock time on a day of 2026 in kZone; row 4 uses the last millisecond of 28 March to show
// that a day's end stays inside that day.
QDateTime local(int month, int day, int hour, int minute = 0, int second = 0, int ms = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second, ms), kZone);
}

QList<qint64> idsOf(const QList<VisitLogQuery::Row>& rows) {
    QList<qint64> ids;
    for (const auto& row : rows) ids << row.id;
    return ids;
}

Filter textFilter(const QString& text) {
    Filter f;
    f.text = text;
    return f;
}

// An invalid QDate leaves that end open, as the "from a day on" and "up to a day" rows use.
Filter dateFilter(QDate from, QDate to) {
    Filter f;
    f.from = from;
    f.to = to;
    return f;
}

}  // namespace

class VisitLogQueryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void cleanup() { QCOMPARE(QSqlDatabase::connectionNames(), QStringList()); }

    void filtersAndCounts_data();
    void filtersAndCounts();
    void pagesJoinUpToTheWholeList();
    void rowReadsAsAddressTimeAndRefusal();
    void perDayCountsFollowTheFilter();
    void topHostsFollowTheFilter();
    void olderLogReadsWithoutTimes();
    void csvField_data();
    void csvField();
    void exportWritesEveryMatchingRow();
    void missingFileIsAnError();

private:
    DatabaseFixture m_fixture;
    QString m_file;
};

// Rows 1-8: one from before times were kept, then visits out of time order.
void VisitLogQueryTest::initTestCase() {
    QVERIFY(kZone.isValid());
    m_file = m_fixture.databasePath();
    // Row 1 goes in directly, with only its text, so it has no time, no refusal and no host.
    QVERIFY(TestDatabase::execute(m_file,
                                  "INSERT INTO Visited (Visited) VALUES ('http://old.example/')"));
    const LinksDatabase db(m_file);
    // These become rows 2 to 8 in this order. Row 8 lies in February, so ids do not follow time,
    // and the expected lists, ordered by id, tell the two orders apart. The suffix marks a refused
    // visit.
    const std::pair<const char*, QDateTime> visits[] = {
        {"https://a.example/1", local(3, 1, 10)},
        {"https://b.example/x RESTRICTION ATTEMPT", local(3, 2, 0)},
        {"https://a.example/2", local(3, 28, 23, 59, 59, 999)},
        {"https://a.example/3", local(3, 29, 12)},
        {"https://c.example/?q=100%_off RESTRICTION ATTEMPT", local(3, 31, 8)},
        {"https://b.example/y", local(3, 31, 9)},
        {"https://a.example/4", local(2, 28, 10)},
    };
    // appendVisit returns an empty string on success and the engine's message otherwise.
    for (const auto& [text, at] : visits) QCOMPARE(db.appendVisit(text, at), QString());
}

// Expected ids are listed newest id first. Worked case: "range keeps both ends" takes row 3 at 2
// March 00:00 and row 4 at 28 March 23:59:59.999, but not row 2 on 1 March or row 5 on 29 March.
void VisitLogQueryTest::filtersAndCounts_data() {
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<QList<qint64>>("ids");
    Filter refused;
    refused.refusedOnly = true;
    Filter refusedB = refused;
    refusedB.text = "b.example";
    Filter upTo5;
    upTo5.upToId = 5;
    Filter refusedInMarch = dateFilter({2026, 3, 1}, {2026, 3, 30});
    refusedInMarch.refusedOnly = true;

    QTest::newRow("no filter") << Filter() << QList<qint64>{8, 7, 6, 5, 4, 3, 2, 1};
    QTest::newRow("text ignores case") << textFilter("A.EXAMPLE") << QList<qint64>{8, 5, 4, 2};
    // Only row 6 matches, so % and _ are matched as characters rather than as wildcards.
    QTest::newRow("wildcards are plain text") << textFilter("%_off") << QList<qint64>{6};
    QTest::newRow("text in no row") << textFilter("a.example/9") << QList<qint64>{};
    QTest::newRow("refused only") << refused << QList<qint64>{6, 3};
    QTest::newRow("refused with text") << refusedB << QList<qint64>{3};
    QTest::newRow("range keeps both ends")
        << dateFilter({2026, 3, 2}, {2026, 3, 28}) << QList<qint64>{4, 3};
    QTest::newRow("from a day on") << dateFilter({2026, 3, 29}, {}) << QList<qint64>{7, 6, 5};
    // Row 1 has no time and so falls outside any date bound, while row 8 from February passes.
    QTest::newRow("up to a day") << dateFilter({}, {2026, 3, 1}) << QList<qint64>{8, 2};
    QTest::newRow("day without visits")
        << dateFilter({2026, 3, 30}, {2026, 3, 30}) << QList<qint64>{};
    QTest::newRow("refused in a range") << refusedInMarch << QList<qint64>{3};
    // upToId keeps ids at or below the bound, timeless row 1 included, so rows appended after a
    // snapshot stay out of it.
    QTest::newRow("rows up to a snapshot") << upTo5 << QList<qint64>{5, 4, 3, 2, 1};
}

// page and count must agree on the same filter; the limit of 100 exceeds the eight rows, so one
// page is the whole result.
void VisitLogQueryTest::filtersAndCounts() {
    QFETCH(Filter, filter);
    QFETCH(QList<qint64>, ids);
    const VisitLogQuery query(m_file, kZone);

    const auto page = query.page(filter, 0, 100);
    const auto count = query.count(filter);

    QCOMPARE(page.error, QString());
    QCOMPARE(idsOf(page.value), ids);
    QCOMPARE(count.error, QString());
    QCOMPARE(count.value, ids.size());
}

// Walks backward in pages of three, passing the last id seen as the exclusive bound, with 0
// starting at the newest. Eight matches give the pages 8 7 6, then 5 4 3, then 2 1, and an empty
// page ends the loop.
void VisitLogQueryTest::pagesJoinUpToTheWholeList() {
    const VisitLogQuery query(m_file, kZone);
    QCOMPARE(query.newestId().value, 8);
    QList<qint64> seen;
    qint64 before = 0;
    for (;;) {
        const auto page = query.page(textFilter("example"), before, 3);
        QCOMPARE(page.error, QString());
        if (page.value.isEmpty()) break;
        QVERIFY(page.value.size() <= 3);
        seen << idsOf(page.value);
        before = page.value.last().id;
    }
    QCOMPARE(seen, (QList<qint64>{8, 7, 6, 5, 4, 3, 2, 1}));
}

void VisitLogQueryTest::rowReadsAsAddressTimeAndRefusal() {
    // The id bound is exclusive: below 7 with a limit of one gives row 6.
    const auto rows = VisitLogQuery(m_file, kZone).page(Filter(), 7, 1).value;
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].id, 6);
    // The refusal marker is cut from the stored text and reported through refused instead.
    QCOMPARE(rows[0].address, "https://c.example/?q=100%_off");
    QVERIFY(rows[0].refused);
    QCOMPARE(rows[0].at, local(3, 31, 8));
    QCOMPARE(rows[0].host, "c.example");

    // Row 1, the only row below 2, has no time and no host.
    const auto old = VisitLogQuery(m_file, kZone).page(Filter(), 2, 1).value;
    QCOMPARE(old.size(), 1);
    QVERIFY(!old[0].at.isValid());
    QVERIFY(!old[0].refused);
    QCOMPARE(old[0].host, QString());
}

// perDay gives 30 consecutive days ending on kToday, each counting plain visits and refused ones
// apart. Row 2 (1 March) and row 8 (February) fall before the window. Row 4 counts on 28 March. On
// 31 March, row 7 is a visit and row 6 a refusal, which gives 1/1.
void VisitLogQueryTest::perDayCountsFollowTheFilter() {
    const VisitLogQuery query(m_file, kZone);
    auto busyDays = [&](const Filter& filter) {
        const auto days = query.perDay(filter, kToday);
        // QCOMPARE returns from its enclosing function on failure, so it sits in a void lambda
        // inside this one, which returns a string.
        [&] {
            QCOMPARE(days.error, QString());
            QCOMPARE(days.value.size(), 30);
            QCOMPARE(days.value.first().day, QDate(2026, 3, 2));
            QCOMPARE(days.value.last().day, kToday);
        }();
        QStringList busy;
        for (const auto& day : days.value)
            if (day.visits || day.refused)
                busy << QStringLiteral("%1:%2/%3")
                            .arg(day.day.toString("MM-dd"))
                            .arg(day.visits)
                            .arg(day.refused);
        return busy.join(' ');
    };

    QCOMPARE(busyDays(Filter()), "03-02:0/1 03-28:1/0 03-29:1/0 03-31:1/1");
    Filter refused;
    refused.refusedOnly = true;
    QCOMPARE(busyDays(refused), "03-02:0/1 03-31:0/1");
    QCOMPARE(busyDays(textFilter("a.example")), "03-28:1/0 03-29:1/0");
    // Days outside the filter's range are still among the 30 but have zero counts, so only 29
    // March shows.
    QCOMPARE(busyDays(dateFilter({2026, 3, 29}, {2026, 3, 30})), "03-29:1/0");
}

// Hosts come most visits first and are cut to the limit. Refused visits count too, and row 1, with
// no host, is left out. For example, a.example has rows 2, 4, 5 and 8.
void VisitLogQueryTest::topHostsFollowTheFilter() {
    const VisitLogQuery query(m_file, kZone);
    auto hosts = [&](const Filter& filter, int limit) {
        QStringList texts;
        const auto top = query.topHosts(filter, limit);
        // The error text is returned in place of the list, so a failing query shows up in the
        // comparison.
        if (!top.ok()) return top.error;
        for (const auto& host : top.value)
            texts << QStringLiteral("%1=%2").arg(host.host).arg(host.visits);
        return texts.join(' ');
    };
    QCOMPARE(hosts(Filter(), 10), "a.example=4 b.example=2 c.example=1");
    QCOMPARE(hosts(Filter(), 2), "a.example=4 b.example=2");
    Filter refused;
    refused.refusedOnly = true;
    QCOMPARE(hosts(refused, 10), "b.example=1 c.example=1");
    QCOMPARE(hosts(dateFilter({2026, 3, 31}, {}), 10), "b.example=1 c.example=1");
}

// A table with only ID and Visited still reads. Addresses come out with the marker stripped and
// without times, so a date filter finds nothing, and there are no hosts.
void VisitLogQueryTest::olderLogReadsWithoutTimes() {
    // An empty file name gives a bare temporary directory with no database in it.
    const DatabaseFixture fixture{QString()};
    const QString file = fixture.filePath("Links.mdb");
    QVERIFY(TestDatabase::makeOlderDatabase(
        file, {"http://a.example/", "http://b.example/ RESTRICTION ATTEMPT"}));
    const VisitLogQuery query(file, kZone);

    const auto rows = query.page(Filter(), 0, 10);
    QCOMPARE(rows.error, QString());
    QCOMPARE(idsOf(rows.value), (QList<qint64>{2, 1}));
    QCOMPARE(rows.value[0].address, "http://b.example/");
    QVERIFY(!rows.value[0].at.isValid());
    QCOMPARE(query.count(dateFilter({2026, 3, 1}, {})).value, 0);
    QCOMPARE(query.topHosts(Filter()).value.size(), 0);
    // Read-only: the file keeps its older shape.
    QCOMPARE(TestDatabase::columns(file, "Visited"), QStringList({"ID INTEGER", "Visited TEXT"}));
}

// A field with a comma, quote or line break is quoted, with its quotes doubled. A field that
// begins with =, +, -, @, tab or carriage return also gets an apostrophe in front and is quoted.
// The same characters later in a field change nothing.
void VisitLogQueryTest::csvField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "https://a.example/"
                           << "https://a.example/";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "a,b"
                           << "\"a,b\"";
    QTest::newRow("quotes doubled") << "say \"hi\""
                                    << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "a\r\nb"
                                << "\"a\r\nb\"";
    QTest::newRow("equals") << "=HYPERLINK(\"x\")"
                            << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::newRow("plus") << "+1"
                          << "\"'+1\"";
    QTest::newRow("minus") << "-1"
                           << "\"'-1\"";
    QTest::newRow("at") << "@SUM(A1)"
                        << "\"'@SUM(A1)\"";
    QTest::newRow("tab") << "\tx"
                         << "\"'\tx\"";
    QTest::newRow("carriage return") << "\rx"
                                     << "\"'\rx\"";
    QTest::newRow("sign inside") << "a=b-c"
                                 << "a=b-c";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Łódź") << QString::fromUtf8("Łódź");
}

void VisitLogQueryTest::csvField() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(VisitLogCsv::field(text), written);
}

// Rows come out newest id first, with CRLF line ends, the time in kZone, the address without its
// marker, and Yes or No for refusal.
void VisitLogQueryTest::exportWritesEveryMatchingRow() {
    const DatabaseFixture target{QString()};
    const QString csv = target.filePath("log.csv");
    const VisitLogQuery query(m_file, kZone);
    Filter refused;
    refused.refusedOnly = true;

    QCOMPARE(VisitLogCsv::write(query, refused, csv, kZone), QString());
    QCOMPARE(TestDatabase::readBytes(csv),
             QByteArray("\xEF\xBB\xBF"
                        "Time,Address,Refused,Host\r\n"
                        "2026-03-31 08:00:00,https://c.example/?q=100%_off,Yes,c.example\r\n"
                        "2026-03-02 00:00:00,https://b.example/x,Yes,b.example\r\n"));

    QCOMPARE(VisitLogCsv::write(query, Filter(), csv, kZone), QString());
    const QList<QByteArray> lines = TestDatabase::readBytes(csv).split('\n');
    QCOMPARE(lines.size(), 1 + 8 + 1);
    QCOMPARE(lines.at(8), ",http://old.example/,No,\r");
}

// A missing database is an error for count, page and write alike. write leaves no output file
// behind, and the query does not create the database.
void VisitLogQueryTest::missingFileIsAnError() {
    const DatabaseFixture fixture{QString()};
    const VisitLogQuery query(fixture.filePath("Links.mdb"));
    QVERIFY(!query.count(Filter()).error.isEmpty());
    QVERIFY(!query.page(Filter(), 0, 10).ok());
    QVERIFY(!VisitLogCsv::write(query, Filter(), fixture.filePath("out.csv")).isEmpty());
    QVERIFY(!QFile::exists(fixture.filePath("out.csv")));
    QVERIFY(!QFile::exists(fixture.filePath("Links.mdb")));
}

QTEST_GUILESS_MAIN(VisitLogQueryTest)
#include "tst_visitlogquery.moc"
