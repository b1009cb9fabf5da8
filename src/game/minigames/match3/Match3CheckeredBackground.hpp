/*
 * Fills a given area with a grid of black squares, sized so that the columns and rows divide it
 * evenly.
 */
#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::minigames::match3 {

/// The board's squares, in two shades of see-through black.
class Match3CheckeredBackground : public Sprite {
public:
    Match3CheckeredBackground(double width, double height, int hor, int ver) {
        const Point cell{width / hor, height / ver};
        for (int row = 0; row < ver; ++row)
            for (int column = 0; column < hor; ++column) {
                const auto square = add<Quad>(cell.x, cell.y, 0x000000);
                square->setPosition(column * cell.x, row * cell.y);
                // Neighbours differ by one in row plus column, so the shades alternate both ways:
                // (0, 0) gets 0.4, (0, 1) gets 0.6.
                square->setAlpha((row + column) % 2 == 0 ? 0.4 : 0.6);
            }
    }
};

} // namespace game::minigames::match3
