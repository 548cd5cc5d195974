/*
 * Builds test databases in temporary directories and reaches them through short-lived Qt SQL
 * connections of its own, outside the code under test. The SQL helpers all go through
 * withConnection, which opens only a file that already exists and removes its connection before
 * returning, so no connection name stays registered after a call. For that reason
 * makeOlderDatabase creates the empty file first, then adds tables and rows one connection at a
 * time.
 */
#include "DatabaseFixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <functional>

#include "state/LinksDatabase.h"

// QTemporaryDir fills the XXXXXX with random characters. m_valid needs the directory and, when a
// file name is given, an error-free createEmpty; with an empty name the directory alone decides.
DatabaseFixture::DatabaseFixture(const QString& fileName, const QString& directoryPrefix)
    : m_dir(QDir::tempPath() + QLatin1Char('/') + directoryPrefix + QStringLiteral("-XXXXXX")),
      m_fileName(fileName) {
    m_valid = m_dir.isValid() &&
              (fileName.isEmpty() || LinksDatabase::createEmpty(databasePath()).isEmpty());
}

// Sorted by name, with system entries included and the . and .. entries left out.
QStringList DatabaseFixture::entries() const {
    return QDir(directory())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

namespace TestDatabase {

namespace {

// The counter gives each call its own connection name. The inner scope destroys the QSqlDatabase
// handle before removeDatabase, which otherwise warns that the connection is still in use. The
// exists check comes first, so opening never creates a missing file. A false result covers a
// missing file, a failed open and failed work alike.
bool withConnection(const QString& file, bool readOnly,
                    const std::function<bool(QSqlDatabase&)>& work) {
    static int counter = 0;
    const QString name = QStringLiteral("test-fixture-%1").arg(counter++);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (readOnly) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(file);
        ok = QFile::exists(file) && db.open() && work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

}  // namespace

// One prepared statement runs once per value, and the first failure returns false before the
// commit. An empty list commits an empty transaction and returns true.
bool insertEach(const QString& file, const QString& statement, const QStringList& values) {
    return withConnection(file, false, [&](QSqlDatabase& db) {
        if (!db.transaction()) return false;
        QSqlQuery query(db);
        if (!query.prepare(statement)) return false;
        for (const QString& value : values) {
            query.addBindValue(value);
            if (!query.exec()) return false;
        }
        return db.commit();
    });
}

bool execute(const QString& file, const QString& statement) {
    return withConnection(file, false,
                          [&](QSqlDatabase& db) { return QSqlQuery(db).exec(statement); });
}

// Opened read-only; the result stays -1 when the file is missing, the statement fails or it yields
// no row.
qint64 number(const QString& file, const QString& statement) {
    qint64 result = -1;
    withConnection(file, true, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        if (!query.exec(statement) || !query.next()) return false;
        result = query.value(0).toLongLong();
        return true;
    });
    return result;
}

// Tables are read in the fixed order Links, Domains, Visited. If any table cannot be read, the
// whole dump is empty rather than partial.
QStringList dump(const QString& file) {
    QStringList rows;
    const bool complete = withConnection(file, true, [&](QSqlDatabase& db) {
        for (const QString table : {"Links", "Domains", "Visited"}) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table)))
                return false;
            while (query.next()) {
                QStringList fields{table};
                for (int i = 0; i < query.record().count(); ++i)
                    fields.append(query.value(i).toString());
                rows.append(fields.join(QLatin1Char('|')));
            }
        }
        return true;
    });
    return complete ? rows : QStringList();
}

QStringList columns(const QString& file, const QString& table) {
    QStringList result;
    withConnection(file, true, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        if (!query.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) "
                                          "ORDER BY cid")))
            return false;
        query.addBindValue(table);
        if (!query.exec()) return false;
        while (query.next())
            result.append(query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString());
        return true;
    });
    return result;
}

// Opening for writing creates the file, or empties an existing one, before the tables are made.
bool makeOlderDatabase(const QString& file, const QStringList& visits) {
    // The helpers here work on an existing file only.
    if (!QFile(file).open(QIODevice::WriteOnly)) return false;
    for (const char* table : {"Links (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, URL TEXT)",
                              "Domains (ID INTEGER PRIMARY KEY AUTOINCREMENT, URL TEXT)",
                              "Visited (ID INTEGER PRIMARY KEY AUTOINCREMENT, Visited TEXT)"})
        if (!execute(file, QStringLiteral("CREATE TABLE ") + QLatin1String(table))) return false;
    return insertEach(file, QStringLiteral("INSERT INTO Visited (Visited) VALUES (?)"), visits);
}

// For example, "v%1" and 3 give v0, v1, v2.
QStringList numbered(const QString& pattern, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) texts.append(pattern.arg(i));
    return texts;
}

// An unreadable file reads as empty bytes, the same as an empty file.
QByteArray readBytes(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// True only when the whole array was written; an existing file is truncated first.
bool writeBytes(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

}  // namespace TestDatabase
