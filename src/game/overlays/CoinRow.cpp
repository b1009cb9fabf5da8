/*
 * Centres a coin row by its visible width, the counter's x plus its scaled shown width: 100 plus
 * 60 at scale 0.5 makes 130, so the row starts 65 left of top.
 */
#include "game/overlays/CoinRow.hpp"

#include "game/ui/CoinCounter.hpp"

namespace game::overlays {

ui::CoinCounter* placeCoinRow(Sprite* parent, Sprite* row, Point top) {
    auto* counter = row->childByName<ui::CoinCounter>("cc");
    const double shownWidth = counter->x() + counter->shownWidth() * counter->scaleX();
    row->setPosition(std::round(top.x - shownWidth / 2), top.y);
    parent->addChild(row);
    return counter;
}

} // namespace game::overlays
