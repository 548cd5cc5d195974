/*
 * Opens every SQLite connection under a name taken from a process-wide counter, with URI options
 * that never create the file and a 5000 ms busy timeout. The destructor closes and unregisters the
 * connection and, for a read-only one, removes the log files that opening it made. SqlStatements
 * wraps prepare, bind and exec so each step yields an error text rather than a boolean.
 */
#include "state/SqliteConnection.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>

namespace {

// Atomic, so connections opened on different threads still get distinct names.
std::atomic<unsigned> connectionCounter{0};

const QString kWal = QStringLiteral("-wal");
const QString kShm = QStringLiteral("-shm");

}  // namespace

SqliteConnection::SqliteConnection(const QString& file, Mode mode)
    : m_name(QStringLiteral("zelvo-sqlite-%1").arg(connectionCounter.fetch_add(1))) {
    const bool readOnly = mode == Mode::ReadOnly;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setConnectOptions(
        readOnly
            ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000")
            : QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    // With QSQLITE_OPEN_URI set, SQLite takes the mode from the URI; "ro" and "rw" both fail on a
    // missing file instead of creating it.
    db.setDatabaseName(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
                       (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw")));
    if (readOnly) {
        m_readFile = file;
        // Checked before the open, because opening is what may create them.
        m_hadWal = QFileInfo::exists(file + kWal);
        m_hadShm = QFileInfo::exists(file + kShm);
    }
    m_open = db.open();
}

SqliteConnection::~SqliteConnection() {
    // Closed and unregistered before the log files are looked at.
    database().close();
    QSqlDatabase::removeDatabase(m_name);
    if (!m_readFile.isEmpty()) removeLogFilesMadeToRead();
}

void SqliteConnection::removeLogFilesMadeToRead() const {
    const QFileInfo wal(m_readFile + kWal);
    // Only a "-wal" file the open created, and only while it is still empty; one holding data
    // stays.
    if (!m_hadWal && wal.exists() && wal.size() == 0) QFile::remove(wal.filePath());
    // The "-shm" file goes only when no "-wal" file remains beside it, whether removed above or
    // never made.
    if (!m_hadShm && !QFileInfo::exists(wal.filePath())) QFile::remove(m_readFile + kShm);
}

namespace SqlStatements {

QString engineMessage(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QString readNumber(QSqlQuery& query, const QString& statement, const QVariantList& values,
                   qint64& number) {
    const QString error = execute(query, statement, values);
    if (!error.isEmpty()) return error;
    if (!query.next()) return engineMessage(query.lastError());
    number = query.value(0).toLongLong();
    return QString();
}

QString endOfRows(const QSqlQuery& query) {
    // query.next() returns false both at the last row and on an error; only lastError tells the
    // two apart.
    return query.lastError().isValid() ? engineMessage(query.lastError()) : QString();
}

QString missingFileError(const QString& file) {
    return QStringLiteral("Could not find file '%1'.").arg(file);
}

QString execute(QSqlQuery& query, const QString& statement, const QVariantList& values) {
    if (!query.prepare(statement)) return engineMessage(query.lastError());
    // Bound by position, in the order of the statement's "?" placeholders.
    for (const QVariant& value : values) query.addBindValue(value);
    return query.exec() ? QString() : engineMessage(query.lastError());
}

}  // namespace SqlStatements
