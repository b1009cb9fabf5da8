#pragma once

#include "runtime/core/Callback.hpp"

namespace runtime::motion {

/// Ticks on wall time. Hold one as a member; it ends with its holder or with the owner of its tick callback.
/// Ticks that a slow frame has missed are made up, so counting them measures time.
class IntervalTimer : private core::Owner {
public:
    static constexpr int endless = 0;

    /// Starts afresh and ticks until it is stopped.
    void start(double seconds, core::Callback<> onTick) { start(seconds, endless, std::move(onTick)); }
    /// Starts afresh; `onComplete` follows the last of `repeatCount` ticks.
    void start(double seconds, int repeatCount, core::Callback<> onTick, core::Callback<> onComplete = {});

    /// Keeps the count, for `resume`.
    void stop();
    /// Goes on with a whole interval. Nothing happens if it runs, has finished or was never started.
    void resume();
    bool running() const { return running_ && onTick_; }

    double interval() const { return interval_; }
    /// While it runs, the next tick comes that long after this call.
    void setInterval(double seconds);

    /// The ticks so far, including the one that is being handled.
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int repeatCount) { repeatCount_ = repeatCount; }

private:
    bool finished() const { return repeatCount_ != endless && currentCount_ >= repeatCount_; }
    void beginInterval();
    void awaitTick();
    void runDueTicks();

    core::Callback<> onTick_;
    core::Callback<> onComplete_;
    double interval_ = 0;
    double intervalStart_ = 0;
    int repeatCount_ = endless;
    int currentCount_ = 0;
    bool running_ = false;
    bool ticking_ = false;
};

} // namespace runtime::motion
