/*
 * Lays out the stars from left to right, then aligns the row's pivot and scales the whole row to
 * the wanted width.
 */
#include "game/screens/map/LevelStars.hpp"

#include "game/screens/map/MapTextures.hpp"
#include "game/utils/log.hpp"
#include "game/vo/LevelVO.hpp"

namespace game::screens::map {

LevelStars::LevelStars(int count, double totalWidth) {
    constexpr double pitch = 1.1;
    for (int i = 0; i < vo::LevelVO::mostStars; ++i) {
        const bool filled = i < count;
        const auto star = addCentredPicture(*this, filled ? "star_" + std::to_string(i) : "star_empty");
        // Stars 20 wide are placed at 10, 32 and 54.
        star->setX(star->width() * (0.5 + i * pitch));
        log("star", filled ? i + 1 : 0);
    }
    alignPivot();
    scaleToWidth(totalWidth);
}

} // namespace game::screens::map
