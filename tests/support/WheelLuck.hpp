#pragma once

#include "runtime/core/Random.hpp"
#include "tools/drive/Driver.hpp"

namespace support {

/// Presses the daily wheel's button with the luck that draws that segment.
inline void spinWheelTo(drive::Driver& game, int segment) {
    std::uint64_t seed = 0;
    while (static_cast<int>(runtime::core::Random(seed).next() * 8) != segment)
        ++seed;
    game.down(0, game.find({.className = "MenuButton", .within = "DailyReward"}).value().bounds.centre());
    const runtime::core::Random luck(seed);
    game.up(0);
}

} // namespace support
