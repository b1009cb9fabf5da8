#pragma once

#include "runtime/motion/Tween.hpp"

#include <vector>

namespace runtime::motion {

class TimelineState;

/// Tweens that play as one, forwards or backwards. It starts at once and ends with its owner:
///
///     anim = Timeline::inFrames(this).stagger(entrances, 5).onReverseComplete({this, &Menu::leave});
///
/// Copies refer to the same timeline, and an empty one ignores every call.
class Timeline {
public:
    Timeline() = default;

    /// The unit holds for the durations of the tweens that are added, too.
    static Timeline inFrames(const core::Owner* owner);
    static Timeline inSeconds(const core::Owner* owner);

    /// Takes over a finished description of a tween and starts it at `time`, whatever delay it had.
    Timeline add(const Tween& tween, double time) const;
    /// Starts the tween when everything added so far is over.
    Timeline append(const Tween& tween) const;
    /// Starts the i-th tween at i x `interval`.
    Timeline stagger(const std::vector<Tween>& tweens, double interval) const;

    Timeline onComplete(core::Callback<> callback) const;
    /// Runs once when a backwards play has reached the start, even if it began there.
    Timeline onReverseComplete(core::Callback<> callback) const;
    /// Is passed over by `stopAllTweens`.
    Timeline survivesStopAll() const;

    /// Plays forwards from where it is.
    void play() const;
    /// Plays backwards from where it is.
    void reverse() const;
    /// Stands where it is until `play` or `reverse`.
    void pause() const;
    /// Shows that moment at once.
    void seek(double time) const;
    /// Ends it for good.
    void stop() const;

    bool playing() const;
    bool reversed() const;
    double duration() const;
    explicit operator bool() const { return state_ != nullptr; }

private:
    static Timeline start(const core::Owner* owner, bool countsFrames);

    std::shared_ptr<TimelineState> state_;
};

} // namespace runtime::motion
