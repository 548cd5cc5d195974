/*
 * Reads and changes the visits queue table in the local SQLite file. Each method opens its own
 * read-write connection through withQueue. claim() and markDelivered() bracket one delivery: claim
 * gives the rows a machine name and a sequence number inside an immediate transaction, the
 * uploader sends them, and markDelivered deletes them up to the last id once the central log holds
 * them.
 */
#include "central/CentralOutbox.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <utility>

#include "state/SqliteConnection.h"

namespace {

using SqlStatements::engineMessage;
using SqlStatements::execute;
using SqlStatements::readNumber;

template <typename Work>
QString withQueue(const QString& file, Work work) {
    return SqlStatements::onExistingFile(file, SqliteConnection::Mode::ReadWrite, std::move(work));
}

CentralOutbox::Row rowOf(const QSqlQuery& query) {
    CentralOutbox::Row row;
    row.id = query.value(0).toLongLong();
    row.text = query.value(1).toString();
    // A null VisitedAt leaves visitedAtMs empty. A null Seq reads as 0, which claimInTransaction
    // treats as a row with no place yet.
    if (!query.value(2).isNull()) row.visitedAtMs = query.value(2).toLongLong();
    row.user = query.value(3).toString();
    row.machine = query.value(4).toString();
    row.seq = query.value(5).isNull() ? 0 : query.value(5).toLongLong();
    return row;
}

// This runs inside the caller's BEGIN IMMEDIATE and ends it with COMMIT. On any error it returns
// early and leaves the rollback to claim().
QString claimInTransaction(QSqlQuery& query, int limit, const QString& machine, qint64& nextSeq,
                           QList<CentralOutbox::Row>& rows) {
    QString error = execute(query,
                            QStringLiteral("SELECT ID, Visited, VisitedAt, UserName, Machine, Seq "
                                           "FROM CentralOutbox ORDER BY ID LIMIT ?"),
                            {limit});
    if (!error.isEmpty()) return error;
    while (query.next()) rows.append(rowOf(query));
    error = SqlStatements::endOfRows(query);
    if (!error.isEmpty()) return error;

    // The rows are read: the same query pins them.
    if (!query.prepare(
            QStringLiteral("UPDATE CentralOutbox SET Machine = ?, Seq = ? WHERE ID = ?")))
        return engineMessage(query.lastError());
    // Numbers are counted in a local copy and stored into nextSeq only after COMMIT, so a failed
    // claim uses up no numbers. Example: nextSeq 41 and three rows, the first already holding seq
    // 7, give the other two rows 41 and 42, and nextSeq becomes 43.
    qint64 next = nextSeq;
    for (CentralOutbox::Row& row : rows) {
        // A row numbered by an earlier claim keeps its machine and seq. A resent batch therefore
        // carries the same keys, and the central insert's ON CONFLICT clause skips them.
        if (row.seq != 0) continue;
        row.machine = machine;
        row.seq = next++;
        query.addBindValue(row.machine);
        query.addBindValue(row.seq);
        query.addBindValue(row.id);
        if (!query.exec()) return engineMessage(query.lastError());
    }
    error = execute(query, QStringLiteral("COMMIT"));
    if (error.isEmpty()) nextSeq = next;
    return error;
}

}  // namespace

CentralOutbox::CentralOutbox(QString databaseFile) : m_file(std::move(databaseFile)) {}

CentralOutbox::Result<qint64> CentralOutbox::queuedCount() const {
    Result<qint64> result;
    result.error = withQueue(m_file, [&](QSqlQuery& query) {
        return readNumber(query, QStringLiteral("SELECT COUNT(*) FROM CentralOutbox"), {},
                          result.value);
    });
    return result;
}

CentralOutbox::Result<qint64> CentralOutbox::highestSeq(const QString& machine) const {
    Result<qint64> result;
    result.error = withQueue(m_file, [&](QSqlQuery& query) {
        return readNumber(
            query,
            QStringLiteral("SELECT COALESCE(MAX(Seq), 0) FROM CentralOutbox WHERE Machine = ?"),
            {machine}, result.value);
    });
    return result;
}

CentralOutbox::Result<QList<CentralOutbox::Row>> CentralOutbox::claim(int limit,
                                                                      const QString& machine,
                                                                      qint64& nextSeq) const {
    Result<QList<Row>> result;
    result.error = withQueue(m_file, [&](QSqlQuery& query) {
        // Taking the write lock at once: no other writer can slip in between read and pin.
        QString error = execute(query, QStringLiteral("BEGIN IMMEDIATE"));
        if (!error.isEmpty()) return error;
        error = claimInTransaction(query, limit, machine, nextSeq, result.value);
        if (!error.isEmpty()) query.exec(QStringLiteral("ROLLBACK"));
        return error;
    });
    // On error the rows already read are dropped, so the caller never sends rows whose numbers
    // were rolled back.
    if (!result.ok()) result.value.clear();
    return result;
}

QString CentralOutbox::markDelivered(qint64 lastId) const {
    return withQueue(m_file, [&](QSqlQuery& query) {
        // Rows up to lastId that were never claimed have a null Seq, so they stay queued.
        return execute(
            query, QStringLiteral("DELETE FROM CentralOutbox WHERE ID <= ? AND Seq IS NOT NULL"),
            {lastId});
    });
}
