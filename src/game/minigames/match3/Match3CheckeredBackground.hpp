#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::minigames::match3 {

/// The board's squares, in two shades of see-through black.
class Match3CheckeredBackground : public Sprite {
public:
    Match3CheckeredBackground(double a_width, double a_height, int a_hor, int a_ver) {
        const Point cell{a_width / a_hor, a_height / a_ver};
        for (int row = 0; row < a_ver; ++row)
            for (int column = 0; column < a_hor; ++column) {
                const auto square = add<Quad>(cell.x, cell.y, 0x000000);
                square->setPosition(column * cell.x, row * cell.y);
                square->setAlpha((row + column) % 2 == 0 ? 0.4 : 0.6);
            }
    }
};

} // namespace game::minigames::match3
