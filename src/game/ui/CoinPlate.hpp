#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"

namespace game::ui {

/// The plate that a coin balance stands on: a dark, rounded bar with a rim in the coins' own gold or silver.
/// It is drawn for its size in stage pixels.
Ref<Image> makeCoinPlate(int width, int height, bool silver);

/// The coin button's proportions, in its design pixels: a plate of 100 by 32 under a counter 34 high at (5, 1).
struct CoinPlateFit {
    static constexpr double width = 100;
    static constexpr double height = 32;
    static constexpr double counterHeight = 34;
    static constexpr Point counterAt{5, 1};
};

/// A plate in the coin button's proportions for a counter of that height, for a counter at its top left corner.
Ref<Image> makeCoinPlateUnder(double counterHeight, bool silver);

} // namespace game::ui
