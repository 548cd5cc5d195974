#pragma once

#include <chrono>

class QThread;

// Ends a worker thread's event loop and waits up to `patience` for it. A thread that ended is
// deleted at once and true returned; one still busy (a server that does not answer) is left
// to delete itself once it ends, and if it is still running at exit, never.
bool stopThread(QThread* thread, std::chrono::milliseconds patience);
