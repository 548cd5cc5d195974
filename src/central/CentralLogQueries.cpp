/*
 * Runs the central log reader's two queries on a connection that is opened when first needed. Each
 * public call connects if needed and runs its SQL. On any error it empties its results and drops
 * the connection, so the next call opens a fresh one. Every call ends in exactly one signal that
 * carries the rows and an error text, and the rows are empty whenever the error text is set.
 */
#include "central/CentralLogQueries.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "central/PgConnection.h"

CentralLogQueries::CentralLogQueries(const CentralSettings& settings, const QString& login,
                                     const QString& password)
    : m_settings(settings), m_login(login), m_password(password) {}

CentralLogQueries::~CentralLogQueries() = default;

QString CentralLogQueries::connect() {
    // An open connection is reused. A new one is kept only if it opened, so after a failed open
    // m_connection stays null for the next attempt.
    if (m_connection) return QString();
    auto connection = std::make_unique<PgConnection>(m_settings, m_login, m_password);
    const QString error = connection->open();
    if (error.isEmpty()) m_connection = std::move(connection);
    return error;
}

namespace {

CentralLogReader::Visit visitOf(const QSqlQuery& query) {
    CentralLogReader::Visit visit;
    visit.machine = query.value(0).toString();
    visit.seq = query.value(1).toLongLong();
    visit.user = query.value(2).toString();
    // A null visited_at stays a null QDateTime; any other value is converted to UTC.
    if (!query.value(3).isNull()) visit.visitedAt = query.value(3).toDateTime().toUTC();
    visit.address = query.value(4).toString();
    visit.host = query.value(5).toString();
    visit.refused = query.value(6).toBool();
    return visit;
}

QString readVisitsOn(const QSqlDatabase& db, const CentralLogReader::Filter& filter,
                     QList<CentralLogReader::Visit>& visits) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Each filter value is bound twice. In the first copy, cast to text and coalesced, an empty or
    // null value matches every row; the second copy tests equality. Example: an empty machine and
    // the user "ann" give ann's visits from every machine. Rows with no time sort last, and equal
    // times sort by machine, then by highest seq first.
    if (!query.prepare(QStringLiteral(
            "SELECT machine, seq, user_name, visited_at, address, host, refused FROM visits "
            "WHERE (COALESCE(CAST(? AS text), '') = '' OR machine = ?) "
            "AND (COALESCE(CAST(? AS text), '') = '' OR user_name = ?) "
            "ORDER BY visited_at DESC NULLS LAST, machine, seq DESC LIMIT ?")))
        return PgConnection::message(query.lastError());
    for (const QString& value : {filter.machine, filter.machine, filter.user, filter.user})
        query.addBindValue(value);
    // A negative limit becomes 0, which returns no rows instead of an error.
    query.addBindValue(qMax(filter.limit, 0));
    if (!query.exec()) return PgConnection::message(query.lastError());
    while (query.next()) visits.append(visitOf(query));
    return QString();
}

}  // namespace

void CentralLogQueries::readVisits(const CentralLogReader::Filter& filter) {
    QList<CentralLogReader::Visit> visits;
    QString error = connect();
    if (error.isEmpty()) error = readVisitsOn(m_connection->database(), filter, visits);
    if (!error.isEmpty()) {
        // Clearing keeps the rows empty whenever an error is reported. Dropping the connection
        // makes the next call open a new one.
        visits.clear();
        m_connection.reset();
    }
    emit visitsRead(visits, error);
}

QString CentralLogQueries::readColumn(const QString& statement, QStringList& values) {
    // This needs an open connection; readNames calls it only after connect() returned no error.
    QSqlQuery query(m_connection->database());
    query.setForwardOnly(true);
    if (!query.exec(statement)) return PgConnection::message(query.lastError());
    while (query.next()) values << query.value(0).toString();
    return QString();
}

void CentralLogQueries::readNames() {
    QStringList machines, users;
    QString error = connect();
    if (error.isEmpty())
        error =
            readColumn(QStringLiteral("SELECT DISTINCT machine FROM visits ORDER BY 1"), machines);
    // Users are read only after the machines were read, and a failure in either step clears both
    // lists, so the caller never gets one list without the other.
    if (error.isEmpty())
        error = readColumn(QStringLiteral("SELECT DISTINCT user_name FROM visits WHERE user_name "
                                          "IS NOT NULL ORDER BY 1"),
                           users);
    if (!error.isEmpty()) {
        machines.clear();
        users.clear();
        m_connection.reset();
    }
    emit namesRead(machines, users, error);
}
