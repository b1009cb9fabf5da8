/*
 * Starts or stops the timer that emits the latest reading; a muted sensor only records the
 * request.
 */
#include "runtime/input/Accelerometer.hpp"

namespace runtime::input {

void Accelerometer::requestInterval(double seconds) {
    requestedInterval_ = seconds;
    if (muted_ || seconds <= 0)
        timer_.stop();
    else
        timer_.start(seconds, {&owner_, [this] { updated.emit(reading_); }});
}

} // namespace runtime::input
