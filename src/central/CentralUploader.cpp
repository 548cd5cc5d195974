/*
 * Delivers the queued visits to the central PostgreSQL log from the delivery thread, driven by one
 * single-shot timer. Each attempt opens a connection if there is none and sets the next sequence
 * number above the higher of the server's and the queue's highest. It then claims batches from the
 * outbox, inserts each batch in one server transaction and deletes it from the queue after the
 * commit. Success polls again after the idle delay. Failure records the error, drops the
 * connection and retries after a delay that doubles up to a ceiling.
 */
#include "central/CentralUploader.h"

#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <utility>

#include "central/PgConnection.h"
#include "state/VisitText.h"

namespace {

// Example: 2 rows give two groups of seven placeholders, fourteen in all, bound in that order by
// send(). The time is sent in milliseconds and becomes a timestamp on the server. ON CONFLICT
// skips a (machine, seq) pair the log already holds, so a resent batch adds nothing twice.
QString insertStatement(int rows) {
    QStringList values;
    values.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        values << QStringLiteral(
            "(?, ?, ?, to_timestamp(CAST(? AS double precision) / 1000.0), "
            "?, ?, ?)");
    }
    return QStringLiteral(
               "INSERT INTO visits (machine, seq, user_name, visited_at, address, "
               "host, refused) VALUES ") +
           values.join(QStringLiteral(", ")) +
           QStringLiteral(" ON CONFLICT (machine, seq) DO NOTHING");
}

QVariant nullableText(const QString& text) {
    // Empty text is sent as a typed null QString, so the column gets NULL instead of ''.
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

}  // namespace

CentralUploader::CentralUploader(Options options, std::shared_ptr<UploaderShared> shared)
    : m_options(std::move(options)),
      m_shared(std::move(shared)),
      m_outbox(m_options.databaseFile),
      m_timer(new QTimer(this)),
      m_retryMs(m_options.firstRetryMs) {
    // Each attempt schedules the next one itself, so attempts never overlap.
    m_timer->setSingleShot(true);
    QObject::connect(m_timer, &QTimer::timeout, this, &CentralUploader::attempt);
}

// An open batch is never committed here: closing the connection rolls it back.
CentralUploader::~CentralUploader() = default;

void CentralUploader::begin() {
    schedule(0);
}

void CentralUploader::schedule(int delayMs) {
    // Once a stop is requested, no attempt is scheduled again.
    if (!m_shared->stopRequested) m_timer->start(delayMs);
}

void CentralUploader::attempt() {
    if (m_shared->stopRequested) return;
    QString error = connect();
    if (error.isEmpty()) error = deliverQueued();
    // This second check means a stop during delivery neither records an error nor schedules
    // another attempt.
    if (m_shared->stopRequested) return;
    if (error.isEmpty()) {
        m_retryMs = m_options.firstRetryMs;
        schedule(m_options.idlePollMs);
        return;
    }
    recordError(error);
    disconnect();
    schedule(m_retryMs);
    // The wait used is the value before doubling, and a success resets it. Example: firstRetryMs
    // 1000 and longestRetryMs 60000 give waits of 1, 2, 4, 8, 16 and 32 seconds, then 60 seconds
    // from then on.
    m_retryMs = std::min(m_retryMs * 2, m_options.longestRetryMs);
}

QString CentralUploader::connect() {
    if (m_connection) return QString();
    auto connection =
        std::make_unique<PgConnection>(m_options.settings, m_options.settings.user, QString());
    QString error = connection->open();
    if (!error.isEmpty()) return error;

    QSqlQuery query(connection->database());
    if (!query.prepare(
            QStringLiteral("SELECT COALESCE(MAX(seq), 0) FROM visits WHERE machine = ?")))
        return PgConnection::message(query.lastError());
    query.addBindValue(m_options.settings.machine);
    if (!query.exec() || !query.next()) return PgConnection::message(query.lastError());
    const qint64 serverHighest = query.value(0).toLongLong();
    query.finish();

    const CentralOutbox::Result<qint64> queuedHighest =
        m_outbox.highestSeq(m_options.settings.machine);
    if (!queuedHighest.ok()) return queuedHighest.error;
    // Example: a server highest of 120 and a queue highest of 125 give 126, so no number the
    // server or the queue already holds is used again. This runs at every new connection,
    // including after a failure dropped the old one.
    m_nextSeq = std::max(serverHighest, queuedHighest.value) + 1;
    // The connection is kept only once the sequence number is known, so a failure before this
    // point leaves none and the next attempt repeats the whole check.
    m_connection = std::move(connection);
    return QString();
}

void CentralUploader::disconnect() {
    m_connection.reset();
}

QString CentralUploader::deliverQueued() {
    while (!m_shared->stopRequested) {
        const CentralOutbox::Result<QList<CentralOutbox::Row>> batch =
            m_outbox.claim(m_options.batchSize, m_options.settings.machine, m_nextSeq);
        if (!batch.ok()) return batch.error;
        // An empty queue ends the loop with success.
        if (batch.value.isEmpty()) return QString();
        const QString error = send(batch.value);
        if (!error.isEmpty()) return error;
        recordDelivery();
        // A short batch emptied the queue: what comes meanwhile waits for the next poll, so
        // the queue is not read again and again while navigations are adding to it.
        if (batch.value.size() < m_options.batchSize) return QString();
    }
    return QString();
}

QString CentralUploader::send(const QList<CentralOutbox::Row>& rows) {
    QSqlDatabase db = m_connection->database();
    if (!db.transaction()) return PgConnection::message(db.lastError());
    {
        QSqlQuery insert(db);
        if (!insert.prepare(insertStatement(rows.size()))) {
            const QString error = PgConnection::message(insert.lastError());
            db.rollback();
            return error;
        }
        for (const CentralOutbox::Row& row : rows) {
            insert.addBindValue(row.machine);
            insert.addBindValue(row.seq);
            insert.addBindValue(nullableText(row.user));
            insert.addBindValue(row.visitedAtMs ? QVariant(*row.visitedAtMs)
                                                : QVariant(QMetaType::fromType<qint64>()));
            insert.addBindValue(row.text);
            insert.addBindValue(nullableText(VisitText::host(row.text)));
            insert.addBindValue(VisitText::isRefused(row.text));
        }
        if (!insert.exec()) {
            const QString error = PgConnection::message(insert.lastError());
            db.rollback();
            return error;
        }
    }
    // The hook sees the batch sent but not yet committed; the stop check comes after it.
    if (m_options.batchStepHook) m_options.batchStepHook(BatchStep::Sent);
    // A batch the program's end caught unfinished is sent again at the next start.
    if (m_shared->stopRequested) {
        // On a stop the rollback keeps markDelivered from running. The claimed rows keep their seq
        // and are sent again later under the same keys.
        db.rollback();
        return QString();
    }
    if (!db.commit()) return PgConnection::message(db.lastError());
    if (m_options.batchStepHook) m_options.batchStepHook(BatchStep::Committed);
    // Should this fail, the rows are sent again later and the log skips them.
    return m_outbox.markDelivered(rows.last().id);
}

void CentralUploader::recordError(const QString& error) {
    // Both fields are written under the mutex, so deliveryStatus on the owning thread never pairs
    // one error's message with another error's time.
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->lastError = error;
    m_shared->lastErrorAt = QDateTime::currentDateTimeUtc();
}

void CentralUploader::recordDelivery() {
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->lastDeliveryAt = QDateTime::currentDateTimeUtc();
}
