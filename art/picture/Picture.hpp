#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art::picture {

/// An sRGB colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;
};

/// A grid of pixels, stored row by row from the top.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
    std::vector<Pixel>& pixels() { return pixels_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

    /// The smallest rectangle around the pixels whose alpha exceeds `threshold`; empty when there are none.
    Rect visibleBounds(std::uint8_t threshold = 0) const;

    /// A copy of `area`, transparent where it reaches beyond the picture.
    Picture cropped(const Rect& area) const;

    /// Replaces pixels by those of `source`, whose top left corner goes to (x, y).
    void paste(const Picture& source, int x, int y);

    /// Lays `source` over the picture, with its top left corner at (x, y).
    void draw(const Picture& source, int x, int y, float opacity = 1);

    bool operator==(const Picture&) const = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace art::picture
