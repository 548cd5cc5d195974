#pragma once

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A connection of its own to an existing SQLite file, under a name no other connection
// uses, closed and removed when it goes. The file is never created: a missing file fails to
// open. A locked database is waited for a few seconds before a statement fails. A read-only
// connection leaves the folder as it found it: to read a file whose header asks for
// write-ahead logging the engine makes "-wal" and "-shm" files beside it, and those it made
// go again when the connection does, as long as no write went into them.
class SqliteConnection {
public:
    enum class Mode { ReadWrite, ReadOnly };

    SqliteConnection(const QString& file, Mode mode);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool isOpen() const { return m_open; }
    // Queries on it must be gone before the connection is.
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    void removeLogFilesMadeToRead() const;

    QString m_name;
    bool m_open = false;
    // Read-only only: the file, and which of its log files were there before it opened.
    QString m_readFile;
    bool m_hadWal = false;
    bool m_hadShm = false;
};

// The statements every database call runs, with their errors as values.
namespace SqlStatements {

// SQLite's own message when it gave one, else Qt's.
QString engineMessage(const QSqlError& error);
// Prepares `statement`, binds `values` in order and runs it; the engine's message, or empty.
QString execute(QSqlQuery& query, const QString& statement, const QVariantList& values = {});
// Runs `statement` with `values` and reads column 0 of its first row into `number`.
QString readNumber(QSqlQuery& query, const QString& statement, const QVariantList& values,
                   qint64& number);
// After a loop over the rows: the engine's error that ended it, or empty at the last row.
QString endOfRows(const QSqlQuery& query);
// The message for a database file that is not there.
QString missingFileError(const QString& file);

// Runs `work(query)` on a connection of its own to `file`, which must already exist: the
// engine would otherwise create an empty file in its place. A reading query goes forward
// only; a writing call returns only once its change is on disk. The error text, or empty.
template <typename Work>
QString onExistingFile(const QString& file, SqliteConnection::Mode mode, Work work) {
    if (!QFileInfo::exists(file)) return missingFileError(file);
    const SqliteConnection connection(file, mode);
    if (!connection.isOpen()) return engineMessage(connection.database().lastError());
    QSqlQuery query(connection.database());
    if (mode == SqliteConnection::Mode::ReadOnly) {
        query.setForwardOnly(true);
        return work(query);
    }
    const QString error = execute(query, QStringLiteral("PRAGMA synchronous=FULL"));
    return error.isEmpty() ? work(query) : error;
}

}  // namespace SqlStatements
