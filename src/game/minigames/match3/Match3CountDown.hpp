#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::minigames::match3 {

/// "Ready?" and "Go!", centred on its position.
class Match3CountDown : public Sprite {
public:
    Match3CountDown();

    /// Calls back when it has removed itself.
    void startCountdown(Callback<> onFinished);

private:
    Tween show(const std::string& text, double lastScale);
    void finish();

    Ref<TextField> caption_;
    Callback<> onFinished_;
};

} // namespace game::minigames::match3
