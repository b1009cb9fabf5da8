#pragma once

#include "game/Engine.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/Image.hpp"

namespace game::ui::slotmachine {

struct SlotImageUtils {
    /// An image of a shared texture that turns about its centre, added on top or at `index`.
    static Ref<Image> createCenterAddImage(const std::string& texture, Sprite* displayObjectContainer, double x,
                                           double y, double scaleX = 1, double scaleY = 1, double rotation = 0,
                                           int index = -1) {
        auto image = make<Image>(Engine::inst->assets->getTexture(texture));
        image->alignPivot();
        image->setScale(scaleX, scaleY);
        image->setRotation(rotation);
        image->setPosition(x, y);
        displayObjectContainer->addChildAt(image, index < 0 ? displayObjectContainer->numChildren() : index);
        return image;
    }
};

} // namespace game::ui::slotmachine
