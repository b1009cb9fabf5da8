#pragma once

#include "game/Prelude.hpp"

#include <numbers>

namespace game {

/// Uniform from `low` up to, but without, `high`.
inline double randomBetween(double low, double high) {
    return low + random() * (high - low);
}

/// One of 0 to `count` - 1.
inline int randomBelow(std::size_t count) {
    return static_cast<int>(random() * static_cast<double>(count));
}

/// A step of that length in any direction.
inline Point randomStep(double length) {
    const double angle = randomBetween(0, 2 * std::numbers::pi);
    return Point{std::cos(angle), std::sin(angle)} * length;
}

} // namespace game
