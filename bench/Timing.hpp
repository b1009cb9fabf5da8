#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

inline double milliseconds(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// The processor time that this thread takes, which leaves out the software rasteriser's threads and the disk.
double processorMilliseconds(auto work) {
    const double start = milliseconds(CLOCK_THREAD_CPUTIME_ID);
    work();
    return milliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace bench
