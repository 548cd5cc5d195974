#pragma once

#include <chrono>
#include <memory>

#include "central/CentralUploader.h"
#include "central/DeliveryStatus.h"

class QThread;

// Runs the uploader on a thread of its own, so that navigation never waits for the network.
//
// stop() waits a bounded time. An uploader still inside a network call then finishes that
// call on its own thread, which is left to end by itself and is never destroyed while it
// runs; an unfinished batch is rolled back by the server and sent again at the next start.
class CentralDelivery : public DeliveryStatusSource {
public:
    explicit CentralDelivery(CentralUploader::Options options);
    ~CentralDelivery() override;
    CentralDelivery(const CentralDelivery&) = delete;
    CentralDelivery& operator=(const CentralDelivery&) = delete;

    // Does nothing while Central/Host is unset, when running already or once stopped.
    void start();
    // True when the thread ended within `patience`.
    bool stop(std::chrono::milliseconds patience = std::chrono::milliseconds(1000));
    bool running() const { return m_thread != nullptr; }

    DeliveryStatus deliveryStatus() const override;

private:
    CentralUploader::Options m_options;
    std::shared_ptr<UploaderShared> m_shared;
    QThread* m_thread = nullptr;
};
