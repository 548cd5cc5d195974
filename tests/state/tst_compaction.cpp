/*
 * Drives DatabaseCompactor against SQLite files that DatabaseFixture lays out in a scratch
 * directory, and checks both what compact() reports and what it leaves on disk. Each test fills or
 * damages Links.mdb, sometimes places a stale crush.mdb beside it, and snapshots the rows with
 * TestDatabase::dump or the raw bytes. It then calls compact() once and compares the snapshot, the
 * directory listing and, where relevant, the file mode. init turns any Qt warning into a failure,
 * and cleanup requires that no QSqlDatabase connection is still open, so every path through the
 * compactor must close what it opens. The last test runs the database-making executable with
 * --if-missing and checks that it creates a database only where none exists.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QtTest>

#include "DatabaseFixture.h"
#include "state/AppPaths.h"
#include "state/DatabaseCompactor.h"
#include "state/LinksDatabase.h"

using Outcome = DatabaseCompactor::Outcome;

// Which stale crush.mdb placeLeftover puts next to the database before compaction: none, noise
// with a noise journal beside it, or a valid database holding a different row.
enum class Leftover { None, RandomBytes, OldDatabase };

// Registers Leftover with the meta-type system so that QTest data columns can carry it.
Q_DECLARE_METATYPE(Leftover)

namespace {

// Returns the permission bits, including setuid, setgid and sticky, masked with 07777 so that they
// compare directly with the octal modes in the test data, for example 0640. A failed stat gives
// -1, which matches no data row.
int modeOf(const QString& file) {
    struct stat status {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

// Noise from a fixed seed, so that a failure comes back on the next run.
QByteArray randomBytes(int size) {
    // Because the generator is static, every call continues one sequence. The bytes therefore
    // depend on the order of calls within the process, not only on the size, and each data row
    // that asks for noise gets different bytes.
    static QRandomGenerator generator(20261213);
    QByteArray bytes(size, '\0');
    // bounded(256) yields 0 to 255, so every byte value can occur.
    for (char& byte : bytes) byte = char(generator.bounded(256));
    return bytes;
}

// A database with rows in every table and free pages left by deleted visits, so that
// a compaction makes it smaller.
bool fillWithRowsAndFreeSpace(const QString& file) {
    // Inserts 3,000 visits into a fresh table, so they get IDs 1 to 3,000, then deletes every ID
    // above 100. That leaves 2 links, 2 domains and 100 visits, the 104 rows the tests expect. The
    // chain stops at the first failing step and returns false.
    return TestDatabase::insertEach(file, "INSERT INTO Links (Name, URL) VALUES (?, 'u')",
                                    {"Home", "Mail"}) &&
           TestDatabase::insertEach(file, "INSERT INTO Domains (URL) VALUES (?)",
                                    {"example.org", "EXAMPLE.ORG"}) &&
           TestDatabase::insertEach(
               file, "INSERT INTO Visited (Visited) VALUES (?)",
               TestDatabase::numbered("https://www.example.org/page/%1?q=%1", 3000)) &&
           TestDatabase::execute(file, "DELETE FROM Visited WHERE ID > 100");
}

// What an interrupted earlier run may have left as crush.mdb.
bool placeLeftover(Leftover leftover, const DatabaseFixture& fixture) {
    // The stale copy always sits in the fixture directory under the name crush.mdb, whatever the
    // database's own name or letter case.
    const QString copy = fixture.filePath("crush.mdb");
    switch (leftover) {
        case Leftover::None:
            return true;
        case Leftover::RandomBytes:
            // Puts noise in both the copy and a rollback journal beside it. The tests then expect
            // both files to be gone afterwards.
            return TestDatabase::writeBytes(copy, randomBytes(5000)) &&
                   TestDatabase::writeBytes(copy + "-journal", randomBytes(600));
        case Leftover::OldDatabase:
            // createEmpty returns an empty error text on success. The copy then holds a real
            // database with one link named Old, which the row comparison afterwards shows did not
            // end up in the compacted file.
            return LinksDatabase::createEmpty(copy).isEmpty() &&
                   TestDatabase::insertEach(copy, "INSERT INTO Links (Name, URL) VALUES (?, 'u')",
                                            {"Old"});
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// Fills a database in a fixture local to this call and returns its bytes, for data rows that need
// a real database image. If filling fails, the result is an empty array, and any row built from it
// then behaves like the empty-file row.
QByteArray filledDatabaseBytes() {
    const DatabaseFixture fixture;
    return fillWithRowsAndFreeSpace(fixture.databasePath())
               ? TestDatabase::readBytes(fixture.databasePath())
               : QByteArray();
}

// Makes a directory refuse new entries for as long as the object lives. The permission
// bits do not stop the superuser, who is stopped by the immutable flag instead.
class UnwritableDirectory {
public:
    // Makes the directory r-x for everyone, which stops ordinary users from creating entries. Only
    // if a probe file can still be created is the immutable flag set as well.
    explicit UnwritableDirectory(QString path) : m_path(std::move(path)) {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (acceptsNewFiles()) setImmutable(true);
    }
    // Clears the immutable flag first, because an immutable directory also refuses permission
    // changes. The mode restored is owner rwx only, not whatever the directory had before.
    ~UnwritableDirectory() {
        setImmutable(false);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Not copyable, so that exactly one object restores the directory.
    UnwritableDirectory(const UnwritableDirectory&) = delete;
    UnwritableDirectory& operator=(const UnwritableDirectory&) = delete;

    // Tests for real by creating and then removing a file named probe. The answer therefore
    // reflects the permission bits, the immutable flag and anything the running user is able to
    // bypass.
    bool acceptsNewFiles() const {
        QFile probe(m_path + "/probe");
        if (!probe.open(QIODevice::WriteOnly)) return false;
        probe.remove();
        return true;
    }

private:
    // Reads the directory's inode flags, toggles only FS_IMMUTABLE_FL and writes them back. Any
    // failure, such as lacking the right to set the flag, is ignored silently, and the test learns
    // the result only through acceptsNewFiles.
    void setImmutable(bool on) const {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    QString m_path;
};

}  // namespace

class CompactionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void compactionKeepsEveryRow_data();
    void compactionKeepsEveryRow();
    void compactsOnlyWithATenthOfThePagesFree_data();
    void compactsOnlyWithATenthOfThePagesFree();
    void everyTableOfTheFileIsCounted_data();
    void everyTableOfTheFileIsCounted();
    void damagedDatabaseIsLeftByteIdentical_data();
    void damagedDatabaseIsLeftByteIdentical();
    void unwritableDirectoryKeepsEveryRow_data();
    void unwritableDirectoryKeepsEveryRow();
    void missingDatabaseIsReported();
    void makeDatabaseCreatesOnlyWhenMissing_data();
    void makeDatabaseCreatesOnlyWhenMissing();
};

void CompactionTest::init() {
    // Any warning logged during a test, including one from the code under test, counts as a
    // failure.
    QTest::failOnWarning(QRegularExpression(".*"));
}

void CompactionTest::cleanup() {
    // Runs after each row. A connection left behind by the compactor or by the helpers shows up
    // here as a failure.
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

void CompactionTest::compactionKeepsEveryRow_data() {
    QTest::addColumn<QString>("directoryPrefix");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Leftover>("leftover");
    QTest::addColumn<int>("mode");
    // Each row gives the prefix for the fixture directory, the database name as spelled on disk,
    // the stale copy to place, and the octal mode the file gets before compaction and must still
    // have afterwards.
    const auto row = [](const char* name, const char* prefix, const char* fileName,
                        Leftover leftover, int mode) {
        QTest::newRow(name) << prefix << fileName << leftover << mode;
    };
    row("plain", "zelvo-db", "Links.mdb", Leftover::None, 0644);
    // The upper-case name and mode 0600 check that the rewritten file keeps both its spelling on
    // disk and its restrictive mode.
    row("capital name, private file", "zelvo-db", "LINKS.MDB", Leftover::None, 0600);
    row("stale copy of random bytes", "zelvo-db", "Links.mdb", Leftover::RandomBytes, 0644);
    row("stale copy holding an old database", "zelvo-db", "links.mdb", Leftover::OldDatabase, 0640);
    // A space, ?, #, %20 and & in the directory name are all characters that a file: URI treats
    // specially.
    row("characters with meaning in a URI", "zelvo db ?#%20&", "Links.mdb", Leftover::None, 0644);
}

void CompactionTest::compactionKeepsEveryRow() {
    QFETCH(QString, directoryPrefix);
    QFETCH(QString, fileName);
    QFETCH(Leftover, leftover);
    QFETCH(int, mode);
    const DatabaseFixture fixture(fileName, directoryPrefix);
    const QString file = fixture.databasePath();
    QVERIFY(fillWithRowsAndFreeSpace(file));
    // The mode is set after filling and before compaction, so it has to survive the rewrite. chmod
    // is checked for 0 so that a chmod failure is not mistaken for a compactor fault.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
    QVERIFY(placeLeftover(leftover, fixture));
    // The snapshot is taken after the leftover is placed. A compacted file that picked up the
    // stale copy's rows would therefore not match it.
    const QStringList rows = TestDatabase::dump(file);
    // 2 links + 2 domains + 100 visits = 104 rows.
    QCOMPARE(rows.size(), 104);
    const qint64 sizeBefore = QFileInfo(file).size();

    // The compactor receives the directory, not the file, and must find the database under
    // whatever letter case the row uses.
    QCOMPARE(DatabaseCompactor(AppPaths::withPagesInside(fixture.directory())).compact(),
             Outcome::Compacted);

    QCOMPARE(TestDatabase::dump(file), rows);
    // Only the database remains, under its original spelling. The stale copy and its journal are
    // gone, and no other file was left behind.
    QCOMPARE(fixture.entries(), QStringList{fileName});
    // The pages freed by the 2,900 deleted visits must have been reclaimed.
    QVERIFY(QFileInfo(file).size() < sizeBefore);
    QCOMPARE(modeOf(file), mode);
}

// 3,000 visits, then `deleted` of them gone again: their pages are free.
void CompactionTest::compactsOnlyWithATenthOfThePagesFree_data() {
    // Each row gives how many visits to delete, counting up from ID 1, and whether that frees
    // enough pages to compact.
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("compacted");
    QTest::newRow("no free page") << 0 << false;
    QTest::newRow("a few free pages") << 150 << false;
    QTest::newRow("a fifth of the pages free") << 600 << true;
    QTest::newRow("nearly every page free") << 2900 << true;
}

void CompactionTest::compactsOnlyWithATenthOfThePagesFree() {
    QFETCH(int, deleted);
    QFETCH(bool, compacted);
    const DatabaseFixture fixture;
    const QString file = fixture.databasePath();
    QVERIFY(TestDatabase::insertEach(
        file, "INSERT INTO Visited (Visited) VALUES (?)",
        TestDatabase::numbered("https://www.example.org/page/%1?q=%1", 3000)));
    QVERIFY(TestDatabase::execute(
        file, QStringLiteral("DELETE FROM Visited WHERE ID <= %1").arg(deleted)));
    // The same rows delivered to the central log: they leave its queue too.
    QVERIFY(TestDatabase::execute(
        file, QStringLiteral("DELETE FROM CentralOutbox WHERE ID <= %1").arg(deleted)));
    // Both counts are read after the deletes. Under free * 10 >= pages, 20 free pages out of 200
    // qualify (200 >= 200), 19 do not (190 < 200), and zero free pages never do.
    const qint64 pages = TestDatabase::number(file, "PRAGMA page_count");
    const qint64 free = TestDatabase::number(file, "PRAGMA freelist_count");
    // The rows stand on the side of the threshold their name says.
    QCOMPARE(free * 10 >= pages && free > 0, compacted);
    // A stale copy is present in every row, so both outcomes are checked for removing it.
    QVERIFY(placeLeftover(Leftover::RandomBytes, fixture));
    const QStringList rows = TestDatabase::dump(file);
    // Raw bytes, used to show that a run which reclaims nothing does not rewrite the file at all.
    const QByteArray bytes = TestDatabase::readBytes(file);

    // Below the threshold, compact() reports NothingToReclaim instead of Compacted.
    QCOMPARE(DatabaseCompactor(AppPaths::withPagesInside(fixture.directory())).compact(),
             compacted ? Outcome::Compacted : Outcome::NothingToReclaim);

    QCOMPARE(TestDatabase::dump(file), rows);
    // Links and Domains are empty in this test, so the dump holds only the remaining visits:
    // deleting 600 leaves 2,400.
    QCOMPARE(rows.size(), 3000 - deleted);
    // Even when there is nothing to reclaim, the stale crush.mdb and its journal are removed.
    QCOMPARE(fixture.entries(), QStringList{"Links.mdb"});
    if (compacted) {
        // A compaction leaves no free page at all.
        QCOMPARE(TestDatabase::number(file, "PRAGMA freelist_count"), 0);
    } else {
        QCOMPARE(TestDatabase::readBytes(file), bytes);
    }
}

// A table that the file holds beyond the three of today, or the lack of one of them, does
// not stop the compaction, and the copy keeps every row of every table.
void CompactionTest::everyTableOfTheFileIsCounted_data() {
    // change is SQL run on the filled database. table names the table whose rows are counted
    // afterwards, and rows is how many it must then hold.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    // A table name containing a blank and doubled quotes checks that such a table is carried
    // through compaction with its rows.
    QTest::newRow("a table added later")
        << "CREATE TABLE \"Time \"\"Usage\"\"\" (Day TEXT, Minutes INTEGER)"
        << "\"Time \"\"Usage\"\"\"" << 2;
    // With Domains dropped, the count falls on Links, which already holds the two rows Home and
    // Mail from fillWithRowsAndFreeSpace.
    QTest::newRow("no domain table") << "DROP TABLE Domains"
                                     << "Links" << 2;
}

void CompactionTest::everyTableOfTheFileIsCounted() {
    QFETCH(QString, change);
    QFETCH(QString, table);
    QFETCH(int, rows);
    const DatabaseFixture fixture;
    const QString file = fixture.databasePath();
    QVERIFY(fillWithRowsAndFreeSpace(file));
    QVERIFY(TestDatabase::execute(file, change));
    // Only an added table needs filling: two rows, Monday and Tuesday, each with 30 minutes.
    if (table != QLatin1String("Links")) {
        QVERIFY(TestDatabase::insertEach(file, "INSERT INTO " + table + " VALUES (?, 30)",
                                         {"Monday", "Tuesday"}));
    }
    // The visit count is taken before compaction; it is 100 after fillWithRowsAndFreeSpace.
    const qint64 visits = TestDatabase::number(file, "SELECT COUNT(*) FROM Visited");

    QCOMPARE(DatabaseCompactor(AppPaths::withPagesInside(fixture.directory())).compact(),
             Outcome::Compacted);

    QCOMPARE(TestDatabase::number(file, "SELECT COUNT(*) FROM " + table), rows);
    QCOMPARE(TestDatabase::number(file, "SELECT COUNT(*) FROM Visited"), visits);
    // The deleted visits' pages are gone, whatever tables the file had.
    QCOMPARE(TestDatabase::number(file, "PRAGMA freelist_count"), 0);
    QCOMPARE(fixture.entries(), QStringList{"Links.mdb"});
}

void CompactionTest::damagedDatabaseIsLeftByteIdentical_data() {
    // Each row's content must come through an attempted compaction unchanged.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("random bytes") << randomBytes(8192);
    // A valid 16-byte header followed by noise, so the file looks like a database at first glance
    // but cannot be read.
    QTest::newRow("database header, then noise")
        << QByteArray("SQLite format 3\0", 16) + randomBytes(8176);
    // Page size 4096 and write-ahead logging: the engine makes its -wal and -shm files even
    // to read such a file.
    QTest::newRow("header claiming write-ahead logging, then noise")
        << QByteArray("SQLite format 3\0\x10\x00\x02\x02", 20) + randomBytes(8172);
    // The first half of a real filled image: the header is intact, but pages it refers to are
    // missing.
    const QByteArray whole = filledDatabaseBytes();
    QTest::newRow("first half of a database") << whole.left(whole.size() / 2);
    // A zero-byte file still counts as present, so the outcome is Skipped, not Missing.
    QTest::newRow("empty file") << QByteArray();
}

void CompactionTest::damagedDatabaseIsLeftByteIdentical() {
    QFETCH(QByteArray, content);
    // An empty file name gives a fixture directory with no database in it, and the test writes the
    // file itself.
    const DatabaseFixture fixture(QString{});
    const QString file = fixture.filePath("Links.mdb");
    QVERIFY(TestDatabase::writeBytes(file, content));

    // Skipped is expected for every row, including the empty file.
    QCOMPARE(DatabaseCompactor(AppPaths::withPagesInside(fixture.directory())).compact(),
             Outcome::Skipped);

    QCOMPARE(TestDatabase::readBytes(file), content);
    // The attempt must leave no -journal, -wal, -shm or crush.mdb behind, even for the header that
    // asks for write-ahead logging.
    QCOMPARE(fixture.entries(), QStringList{"Links.mdb"});
}

void CompactionTest::unwritableDirectoryKeepsEveryRow_data() {
    QTest::addColumn<Leftover>("leftover");
    QTest::newRow("no stale copy") << Leftover::None;
    // Here the stale crush.mdb cannot be deleted either, and it simply has to stay.
    QTest::newRow("stale copy that cannot be removed") << Leftover::RandomBytes;
}

void CompactionTest::unwritableDirectoryKeepsEveryRow() {
    QFETCH(Leftover, leftover);
    const DatabaseFixture fixture;
    const QString file = fixture.databasePath();
    QVERIFY(fillWithRowsAndFreeSpace(file));
    QVERIFY(placeLeftover(leftover, fixture));
    // The baselines are captured while the directory is still writable.
    const QStringList entries = fixture.entries();
    const QByteArray bytes = TestDatabase::readBytes(file);
    const QStringList rows = TestDatabase::dump(file);
    QCOMPARE(rows.size(), 104);

    // Declared after the fixture, so it is destroyed first and the fixture gets a writable
    // directory back for its own cleanup.
    const UnwritableDirectory unwritable(fixture.directory());
    // Neither the permission bits nor the immutable flag took hold, so the case cannot be set up
    // on this system.
    if (unwritable.acceptsNewFiles()) QSKIP("This file system lets the test write anywhere.");

    // With no room for a copy, the compactor has to give up without touching the database.
    QCOMPARE(DatabaseCompactor(AppPaths::withPagesInside(fixture.directory())).compact(),
             Outcome::Skipped);

    QCOMPARE(TestDatabase::readBytes(file), bytes);
    QCOMPARE(TestDatabase::dump(file), rows);
    // The listing matches the one from before: nothing was added and nothing removed, the stale
    // copy included.
    QCOMPARE(fixture.entries(), entries);
}

void CompactionTest::missingDatabaseIsReported() {
    const DatabaseFixture fixture(QString{});

    // An empty directory gives Missing, and the compactor creates nothing, not even an empty
    // database.
    QCOMPARE(DatabaseCompactor(AppPaths::withPagesInside(fixture.directory())).compact(),
             Outcome::Missing);

    QCOMPARE(fixture.entries(), QStringList());
}

void CompactionTest::makeDatabaseCreatesOnlyWhenMissing_data() {
    QTest::addColumn<QString>("existingName");
    QTest::addColumn<QByteArray>("content");
    // One filled image is shared by the first two rows.
    const QByteArray database = filledDatabaseBytes();
    QTest::newRow("database with rows") << "Links.mdb" << database;
    // A name in another letter case counts as the existing database, so the tool must not add
    // Links.mdb beside it.
    QTest::newRow("database in other letter case") << "links.MDB" << database;
    // Content that is not a database still counts as present; the tool is expected to leave it
    // alone.
    QTest::newRow("file that is no database") << "Links.mdb" << randomBytes(3000);
    // With an empty name nothing is written beforehand, and the tool must create Links.mdb.
    QTest::newRow("nothing there") << QString() << QByteArray();
}

void CompactionTest::makeDatabaseCreatesOnlyWhenMissing() {
    QFETCH(QString, existingName);
    QFETCH(QByteArray, content);
    const DatabaseFixture fixture(QString{});
    const QString existing = fixture.filePath(existingName);
    if (!existingName.isEmpty()) QVERIFY(TestDatabase::writeBytes(existing, content));
    // Taken before the tool runs, so the else branch can show the file was not even rewritten with
    // the same bytes. For the empty-name row it is never compared.
    const QDateTime modified = QFileInfo(existing).lastModified();

    QProcess tool;
    // The tool gets --if-missing and the directory. waitForFinished uses its default timeout, and
    // a crash or a nonzero exit fails the test before anything on disk is examined.
    tool.start(ZELVO_MAKE_DATABASE, {"--if-missing", fixture.directory()});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);

    if (existingName.isEmpty()) {
        QCOMPARE(fixture.entries(), QStringList{"Links.mdb"});
        // A newly created database has the same Links columns that createEmptyMakesTheSchema
        // expects.
        QCOMPARE(TestDatabase::columns(fixture.filePath("Links.mdb"), "Links"),
                 QStringList({"ID INTEGER", "Name TEXT", "URL TEXT"}));
    } else {
        QCOMPARE(fixture.entries(), QStringList{existingName});
        QCOMPARE(TestDatabase::readBytes(existing), content);
        QCOMPARE(QFileInfo(existing).lastModified(), modified);
    }
}

// Generates main() for this test class without a GUI application object.
QTEST_GUILESS_MAIN(CompactionTest)
#include "tst_compaction.moc"
