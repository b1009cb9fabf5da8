/*
 * Lays a darkened frame behind the thumbnail's picture and marks the state with overlays. The
 * constructor and later changes both go through `setState`, which takes down the old marks before
 * it puts up new ones, so repeated calls do not pile them up.
 */
#include "game/ui/WallpaperButton.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "runtime/assets/AssetManager.hpp"

namespace game::ui {

WallpaperButton::WallpaperButton(int size, int idx, std::string_view state, Callback<WallpaperButton*> onSelected,
                                 double scaleFactor)
    : Thumbnail(size, idx, scaleFactor), onSelected_(std::move(onSelected)) {
    const Color frameColor = Config::getDarkenedColor(Config::getInstance()->theme_color, 35);
    addChildAt(make<Quad>(frame.width, frame.height, frameColor), 0);
    setState(state);
}

void WallpaperButton::setState(std::string_view state) {
    state_ = state;
    // White leaves the picture's own colours as they are, so no earlier tint outlasts the change.
    picture->setColor(0xFFFFFF);
    removeChild(std::exchange(padlock_, nullptr));
    removeChild(std::exchange(freeBadge_, nullptr));

    // A free wallpaper still has to be unlocked, so it gets the padlock as well as the badge.
    if (state != STATE_AVAILABLE)
        padlock_ = showLocked();
    if (state == STATE_FREE) {
        freeBadge_ = add<Image>(Root::assets->getTexture("free"));
        freeBadge_->scaleToWidth(picture->width() / 2);
        freeBadge_->setPosition(picture->position());
    }
}

} // namespace game::ui
