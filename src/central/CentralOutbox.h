#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "state/DatabaseResult.h"

// The delivery side of the queue of visits in the links database (see state/OutboxSchema.h).
//
// Each call is one short transaction on a connection of its own, so a navigation's insert
// never waits long behind delivery, and no connection stays open across a compaction.
// A row keeps its place in the queue until markDelivered() is called after the central log
// committed it.
class CentralOutbox {
public:
    struct Row {
        qint64 id = 0;
        QString text;                       // the local row's text, exactly
        std::optional<qint64> visitedAtMs;  // UTC; unknown for rows logged before the queue
        QString user;
        QString machine;
        qint64 seq = 0;
    };
    template <typename T>
    using Result = DatabaseResult<T>;

    explicit CentralOutbox(QString databaseFile);

    Result<qint64> queuedCount() const;
    // The highest sequence number given to a queued row of `machine`; 0 when none.
    Result<qint64> highestSeq(const QString& machine) const;
    // The oldest `limit` queued rows. A row without a place in the central log gets one
    // here, for good: `machine` and `nextSeq`, which then moves on.
    Result<QList<Row>> claim(int limit, const QString& machine, qint64& nextSeq) const;
    // Drops the claimed rows up to `lastId` from the queue.
    QString markDelivered(qint64 lastId) const;

private:
    QString m_file;
};
