/*
 * Holds the pixel grid's sizing, measuring, cropping and compositing. Cropping is a paste at a
 * negative offset, and pasting and drawing share one loop that visits only the overlap of the two
 * pictures. Offsets may therefore be negative or run past an edge without touching pixels outside
 * either grid.
 */
#include "art/picture/Picture.hpp"

#include <algorithm>
#include <stdexcept>

namespace art::picture {
namespace {

/// Calls `visit(target pixel, source pixel)` wherever `source`, placed at (left, top), covers `target`.
template <typename Visit>
void forEachOverlap(Picture& target, const Picture& source, int left, int top, Visit visit) {
    // A source 4 wide at left -1 covers target columns 0 to 2 and is read from its columns 1 to 3.
    // Without overlap the loops do not run.
    const int right = std::min(target.width(), left + source.width());
    const int bottom = std::min(target.height(), top + source.height());
    for (int y = std::max(0, top); y < bottom; ++y)
        for (int x = std::max(0, left); x < right; ++x)
            visit(target.at(x, y), source.at(x - left, y - top));
}

Pixel over(Pixel below, Pixel above, float opacity) {
    // Both weights are on the alpha scale: an opaque pixel at opacity 0.5 over an opaque one gives
    // 127.5 each, and an alpha of 255.
    const float aboveWeight = above.a * opacity;
    const float belowWeight = below.a * (1 - aboveWeight / 255);
    const float alpha = aboveWeight + belowWeight;
    // Two clear pixels would otherwise divide by zero.
    if (alpha <= 0)
        return {};
    const auto mix = [&](int low, int high) {
        return static_cast<std::uint8_t>((low * belowWeight + high * aboveWeight) / alpha + 0.5f);
    };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b),
            static_cast<std::uint8_t>(alpha + 0.5f)};
}

} // namespace

Picture::Picture(int width, int height, Pixel fill) : width_(width), height_(height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("A picture cannot have a negative size");
    // Widened before multiplying, so that the product cannot overflow an int.
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Rect Picture::visibleBounds(std::uint8_t threshold) const {
    // The bounds start inside out, so if no pixel passes, `right` stays at 0 and the result is
    // empty. `right` and `bottom` lie one past the last pixel.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a <= threshold)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? Rect{left, top, right - left, bottom - top} : Rect{};
}

Picture Picture::cropped(const Rect& area) const {
    Picture result(area.width, area.height);
    result.paste(*this, -area.x, -area.y);
    return result;
}

void Picture::paste(const Picture& source, int x, int y) {
    forEachOverlap(*this, source, x, y, [](Pixel& below, Pixel above) { below = above; });
}

void Picture::draw(const Picture& source, int x, int y, float opacity) {
    forEachOverlap(*this, source, x, y, [opacity](Pixel& below, Pixel above) { below = over(below, above, opacity); });
}

} // namespace art::picture
