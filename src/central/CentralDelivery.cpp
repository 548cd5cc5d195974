/*
 * Runs the uploader on a thread the delivery object owns: the thread builds the uploader, begins
 * it and runs an event loop. The stop flag and the last delivery and error times live in a shared
 * block that the owner and the uploader both hold. The owning thread can therefore read the status
 * under the block's mutex while delivery works.
 */
#include "central/CentralDelivery.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QMutexLocker>
#include <QThread>
#include <utility>

#include "central/ThreadStop.h"

namespace {

// The uploader is made, run and destroyed on this thread, with its connection.
class DeliveryThread : public QThread {
public:
    DeliveryThread(CentralUploader::Options options, std::shared_ptr<UploaderShared> shared)
        : m_options(std::move(options)), m_shared(std::move(shared)) {
        setObjectName(QStringLiteral("CentralDelivery"));
    }

protected:
    void run() override {
        // Below the user-interface thread for the scheduler: on a busy machine browsing
        // goes first. (QThread's priorities do not reach Linux's normal scheduling class.)
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 10);
        CentralUploader uploader(m_options, m_shared);
        uploader.begin();
        // The uploader lives on this thread's stack, so its timer and connection belong to this
        // thread and are destroyed when exec() returns.
        exec();
    }

private:
    const CentralUploader::Options m_options;
    const std::shared_ptr<UploaderShared> m_shared;
};

}  // namespace

CentralDelivery::CentralDelivery(CentralUploader::Options options)
    : m_options(std::move(options)), m_shared(std::make_shared<UploaderShared>()) {}

CentralDelivery::~CentralDelivery() {
    stop();
}

void CentralDelivery::start() {
    // A set stopRequested makes a stop final: start() after stop() does nothing.
    if (m_thread || m_shared->stopRequested || !m_options.settings.enabled()) return;
    m_thread = new DeliveryThread(m_options, m_shared);
    m_thread->start();
}

bool CentralDelivery::stop(std::chrono::milliseconds patience) {
    if (!m_thread) return true;
    // m_thread is cleared before waiting, so running() turns false and a second stop() returns
    // true at once.
    QThread* thread = std::exchange(m_thread, nullptr);
    m_shared->stopRequested = true;
    return stopThread(thread, patience);
}

DeliveryStatus CentralDelivery::deliveryStatus() const {
    DeliveryStatus status;
    status.enabled = m_options.settings.enabled();
    const CentralOutbox::Result<qint64> queued =
        CentralOutbox(m_options.databaseFile).queuedCount();
    // -1 marks a count that could not be read, and queueError then holds the reason.
    status.queued = queued.ok() ? queued.value : -1;
    status.queueError = queued.error;
    const QMutexLocker lock(&m_shared->mutex);
    status.lastError = m_shared->lastError;
    status.lastErrorAt = m_shared->lastErrorAt;
    status.lastDeliveryAt = m_shared->lastDeliveryAt;
    return status;
}
