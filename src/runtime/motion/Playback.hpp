#pragma once

#include "runtime/core/Handle.hpp"

#include <optional>

namespace runtime::motion {

class TweenState;

/// Sums of frame times miss a round duration by a rounding error; this much short counts as there.
inline constexpr double timeTolerance = 1e-9;

/// Anything that a `Player` moves on: a tween, a timeline, a delayed call or an animatable.
class Playback : public core::Subscription {
public:
    explicit Playback(core::Lifetime lifetime) : Subscription{std::move(lifetime)} {}
    virtual ~Playback() = default;

    /// `time` is in seconds, or in frames if it `countsFrames`.
    virtual void advance(double time) = 0;
    /// The seconds for which advancing it would change nothing.
    virtual double idleTime() const { return 0; }
    /// Whether its player is to go on advancing it.
    virtual bool playing() const { return active(); }
    /// What "stop all" does to it.
    virtual void interrupt() { ended = true; }
    /// The from-tween within it that is bringing that property of that target back, if any.
    virtual const TweenState* entranceOf(const core::Owner*, const void*) const { return nullptr; }

    bool countsFrames = false;
    bool survivesStopAll = false;

private:
    friend class Player;

    bool listed_ = false;
    std::optional<double> joinedAt_; // the clock's reading, until the first step
};

} // namespace runtime::motion
