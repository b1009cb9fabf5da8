#pragma once

#include "game/Engine.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/Image.hpp"

namespace game::ui::slotmachine {

struct SlotImageUtils {
    /// An image of a shared texture that turns about its centre, added on top or at `a_index`.
    static Ref<Image> createCenterAddImage(const std::string& a_texture, Sprite* a_displayObjectContainer, double a_x,
                                           double a_y, double a_scaleX = 1, double a_scaleY = 1, double a_rotation = 0,
                                           int a_index = -1) {
        auto image = make<Image>(Engine::inst->assets->getTexture(a_texture));
        image->alignPivot();
        image->setScale(a_scaleX, a_scaleY);
        image->setRotation(a_rotation);
        image->setPosition(a_x, a_y);
        a_displayObjectContainer->addChildAt(image, a_index < 0 ? a_displayObjectContainer->numChildren() : a_index);
        return image;
    }
};

} // namespace game::ui::slotmachine
