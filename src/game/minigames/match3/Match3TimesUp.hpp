#pragma once

#include "game/minigames/match3/Caption.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::minigames::match3 {

/// The caption that bounces in at the end of a round, and stays.
class Match3TimesUp : public Sprite {
public:
    /// Calls back when the player has had two seconds to read it.
    explicit Match3TimesUp(Callback<> onRead) {
        const auto caption = makeCaption("Time's Up!", {.size = 70});
        addChild(caption);
        scheduler().tweenFrom(caption, 1).y(400).ease(Ease::BounceOut);
        delayCall(2, std::move(onRead));
    }
};

} // namespace game::minigames::match3
