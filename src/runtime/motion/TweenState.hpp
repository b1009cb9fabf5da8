#pragma once

#include "runtime/motion/Playback.hpp"
#include "runtime/motion/Tween.hpp"

#include <vector>

namespace runtime::motion {

class Player;

/// The workings of a `Tween`.
class TweenState : public Playback {
public:
    /// One number that the tween moves.
    struct Track {
        /// Equal for tracks that move the same property of a target; null if that cannot be known.
        const void* property = nullptr;
        std::function<double()> read;
        std::function<void(double)> write;
        double first = 0;
        double last = 0;
    };

    TweenState(Player& player, Target target, double duration, bool from);

    /// Moves a property to `value`, or in a from-tween from it.
    void addProperty(Track track, double value);
    /// Moves between the track's own two values.
    void addRange(const Track& track);

    /// Shows the moment `time` after the delay, and runs the callbacks that are due.
    void show(double time);
    double totalDuration() const;
    double progress() const { return progress_; }

    /// Gives up the properties that `other` moves too.
    void yieldTo(const TweenState& other);

    void advance(double time) override;
    double idleTime() const override { return delay - elapsed_; }
    bool playing() const override { return active() && !inTimeline; }
    const TweenState* entranceOf(const core::Owner* whose, const void* property) const override;

    const Target target;
    Ease ease = Ease::Linear;
    double delay = 0;
    int repeats = 0;
    bool yoyo = false;
    bool inTimeline = false;
    core::Callback<> onStart;
    core::Callback<double> onUpdate;
    core::Callback<> onComplete;

private:
    const Track* find(const void* property) const;
    void begin();
    double progressAt(double time) const;

    Player& player_;
    const double duration_;
    const bool from_;
    std::vector<Track> tracks_;
    double elapsed_ = 0;
    double progress_ = 0;
    bool begun_ = false;
    bool complete_ = false;
};

} // namespace runtime::motion
