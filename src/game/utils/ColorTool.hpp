#pragma once

#include "game/utils/Color.hpp"

#include <vector>

namespace game::utils {

/// Conversions between colour models. Packing truncates, so the order of their arithmetic decides the theme colours.
class ColorTool {
public:
    static constexpr double defaultTolerance = 0.1;

    static Rgb convertToRGBfromHex(std::uint32_t hex);
    /// Truncates each channel and does not mask it.
    static std::uint32_t convertToHexFromRGB(double red, double green, double blue);
    static std::uint32_t convertToHexFromArray(Rgb triple);

    static Hsv convertRGBToHSV(double red, double green, double blue);
    static Hsv convertColorRGBToHSV(const Color& color);
    /// The hue may lie between -360 and 720.
    static Rgb convertHSVToRGB(double h, double s, double v);

    static bool similar(const Color& c1, const Color& c2, double tolerance = defaultTolerance);
    static bool different(const Color& c, const std::vector<Color>& colors, double tolerance = defaultTolerance);
    /// The first `maximum` colours that differ from those taken before them.
    static std::vector<Color> uniqueColours(const std::vector<Color>& colors, int maximum,
                                            double tolerance = defaultTolerance);

    static runtime::core::Bitmap& setBMPGrayScale(runtime::core::Bitmap& bitmap);
};

} // namespace game::utils
