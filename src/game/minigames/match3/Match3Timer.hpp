#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/Animatable.hpp"

namespace game::minigames::match3 {

/// The time of a round, as a bar that slides out to the left. It counts frame time.
class Match3Timer : public Sprite, public Animatable {
public:
    static constexpr double barHeight = 24;

    /// `onHurryUp` comes once, when ten seconds are left.
    Match3Timer(double width, Callback<> onTimesUp, Callback<> onHurryUp);

    void startCountdown();
    void advanceTime(double seconds) override;

private:
    double width_;
    double secondsLeft_;
    Callback<> onTimesUp_;
    Callback<> onHurryUp_;
};

} // namespace game::minigames::match3
