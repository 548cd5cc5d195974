#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "central/CentralOutbox.h"
#include "central/CentralSettings.h"

class PgConnection;
class QTimer;

// What the uploader and its owner share across threads.
struct UploaderShared {
    std::atomic<bool> stopRequested{false};
    mutable QMutex mutex;
    QString lastError;         // guarded by mutex
    QDateTime lastErrorAt;     // guarded by mutex
    QDateTime lastDeliveryAt;  // guarded by mutex
};

// Delivers the queued visits to the central log, batch by batch, on the thread it lives on,
// with a PostgreSQL connection of its own.
//
// Exactly once: each row carries (machine, seq), the insert skips a key the log holds, and a
// row leaves the local queue only after the log committed it. A row keeps its number once
// given, so a resend after a crash or a lost connection doubles nothing. New numbers follow
// the highest the log holds for this machine, taken at every connect, so a replaced or
// restored links database never reuses one.
//
// While the server is down, slow or refusing, rows stay queued and the next attempt waits
// twice as long as the last, up to a limit.
class CentralUploader : public QObject {
    Q_OBJECT
public:
    // Points inside a batch: its rows sent but not committed, or committed but still queued.
    enum class BatchStep { Sent, Committed };
    Q_ENUM(BatchStep)

    struct Options {
        CentralSettings settings;
        QString databaseFile;  // the links database, resolved
        int batchSize = 500;
        int idlePollMs = 2000;
        int firstRetryMs = 1000;
        int longestRetryMs = 60000;
        // Runs on the delivery thread at each step of every batch; tests stop the server or
        // the process there.
        std::function<void(BatchStep)> batchStepHook;
    };

    CentralUploader(Options options, std::shared_ptr<UploaderShared> shared);
    ~CentralUploader() override;

    // Starts the first attempt; called on the delivery thread.
    void begin();

private:
    void attempt();
    QString connect();
    QString deliverQueued();
    QString send(const QList<CentralOutbox::Row>& rows);
    void disconnect();
    void schedule(int delayMs);
    void recordError(const QString& error);
    void recordDelivery();

    Options m_options;
    std::shared_ptr<UploaderShared> m_shared;
    CentralOutbox m_outbox;
    std::unique_ptr<PgConnection> m_connection;
    QTimer* m_timer;
    qint64 m_nextSeq = 0;
    int m_retryMs;
};
