#pragma once

#include <QObject>
#include <memory>

#include "central/CentralLogReader.h"

class PgConnection;

// The reader's queries, run on the reader's thread over a connection opened there on first
// use and opened again after a failure.
class CentralLogQueries : public QObject {
    Q_OBJECT
public:
    CentralLogQueries(const CentralSettings& settings, const QString& login,
                      const QString& password);
    ~CentralLogQueries() override;

    void readVisits(const CentralLogReader::Filter& filter);
    void readNames();

signals:
    void visitsRead(const QList<CentralLogReader::Visit>& visits, const QString& error);
    void namesRead(const QStringList& machines, const QStringList& users, const QString& error);

private:
    QString connect();
    QString readColumn(const QString& statement, QStringList& values);

    CentralSettings m_settings;
    QString m_login;
    QString m_password;
    std::unique_ptr<PgConnection> m_connection;
};
