/*
 * Measures the contrast of two colours and finds a shade of one that reads against the other.
 * `readableOn` and `groundFor` run the same search, which works because the ratio doesn't depend
 * on the order of its arguments; they differ only in which colour stays fixed. The search tries
 * the colour itself, then steps towards black or white, then the opposite way, and at last settles
 * for plain black or white.
 */
#include "game/utils/Contrast.hpp"

#include <algorithm>
#include <cmath>

namespace game::utils::Contrast {
namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;
/// Each shade is this much nearer black or white than the one before.
constexpr int shadeSteps = 64;

// Undoes the sRGB curve, as light can only be summed on a linear scale. Channels up to 10 fall on
// the straight part near black, the rest on the power curve.
double linear(std::uint32_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

std::uint32_t channel(std::uint32_t color, int shift) {
    return (color >> shift) & 0xFF;
}

/// The first shade of the colour towards the target that reads against the fixed colour, if one does.
bool shadeTowards(std::uint32_t color, std::uint32_t target, std::uint32_t fixed, double least, std::uint32_t& found) {
    // Step 0 is the colour itself and step 64 the target, so both ends are tried. Going outwards
    // in order makes the first hit the one closest to the colour.
    for (int step = 0; step <= shadeSteps; ++step) {
        const std::uint32_t shade = mix(color, target, static_cast<double>(step) / shadeSteps);
        if (ratio(shade, fixed) >= least) {
            found = shade;
            return true;
        }
    }
    return false;
}

std::uint32_t nearestReadable(std::uint32_t fixed, std::uint32_t color, double least) {
    // Drops bits above the 24 of the colour, so that a colour returned unchanged carries none of
    // them.
    color &= white;
    fixed &= white;
    if (ratio(color, fixed) >= least)
        return color;
    // Away from the fixed colour's side first: a dark ground wants lighter text.
    const bool lighterFirst = luminance(fixed) < luminance(color) || ratio(white, fixed) > ratio(black, fixed);
    std::uint32_t found = 0;
    // The second direction is tried only if the first has no hit, and `found` is written only on a
    // hit.
    if (shadeTowards(color, lighterFirst ? white : black, fixed, least, found) ||
        shadeTowards(color, lighterFirst ? black : white, fixed, least, found))
        return found;
    // Reached when `least` is too high for either end. Against a luminance of 0.2, white gives
    // 1.05 / 0.25 = 4.2 and black 0.25 / 0.05 = 5, so a demand of 9 ends in black.
    return ratio(white, fixed) >= ratio(black, fixed) ? white : black;
}

} // namespace

// Each channel is rounded by itself: halfway from 0 to 255 is 127.5, which becomes 128. The share
// must stay between 0 and 1, or a channel could run into its neighbours.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double a = channel(from, shift);
        const double b = channel(to, shift);
        mixed |= static_cast<std::uint32_t>(std::lround(a + (b - a) * share)) << shift;
    }
    return mixed;
}

double luminance(std::uint32_t color) {
    return 0.2126 * linear(channel(color, 16)) + 0.7152 * linear(channel(color, 8)) +
           0.0722 * linear(channel(color, 0));
}

double ratio(std::uint32_t first, std::uint32_t second) {
    const double a = luminance(first);
    const double b = luminance(second);
    // The 0.05 keeps the divisor above zero when the darker colour is black.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::uint32_t readableOn(std::uint32_t ground, std::uint32_t color, double least) {
    return nearestReadable(ground, color, least);
}

std::uint32_t groundFor(std::uint32_t text, std::uint32_t color, double least) {
    return nearestReadable(text, color, least);
}

} // namespace game::utils::Contrast
