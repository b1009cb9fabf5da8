#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/motion/Player.hpp"

namespace runtime::motion {

/// Runs the tweens of `tweenTo` and `tweenFrom`, and the timelines.
class Tweener : public core::Service<Tweener> {
public:
    /// One frame that took `seconds`.
    void advanceFrame(double seconds) { player_.advance(seconds, 1); }
    /// Time without a frame, as while suspended: what counts frames stands.
    void advanceWithoutFrame(double seconds) { player_.advance(seconds, 0); }

    /// A timeline counts as one.
    int count() const { return player_.count(); }
    /// Seconds until a frame is needed: 0 while anything moves, and none when nothing is waiting.
    std::optional<double> nextDue() const { return player_.nextDue(); }

    Player& player() { return player_; }

private:
    Player player_;
};

} // namespace runtime::motion
