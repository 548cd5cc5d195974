#pragma once

#include <QSqlDatabase>
#include <QString>

#include "central/CentralSettings.h"

class QSqlError;

// A PostgreSQL connection of its own, for the thread that creates it (a Qt SQL connection
// belongs to the thread that opened it). Closed and removed when it goes.
//
// A server that does not answer costs a bounded wait: the connection times out after a few
// seconds, a send that no acknowledgement follows fails, an idle link is probed, and a
// statement runs for half a minute at most.
class PgConnection {
public:
    // An empty `password` lets libpq take it from ~/.pgpass or the file PGPASSFILE names.
    PgConnection(const CentralSettings& settings, const QString& user, const QString& password);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Connects; the error text, or empty.
    QString open();
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

    // libpq's options for `settings`, as QSqlDatabase::setConnectOptions takes them.
    static QString connectOptions(const CentralSettings& settings);
    // The server's or libpq's own message when there is one, else Qt's.
    static QString message(const QSqlError& error);

private:
    QString m_name;
    CentralSettings m_settings;
};
