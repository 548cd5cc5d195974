#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <functional>

#include "state/DatabaseResult.h"

// The administrator's reading of the visit log: which rows match a filter, how many, a page
// of them newest first, visits per day, the most visited hosts, and every matching row for
// an export. All filtering, counting and grouping run in the database; a page holds only
// its own rows, so memory stays the same however long the log is. Every call opens and
// closes its own read-only connection, and never changes the file.
class VisitLogQuery {
public:
    struct Filter {
        QString text;              // found anywhere in the row's text, ignoring ASCII case
        bool refusedOnly = false;  // only navigations the policy refused
        QDate from;                // first and last local day, both included; rows without
        QDate to;                  // a time match only while both are null
        qint64 upToId = 0;         // rows logged up to this one only; 0 for all
    };

    struct Row {
        qint64 id = 0;
        QString address;  // without the refusal marker
        bool refused = false;
        QDateTime at;  // invalid for rows logged before times were kept
        QString host;
    };

    struct DayCount {
        QDate day;
        int visits = 0;   // allowed navigations
        int refused = 0;  // refused ones
    };

    struct HostCount {
        QString host;
        int visits = 0;
    };

    template <typename T>
    using Result = DatabaseResult<T>;

    // `callerPath` as LinksDatabase takes it; days are those of `zone`.
    explicit VisitLogQuery(QString callerPath, QTimeZone zone = QTimeZone::systemTimeZone());

    // The newest row's id, to fix the rows a view works on while others are being logged.
    Result<qint64> newestId() const;
    Result<int> count(const Filter& filter) const;
    // Up to `limit` matching rows, newest first, older than `beforeId` (0: from the newest).
    Result<QList<Row>> page(const Filter& filter, qint64 beforeId, int limit) const;
    // One entry per day of the `days` days ending with `today`, oldest first.
    Result<QList<DayCount>> perDay(const Filter& filter, QDate today, int days = 30) const;
    // The hosts with most matching rows, most first; rows without a host take no part.
    Result<QList<HostCount>> topHosts(const Filter& filter, int limit = 10) const;
    // Hands every matching row, newest first, to `take` until it returns false.
    QString forEach(const Filter& filter, const std::function<bool(const Row&)>& take) const;

private:
    QString m_path;
    QTimeZone m_zone;
};
