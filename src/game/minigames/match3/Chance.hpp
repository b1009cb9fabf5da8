#pragma once

#include "game/Prelude.hpp"

#include <numbers>

namespace game::minigames::match3 {

inline double randomBetween(double low, double high) {
    return low + random() * (high - low);
}

/// A step of that length in any direction.
inline Point randomStep(double length) {
    const double angle = randomBetween(0, 2 * std::numbers::pi);
    return Point{std::cos(angle), std::sin(angle)} * length;
}

} // namespace game::minigames::match3
