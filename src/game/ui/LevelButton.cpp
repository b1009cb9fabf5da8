/*
 * Completes a thumbnail with a band along the foot of the picture, the level's number on it and a
 * mark for its state. The two locked states look alike, but the exact state is kept and handed to
 * the callback with the index. The number is added before the padlock or coin, so those marks come
 * later in the drawing order.
 */
#include "game/ui/LevelButton.hpp"

#include "game/Config.hpp"
#include "game/ui/SpinningCoin.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::ui {
namespace {

/// Dark and dense enough that the number reads over the brightest part of a dimmed picture.
constexpr Color lockedBand = 0x3C3C3C;
constexpr double lockedBandAlpha = 0.8;

} // namespace

LevelButton::LevelButton(int size, int idx, std::string_view state, Callback<int, std::string_view> onSelected,
                         double scaleFactor)
    : Thumbnail(size, idx, scaleFactor), state_(state), onSelected_(std::move(onSelected)) {
    const bool locked = state == STATE_LOCKED || state == STATE_LOCKED_UNPLAYED;
    addNumber(locked);
    if (locked)
        showLocked();
    else if (state == STATE_CAN_BE_UNLOCKED)
        addMark(make<SpinningCoin>(SpinningCoin::MODE_SPINNING, false), 0.3, 0.05);
}

void LevelButton::addNumber(bool locked) {
    const Rect scene = picture->bounds();
    // A scene 200 high with a border of 4 gives a band of 54, and a font size of 37.8 below.
    const double height = 0.25 * scene.height + border;
    const auto band = utils::DrawUtils::drawLine(this, scene.x, scene.bottom() - height, scene.width, height,
                                                 locked ? lockedBand : Config::getInstance()->theme_color);
    band->setAlpha(locked ? lockedBandAlpha : 0.8);

    TextFormat format = utils::DrawUtils::titleFormat(0.7 * height);
    format.color = locked ? 0xDADADA : 0xFFFFFF;
    // `idx` counts from 0 and the label from 1, so index 0 reads "1".
    add<TextField>(scene.width, height, std::to_string(idx + 1), format)->setPosition(band->position());
}

} // namespace game::ui
