#pragma once

#include "runtime/motion/Playback.hpp"
#include "runtime/motion/Tween.hpp"

#include <optional>
#include <vector>

namespace runtime::motion {

/// The list behind the tweener and each frame scheduler. It may be changed by the callbacks that it runs.
class Player {
public:
    Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    /// Its first step covers no more than the time that the clock has run since, so that what is started after the
    /// loop has slept does not jump ahead.
    void add(std::shared_ptr<Playback> playback);
    Tween addTween(Target target, double duration, Ease ease, bool from);

    void advance(double seconds, int frames);

    void stopTweensOf(const core::Owner* target);
    void stopAll();

    /// Takes the properties of `tween` away from the other tweens that are moving them.
    void makeWayFor(const TweenState& tween);
    const TweenState* entranceOf(const core::Owner* target, const void* property) const;

    int count() const;
    /// Seconds until something needs a step: 0 while anything moves, and none when the list is empty.
    std::optional<double> nextDue() const;

private:
    std::vector<std::shared_ptr<Playback>> playbacks_;
};

} // namespace runtime::motion
