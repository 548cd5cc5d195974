#pragma once

#include <sys/resource.h>

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

// The timing steps the benchmarks share.
namespace Timing {

// The middle value; of an even count, the upper of the two middle ones.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double milliseconds(const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

// The median of `runs` timings of `step`, in milliseconds.
inline double medianMilliseconds(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) times.push_back(milliseconds(step));
    return median(times);
}

// The process's peak resident memory so far, in kilobytes.
inline long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace Timing
