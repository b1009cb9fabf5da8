/*
 * Ticks at a fixed interval by booking one call at a time with `Timers`. `start` and `resume`
 * begin an interval, and `runDueTicks` delivers what is due and books the next call. Ending what
 * the timer owns, in `stop` and `beginInterval`, drops the booked call and tells a running tick
 * loop to quit.
 */
#include "runtime/motion/IntervalTimer.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/core/Errors.hpp"
#include "runtime/motion/Playback.hpp"
#include "runtime/motion/Timers.hpp"

#include <algorithm>

namespace runtime::motion {
namespace {

constexpr double shortestInterval = 0.001;
/// A longer gap means that the whole process stood still, and its ticks are dropped.
constexpr double longestBacklog = 1;

double now() {
    return core::Clock::current().elapsed();
}

} // namespace

void IntervalTimer::start(double seconds, int repeatCount, core::Callback<> onTick, core::Callback<> onComplete) {
    stop();
    setInterval(seconds);
    repeatCount_ = std::max(repeatCount, endless);
    currentCount_ = 0;
    onTick_ = std::move(onTick);
    onComplete_ = std::move(onComplete);
    resume();
}

void IntervalTimer::stop() {
    running_ = ticking_ = false;
    endOwned();
}

void IntervalTimer::resume() {
    if (running_ || finished() || !onTick_)
        return;
    running_ = true;
    beginInterval();
}

void IntervalTimer::setInterval(double seconds) {
    interval_ = std::max(shortestInterval, seconds);
    // During a tick the loop picks up the new interval itself; otherwise a fresh one begins now.
    if (running_ && !ticking_)
        beginInterval();
}

void IntervalTimer::beginInterval() {
    endOwned();
    intervalStart_ = now();
    awaitTick();
}

void IntervalTimer::awaitTick() {
    Timers::current().callAt(intervalStart_ + interval_, {static_cast<Owner*>(this), [this] { runDueTicks(); }});
}

void IntervalTimer::runDueTicks() {
    // With an interval of 0.1 and a gap of 5 seconds, the start moves to 0.1 ago and just one tick
    // is due.
    if (now() - intervalStart_ > interval_ + longestBacklog)
        intervalStart_ = now() - interval_;

    const core::Lifetime thisRun = lifetime(); // a tick may stop, restart or destroy the timer
    while (onTick_ && intervalStart_ + interval_ <= now() + timeTolerance) {
        // Advances by the interval, not to the present, so late calls do not add up to a drift.
        intervalStart_ += interval_;
        ++currentCount_;
        ticking_ = true;
        core::guarded(onTick_);
        // The timer may be gone, so no member can be touched.
        if (!thisRun.alive())
            return;
        ticking_ = false;
        if (finished()) {
            // Stopped first, so that `onComplete_` can start the timer again.
            stop();
            onComplete_();
            return;
        }
    }
    if (onTick_)
        awaitTick();
}

} // namespace runtime::motion
