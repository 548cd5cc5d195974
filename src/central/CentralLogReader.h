#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "central/CentralSettings.h"

class QThread;
class CentralLogQueries;

// The administrator's reader of the central log: the visits of every machine, filtered by
// machine and by user. It signs in with the administrator's own PostgreSQL login, which it
// keeps for as long as it lives and nowhere else (not the machine's writer login, which
// cannot read addresses). Its queries run on a thread of its own, never on the caller's;
// each answer comes back as a signal on the caller's thread.
class CentralLogReader : public QObject {
    Q_OBJECT
public:
    struct Visit {
        QString machine;
        qint64 seq = 0;
        QString user;
        QDateTime visitedAt;  // null when unknown
        QString address;
        QString host;
        bool refused = false;
    };
    struct Filter {
        QString machine;  // empty: every machine
        QString user;     // empty: every user
        int limit = 1000;
    };

    // `settings` gives the server and database; `login` and `password` are the
    // administrator's.
    CentralLogReader(const CentralSettings& settings, const QString& login, const QString& password,
                     QObject* parent = nullptr);
    // Waits a second at most for a query in flight; a thread still inside one is left to end
    // by itself and is never destroyed while it runs.
    ~CentralLogReader() override;

    // Newest first.
    void readVisits(const Filter& filter);
    // The machines and the users the log holds, for the filters.
    void readNames();

signals:
    void visitsRead(const QList<CentralLogReader::Visit>& visits, const QString& error);
    void namesRead(const QStringList& machines, const QStringList& users, const QString& error);

private:
    QThread* m_thread;
    CentralLogQueries* m_queries;
};

Q_DECLARE_METATYPE(CentralLogReader::Visit)
