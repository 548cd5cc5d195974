#pragma once

#include <QDateTime>
#include <QString>

// This machine's delivery to the central log, as the administrator's view shows it.
struct DeliveryStatus {
    bool enabled = false;      // Central/Host is set
    qint64 queued = -1;        // rows waiting; -1 when the queue could not be read
    QString queueError;        // why the queue could not be read
    QString lastError;         // the latest failure to deliver, word for word
    QDateTime lastErrorAt;     // UTC
    QDateTime lastDeliveryAt;  // UTC; the latest batch the central log committed
};

class DeliveryStatusSource {
public:
    virtual ~DeliveryStatusSource() = default;
    // Safe to call from any thread.
    virtual DeliveryStatus deliveryStatus() const = 0;
};
