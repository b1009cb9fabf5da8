#pragma once

#include <cstdint>
#include <vector>

namespace runtime::core {

/// A picture in memory: rows from the top, four bytes a pixel in the order R, G, B, A, with alpha premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Wholly transparent.
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(std::size_t{4} * columns * rows) {}

    bool empty() const { return pixels.empty(); }

    std::uint8_t* at(int x, int y) { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }

    /// The pixel as 0xAARRGGBB, still premultiplied.
    std::uint32_t argb(int x, int y) const {
        const std::uint8_t* pixel = at(x, y);
        return std::uint32_t{pixel[3]} << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }
};

} // namespace runtime::core
