#pragma once

#include <cstdint>
#include <vector>

namespace runtime::text {

/// How much of each pixel of a rectangle is covered, from 0 to 255.
struct Coverage {
    /// Where the rectangle lies. For a glyph, this is counted from the pen's position on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    std::uint8_t at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }

    /// Blurred by a box `blur` pixels wide and multiplied by `strength`. The rectangle grows to hold all of it.
    Coverage blurred(double blur, double strength = 1) const;
};

} // namespace runtime::text
