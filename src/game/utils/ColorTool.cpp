/*
 * Converts colours between packed integers with red in the high byte, channels from 0 to 255, and
 * HSV with the hue in degrees and the other two parts in percent. It also thins out lists of
 * colours by distance and turns bitmaps grey. The functions share no state, so they can be called
 * in any order. The array and `Color` variants unpack their argument and pass it to the function
 * that takes three channels, while `uniqueColours` builds on `different`, which builds on
 * `similar`.
 */
#include "game/utils/ColorTool.hpp"

#include "game/utils/NumberUtils.hpp"
#include "runtime/core/Bitmap.hpp"

#include <algorithm>
#include <cmath>

namespace game::utils {
namespace {

// Marks black, white and greys, which have no hue. It does no harm on the way back, as
// `convertHSVToRGB` ignores the hue when the saturation is 0.
constexpr double noHue = -1;

/// The channels from 0 to 1, for a hue from 0 to 6 and a saturation and value from 0 to 1.
Rgb onHexagon(double h, double s, double v) {
    // The whole part picks one of six sides of the colour circle, and the fraction tells how far
    // along that side the hue lies. A hue of exactly 360 degrees arrives as 6 with fraction 0, so
    // it shares the case of 0 and gives the same red.
    const double sector = std::floor(h);
    const double f = h - sector;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    switch (NumberUtils::toInt32(sector)) {
    case 0:
    case 6:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

} // namespace

Rgb ColorTool::convertToRGBfromHex(std::uint32_t hex) {
    const auto channel = [hex](int shift) { return static_cast<double>(hex >> shift & 0xFF); };
    return {channel(16), channel(8), channel(0)};
}

// Channels must lie between 0 and 255. A blue of 127.9 packs as 127, but a blue of 256 would set
// the lowest bit of green.
std::uint32_t ColorTool::convertToHexFromRGB(double red, double green, double blue) {
    const auto bits = [](double channel) { return static_cast<std::uint32_t>(NumberUtils::toInt32(channel)); };
    return bits(red) << 16 | bits(green) << 8 | bits(blue);
}

std::uint32_t ColorTool::convertToHexFromArray(Rgb triple) {
    return convertToHexFromRGB(triple.red, triple.green, triple.blue);
}

Hsv ColorTool::convertRGBToHSV(double red, double green, double blue) {
    const double r = red / 255;
    const double g = green / 255;
    const double b = blue / 255;
    const double largest = std::max({r, g, b});
    const double spread = largest - std::min({r, g, b});
    // Leaves early because both values are divisors below.
    if (largest == 0 || spread == 0)
        return {noHue, 0, largest * 100};

    // The largest channel sets the base of 0, 2 or 4, and the other two shift it by at most 1. For
    // 255, 0, 51 red is largest, so the sector is (0 - 0.2) / 1 = -0.2, the hue -12, and the
    // result 348.
    const double sector = r == largest ? (g - b) / spread : g == largest ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    const double hue = sector * 60;
    return {hue < 0 ? hue + 360 : hue, spread / largest * 100, largest * 100};
}

Hsv ColorTool::convertColorRGBToHSV(const Color& color) {
    return convertRGBToHSV(color.getRed(), color.getGreen(), color.getBlue());
}

Rgb ColorTool::convertHSVToRGB(double h, double s, double v) {
    s /= 100;
    v /= 100;
    if (h > 360)
        h -= 360;
    if (h < 0)
        h += 360;
    const Rgb unit = s == 0 ? Rgb{v, v, v} : onHexagon(h / 60, s, v);
    return {unit.red * 255, unit.green * 255, unit.blue * 255};
}

bool ColorTool::similar(const Color& c1, const Color& c2, double tolerance) {
    return c1.distance(c2) <= tolerance;
}

bool ColorTool::different(const Color& c, const std::vector<Color>& colors, double tolerance) {
    return std::ranges::none_of(colors, [&](const Color& other) { return similar(c, other, tolerance); });
}

// Earlier colours win, so the order of the input matters. Each candidate is compared only with
// those already taken, and a `maximum` of 0 or less gives an empty list.
std::vector<Color> ColorTool::uniqueColours(const std::vector<Color>& colors, int maximum, double tolerance) {
    std::vector<Color> taken;
    for (const Color& color : colors)
        if (std::ssize(taken) < maximum && different(color, taken, tolerance))
            taken.push_back(color);
    return taken;
}

runtime::core::Bitmap& ColorTool::setBMPGrayScale(runtime::core::Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        // The weights add up to 1, so white stays 255 and the grey never exceeds the largest
        // channel. The fourth byte, alpha, is left as it is.
        const double grey = 0.2225 * pixel[0] + 0.7169 * pixel[1] + 0.0606 * pixel[2];
        std::fill_n(pixel, 3, static_cast<std::uint8_t>(std::lround(grey)));
    }
    return bitmap;
}

} // namespace game::utils
