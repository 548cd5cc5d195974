/*
 * Asks a worker thread to quit, deletes it at once if it ends in time, and otherwise deletes it
 * when it finishes.
 */
#include "central/ThreadStop.h"

#include <QThread>

bool stopThread(QThread* thread, std::chrono::milliseconds patience) {
    thread->quit();
    if (thread->wait(static_cast<unsigned long>(patience.count()))) {
        delete thread;
        return true;
    }
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    return false;
}
