#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {

class ParticleEffect;

/// A banner over the whole screen: a message flies in with a trail of sparks and flies out again. Then the banner
/// removes itself and calls back.
class IntroOutroAnim : public Sprite {
public:
    /// The type chooses the sound.
    static constexpr std::string_view BONUS_LEVEL_START = "bonuse_level_start";
    static constexpr std::string_view BONUS_LEVEL_SUCCESS = "bonuse_level_success";
    static constexpr std::string_view BONUS_LEVEL_TIME_OUT = "bonuse_level_time_out";

    IntroOutroAnim(const std::string& message, Callback<> onAnimFinished, std::string_view type);

    void clean();

private:
    void flyIn();
    void flyOut();
    void finish();

    Callback<> onAnimFinished_;
    Ref<ParticleEffect> sparks_;
    Ref<TextField> text_;
};

} // namespace game::ui
