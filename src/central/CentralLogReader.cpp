/*
 * Puts the reader's queries on a worker thread. The queries object is moved to its own QThread at
 * construction, and each call is queued onto that thread as a lambda. The result signals are
 * forwarded and cross back to the thread the reader lives on.
 */
#include "central/CentralLogReader.h"

#include <QThread>

#include "central/CentralLogQueries.h"
#include "central/ThreadStop.h"

CentralLogReader::CentralLogReader(const CentralSettings& settings, const QString& login,
                                   const QString& password, QObject* parent)
    : QObject(parent),
      m_thread(new QThread),
      m_queries(new CentralLogQueries(settings, login, password)) {
    // The registration lets the list of visits travel through the queued signal connection between
    // the threads.
    qRegisterMetaType<QList<CentralLogReader::Visit>>();
    m_thread->setObjectName(QStringLiteral("CentralLogReader"));
    m_queries->moveToThread(m_thread);
    // The queries and their connection go on their own thread, once it has ended.
    connect(m_thread, &QThread::finished, m_queries, &QObject::deleteLater);
    connect(m_queries, &CentralLogQueries::visitsRead, this, &CentralLogReader::visitsRead);
    connect(m_queries, &CentralLogQueries::namesRead, this, &CentralLogReader::namesRead);
    m_thread->start();
}

CentralLogReader::~CentralLogReader() {
    // Disconnecting first means a query that finishes during shutdown no longer forwards its
    // answer to this reader.
    disconnect(m_queries, nullptr, this, nullptr);
    stopThread(m_thread, std::chrono::seconds(1));
}

void CentralLogReader::readVisits(const Filter& filter) {
    CentralLogQueries* queries = m_queries;
    // queries is the context object, so the lambda runs on the queries' thread; it captures the
    // pointer, not this.
    QMetaObject::invokeMethod(
        queries, [queries, filter] { queries->readVisits(filter); }, Qt::QueuedConnection);
}

void CentralLogReader::readNames() {
    CentralLogQueries* queries = m_queries;
    QMetaObject::invokeMethod(
        queries, [queries] { queries->readNames(); }, Qt::QueuedConnection);
}
