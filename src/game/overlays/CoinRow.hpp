#pragma once

#include "game/Prelude.hpp"

namespace game::ui {
class CoinCounter;
}

namespace game::overlays {

/// Adds a row made by `Overlay::createCoinStatus` so that what shows of it is centred on `top`, and gives its counter.
ui::CoinCounter* placeCoinRow(Sprite* parent, Sprite* row, Point top);

} // namespace game::overlays
