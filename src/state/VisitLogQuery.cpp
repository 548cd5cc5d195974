/*
 * Answers read-only questions about the visit log by building SQL text from a Filter and running
 * it on a fresh read-only connection per call. conditionsOf turns the filter into WHERE terms
 * whose bound values are kept in placeholder order. source makes a log without the time and host
 * columns read as if its rows held NULL there, so each statement is written only once. withLog
 * checks the columns before running a method's work. page, topHosts and forEach build rows through
 * rowOf, while perDay folds quarter-hour counts into days of the zone given at construction.
 */
#include "state/VisitLogQuery.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <utility>

#include "state/SqliteConnection.h"
#include "state/VisitLogSchema.h"
#include "state/VisitText.h"

namespace {

using SqlStatements::endOfRows;
using SqlStatements::execute;
using SqlStatements::readNumber;
using Filter = VisitLogQuery::Filter;

// A fixed text of the program, quoted for a statement; never data a user typed.
QString literal(const QString& text) {
    // Single quotes are doubled: it's becomes 'it''s'.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

// A negative substr start takes the last N characters, with N the suffix length, so this matches
// VisitText::isRefused inside SQL. It yields 0 or 1, which lets perDay sum it.
QString refusedTest() {
    return QStringLiteral("(substr(V.Visited, -%1) = %2)")
        .arg(VisitText::kRefusedSuffix.size())
        .arg(literal(VisitText::kRefusedSuffix));
}

// The log as `V`; a log made before the time columns reads as one whose rows have none.
QString source(bool hasTimeColumns) {
    // The subquery keeps ID and Visited and names the NULL columns like the real ones. Any term on
    // V.VisitedAt then compares with NULL and matches no row.
    return hasTimeColumns ? QStringLiteral("Visited AS V")
                          : QStringLiteral(
                                "(SELECT ID, Visited, NULL AS VisitedAt, NULL AS Host FROM "
                                "Visited) AS V");
}

// Backslash is escaped first; otherwise the backslashes added before % and _ would be doubled as
// well. Example: 50%_a becomes %50\%\_a%, matched with backslash as the ESCAPE character.
QString likePattern(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// terms and values must stay in step: each term brings exactly the values for its own
// placeholders, in order.
struct Conditions {
    QStringList terms;
    QVariantList values;

    void add(const QString& term, const QVariantList& bound = {}) {
        terms << term;
        // Appending a list appends its elements, so a term with no placeholder adds nothing.
        values << bound;
    }
    QString where() const {
        return terms.isEmpty() ? QString()
                               : QStringLiteral(" WHERE ") + terms.join(QLatin1String(" AND "));
    }
};

// Rows without a time fail both time comparisons, so they drop out as soon as from or to is set.
Conditions conditionsOf(const Filter& filter, const QTimeZone& zone) {
    Conditions c;
    if (filter.upToId > 0) c.add(QStringLiteral("V.ID <= ?"), {filter.upToId});
    if (!filter.text.isEmpty())
        c.add(QStringLiteral("V.Visited LIKE ? ESCAPE '\\'"), {likePattern(filter.text)});
    if (filter.refusedOnly) c.add(refusedTest());
    if (filter.from.isValid())
        c.add(QStringLiteral("V.VisitedAt >= ?"),
              {filter.from.startOfDay(zone).toMSecsSinceEpoch()});
    // The bound is the start of the day after to, with <, so the whole last day counts even when
    // it is not 24 hours long. Example: to = the 2nd gives VisitedAt < the start of the 3rd.
    if (filter.to.isValid())
        c.add(QStringLiteral("V.VisitedAt < ?"),
              {filter.to.addDays(1).startOfDay(zone).toMSecsSinceEpoch()});
    return c;
}

// Runs `work` with the query and whether the log has its time columns, on a read-only
// connection of its own.
template <typename Work>
QString withLog(const QString& file, Work work) {
    // The column check runs first, and its error is returned without running work.
    return SqlStatements::onExistingFile(
        file, SqliteConnection::Mode::ReadOnly, [&](QSqlQuery& query) {
            bool hasTimeColumns = false;
            const QString error = VisitLogSchema::hasTimeColumns(query, hasTimeColumns);
            return error.isEmpty() ? work(query, hasTimeColumns) : error;
        });
}

// Column positions 0 to 3 follow kRowColumns. A NULL time gives an invalid QDateTime, and a stored
// time is read as UTC milliseconds.
VisitLogQuery::Row rowOf(const QSqlQuery& query) {
    const QString text = query.value(1).toString();
    const QVariant at = query.value(2);
    return {query.value(0).toLongLong(), VisitText::address(text), VisitText::isRefused(text),
            at.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(at.toLongLong(), Qt::UTC),
            query.value(3).toString()};
}

// 15 × 60 × 1000 = 900 000 ms.
constexpr qint64 kQuarterMs = 15 * 60 * 1000;

const QString kRowColumns = QStringLiteral("SELECT V.ID, V.Visited, V.VisitedAt, V.Host FROM ");

}  // namespace

VisitLogQuery::VisitLogQuery(QString callerPath, QTimeZone zone)
    : m_path(std::move(callerPath)), m_zone(std::move(zone)) {}

VisitLogQuery::Result<qint64> VisitLogQuery::newestId() const {
    Result<qint64> result;
    // This reads the real table, because ID exists in every version. IFNULL gives 0 for an empty
    // log, and 0 as upToId means all rows.
    result.error = withLog(m_path, [&](QSqlQuery& query, bool) {
        return readNumber(query, QStringLiteral("SELECT IFNULL(MAX(ID), 0) FROM Visited"), {},
                          result.value);
    });
    return result;
}

VisitLogQuery::Result<int> VisitLogQuery::count(const Filter& filter) const {
    Result<int> result;
    result.error = withLog(m_path, [&](QSqlQuery& query, bool hasTimeColumns) {
        const Conditions c = conditionsOf(filter, m_zone);
        qint64 rows = 0;
        const QString error = readNumber(
            query, QStringLiteral("SELECT COUNT(*) FROM ") + source(hasTimeColumns) + c.where(),
            c.values, rows);
        result.value = int(rows);
        return error;
    });
    return result;
}

VisitLogQuery::Result<QList<VisitLogQuery::Row>> VisitLogQuery::page(const Filter& filter,
                                                                     qint64 beforeId,
                                                                     int limit) const {
    Result<QList<Row>> result;
    result.error = withLog(m_path, [&](QSqlQuery& query, bool hasTimeColumns) {
        Conditions c = conditionsOf(filter, m_zone);
        // Keyset paging: the next page passes the id of the last row shown.
        if (beforeId > 0) c.add(QStringLiteral("V.ID < ?"), {beforeId});
        // LIMIT's placeholder is last in the statement, so its value goes after all condition
        // values. A negative limit becomes 0 because SQLite reads a negative LIMIT as no limit.
        c.values << qMax(limit, 0);
        const QString error = execute(query,
                                      kRowColumns + source(hasTimeColumns) + c.where() +
                                          QStringLiteral(" ORDER BY V.ID DESC LIMIT ?"),
                                      c.values);
        if (!error.isEmpty()) return error;
        while (query.next()) result.value << rowOf(query);
        return endOfRows(query);
    });
    // Rows read before an error are dropped.
    if (!result.ok()) result.value.clear();
    return result;
}

VisitLogQuery::Result<QList<VisitLogQuery::DayCount>> VisitLogQuery::perDay(const Filter& filter,
                                                                            QDate today,
                                                                            int days) const {
    Result<QList<DayCount>> result;
    // Bad arguments give an empty list with no error.
    if (days <= 0 || !today.isValid()) return result;
    // Example: days = 30 and today = 30 June give first = 1 June.
    const QDate first = today.addDays(1 - days);
    for (int n = 0; n < days; ++n) result.value << DayCount{first.addDays(n), 0, 0};

    // The database counts per quarter hour, a single pass over the period; the quarters are
    // then added up into the zone's days. Every zone's offset is a whole number of quarter
    // hours, so no quarter straddles two days, and a day with a clock change keeps its length.
    const qint64 low = first.startOfDay(m_zone).toMSecsSinceEpoch();
    const qint64 high = today.addDays(1).startOfDay(m_zone).toMSecsSinceEpoch();
    result.error = withLog(m_path, [&](QSqlQuery& query, bool hasTimeColumns) {
        Conditions c = conditionsOf(filter, m_zone);
        // These bounds apply on top of any from and to in the filter.
        c.add(QStringLiteral("V.VisitedAt >= ? AND V.VisitedAt < ?"), {low, high});
        // The ? in the select list comes before those of the WHERE clause, so low is bound ahead
        // of c.values. Integer division numbers the quarters from low.
        const QString statement =
            QStringLiteral(
                "SELECT (V.VisitedAt - ?) / %1 AS Quarter, SUM(NOT %2), SUM(%2) FROM "
                "%3%4 GROUP BY Quarter")
                .arg(kQuarterMs)
                .arg(refusedTest(), source(hasTimeColumns), c.where());
        const QString error = execute(query, statement, QVariantList{low} + c.values);
        if (!error.isEmpty()) return error;
        while (query.next()) {
            // Example: quarter 5 starts low + 4 500 000 ms, 75 minutes after the first day's
            // start. It is then placed on its date in m_zone.
            const qint64 moment = low + query.value(0).toLongLong() * kQuarterMs;
            const qint64 n = first.daysTo(QDateTime::fromMSecsSinceEpoch(moment, m_zone).date());
            // This guards against a quarter landing outside the period.
            if (n < 0 || n >= days) continue;
            result.value[n].visits += query.value(1).toInt();
            result.value[n].refused += query.value(2).toInt();
        }
        return endOfRows(query);
    });
    return result;
}

VisitLogQuery::Result<QList<VisitLogQuery::HostCount>> VisitLogQuery::topHosts(const Filter& filter,
                                                                               int limit) const {
    Result<QList<HostCount>> result;
    result.error = withLog(m_path, [&](QSqlQuery& query, bool hasTimeColumns) {
        Conditions c = conditionsOf(filter, m_zone);
        // A NULL host also fails <>, so rows from before hosts were kept are left out as well.
        c.add(QStringLiteral("V.Host <> ''"));
        c.values << qMax(limit, 0);
        const QString error = execute(
            query,
            QStringLiteral("SELECT V.Host, COUNT(*) AS Visits FROM ") + source(hasTimeColumns) +
                c.where() + QStringLiteral(" GROUP BY V.Host ORDER BY Visits DESC, V.Host LIMIT ?"),
            c.values);
        if (!error.isEmpty()) return error;
        while (query.next())
            result.value << HostCount{query.value(0).toString(), query.value(1).toInt()};
        return endOfRows(query);
    });
    // A partial list is dropped on error.
    if (!result.ok()) result.value.clear();
    return result;
}

QString VisitLogQuery::forEach(const Filter& filter,
                               const std::function<bool(const Row&)>& take) const {
    return withLog(m_path, [&](QSqlQuery& query, bool hasTimeColumns) {
        const Conditions c = conditionsOf(filter, m_zone);
        const QString error = execute(query,
                                      kRowColumns + source(hasTimeColumns) + c.where() +
                                          QStringLiteral(" ORDER BY V.ID DESC"),
                                      c.values);
        if (!error.isEmpty()) return error;
        while (query.next())
            if (!take(rowOf(query))) return QString();
        return endOfRows(query);
    });
}
