/*
 * Reads the raw visit log in pages for a list view, fixed to a snapshot so that rows logged later
 * stay out. takeSnapshot records the row count and the highest rowid. readPage then fetches rows
 * up to that rowid, continuing after the Position of the previous page's last row, either in entry
 * order or sorted by text. Each call opens its own read-only connection.
 */
#include "state/VisitLogReader.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <utility>

#include "state/SqliteConnection.h"

namespace {

using SqlStatements::engineMessage;
using SqlStatements::execute;

template <typename Work>
QString withReadConnection(const QString& file, Work work) {
    return SqlStatements::onExistingFile(file, SqliteConnection::Mode::ReadOnly, std::move(work));
}

// Equal texts keep the order of entry, as the sorted lists of LinksDatabase do.
QString pageStatement(VisitLogReader::Order order, bool atStart) {
    using Order = VisitLogReader::Order;
    // The ? is the snapshot's lastRowId.
    QString statement = QStringLiteral("SELECT rowid, Visited FROM Visited WHERE rowid <= ?");
    switch (order) {
        case Order::Natural:
            if (!atStart) statement += QStringLiteral(" AND rowid > ?");
            return statement + QStringLiteral(" ORDER BY rowid LIMIT ?");
        case Order::Ascending:
            // Rows with equal text continue by rowid ascending, even in descending order, so ties
            // keep their order of entry.
            if (!atStart)
                statement += QStringLiteral(" AND (Visited > ? OR (Visited = ? AND rowid > ?))");
            return statement + QStringLiteral(" ORDER BY Visited ASC, rowid LIMIT ?");
        case Order::Descending:
            if (!atStart)
                statement += QStringLiteral(" AND (Visited < ? OR (Visited = ? AND rowid > ?))");
            return statement + QStringLiteral(" ORDER BY Visited DESC, rowid LIMIT ?");
    }
    // This is reached only for a value outside the enumeration.
    return statement;
}

}  // namespace

VisitLogReader::VisitLogReader(QString callerPath) : m_path(std::move(callerPath)) {}

QString VisitLogReader::takeSnapshot(Snapshot& snapshot) const {
    return withReadConnection(m_path, [&](QSqlQuery& query) {
        QString error = execute(
            query, QStringLiteral("SELECT COUNT(*), IFNULL(MAX(rowid), 0) FROM Visited"), {});
        if (!error.isEmpty()) return error;
        // A COUNT query always returns a row, so a missing row means the engine failed.
        if (!query.next()) return engineMessage(query.lastError());
        snapshot.count = query.value(0).toInt();
        snapshot.lastRowId = query.value(1).toLongLong();
        return QString();
    });
}

QString VisitLogReader::readPage(Order order, const Snapshot& snapshot, const Position& from,
                                 int limit, Page& page) const {
    QVariantList values{snapshot.lastRowId};
    if (!from.atStart) {
        // The values must match the placeholders: the text twice, for the < or > test and the =
        // test, then the rowid. Natural order needs only the rowid.
        if (order != Order::Natural) values << from.text << from.text;
        values << from.rowId;
    }
    values << limit;
    // An empty page leaves next at from.
    page = Page{{}, from};
    return withReadConnection(m_path, [&](QSqlQuery& query) {
        const QString error = execute(query, pageStatement(order, from.atStart), values);
        if (!error.isEmpty()) return error;
        while (query.next()) {
            const QString text = query.value(1).toString();
            page.texts << text;
            // next ends as the position of the last row read.
            page.next = Position{false, query.value(0).toLongLong(), text};
        }
        return SqlStatements::endOfRows(query);
    });
}
