#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {

/// A full-screen advertisement for another game. It fades in and out by itself, removes itself and calls back.
class CrossPromotionSplash : public Sprite {
public:
    static constexpr const char* pictureName = "cxp_splash";

    CrossPromotionSplash(int width, int height, Callback<> onFinished);

private:
    void drawOutMargins(const Texture& texture, const Rect& picture, double reach);
    void fadeOut();
    void finish();

    Callback<> onFinished_;
};

} // namespace game::ui
