#pragma once

#include <QString>
#include <QStringList>

// The queue of visits waiting for delivery to the central log, kept in the links database
// beside `Visited` but apart from it: clearing the log or compacting the file never drops a
// row that is still queued.
//
// A trigger on `Visited` fills the queue in the same statement that logs the visit, so every
// writer of the log queues its rows without knowing of the queue. Each queued row takes the
// visit's text, the time it was logged (UTC milliseconds) and the operating-system user last
// recorded with setUser(). The queue is filled whether or not delivery is set up, so rows
// logged before the central log was configured are delivered too.
namespace OutboxSchema {

inline const QString kQueueTable = QStringLiteral("CentralOutbox");
inline const QString kStateTable = QStringLiteral("CentralState");

// The statements that create the queue, its state table and the trigger; part of the schema
// of a new database. Each one is harmless on a database that already has its object.
QStringList createStatements();

// Adds the queue to a database made before it, queueing the rows `Visited` holds then (their
// time and user unknown), and records `user` as the user of the visits logged from now on.
// One transaction; an error text, or empty.
QString install(const QString& databaseFile, const QString& user);

}  // namespace OutboxSchema
