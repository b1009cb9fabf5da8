#pragma once

#include <cstdint>

namespace game::utils::Contrast {

/// What text that a player must read needs against what lies behind it.
constexpr double readable = 4.5;

/// The light that a colour gives off, from 0 (black) to 1 (white), as screens show sRGB.
double luminance(std::uint32_t color);

/// From 1 (the same light) to 21 (black against white), whichever of the two is the lighter.
double ratio(std::uint32_t first, std::uint32_t second);

/// The colour `share` of the way from one colour to another: 0 gives `from`, 1 gives `to`.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share);

/// The colour itself when it reads on the ground; otherwise the nearest shade of it, towards black or towards
/// white, whichever reads sooner. Black or white when no shade of it will do.
std::uint32_t readableOn(std::uint32_t ground, std::uint32_t color, double least = readable);

/// A ground in the colour's hue on which the text reads: the colour itself when it does, else darkened or lightened
/// just enough.
std::uint32_t groundFor(std::uint32_t text, std::uint32_t color, double least = readable);

} // namespace game::utils::Contrast
