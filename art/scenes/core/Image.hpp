#pragma once

#include "art/scenes/core/Grid.hpp"
#include "art/scenes/core/Vec3.hpp"

namespace art::scenes {

/// A premultiplied colour.
struct alignas(16) Pixel {
    Vec3 colour;
    float alpha = 0;
};

// clang-format off
inline Pixel operator+(Pixel a, Pixel b) { return {a.colour + b.colour, a.alpha + b.alpha}; }
inline Pixel operator*(Pixel a, float k) { return {a.colour * k, a.alpha * k}; }
inline Pixel over(Pixel top, Pixel bottom) { return top + bottom * (1 - top.alpha); }
// clang-format on

/// A picture in floating point, for light that is brighter than white and for filters that must not band.
using Image = Grid<Pixel>;

/// An image and where its top left corner lies on a larger one.
struct Patch {
    Image image;
    int x = 0, y = 0;
};

/// The bilinear value at a point; pixel centres lie at halves.
inline Pixel sample(const Image& image, float x, float y) {
    const int i = int(x + 0.5F) - 1, j = int(y + 0.5F) - 1;
    const float u = saturate(x - 0.5F - float(i)), v = saturate(y - 0.5F - float(j));
    return (image(i, j) * (1 - u) + image(i + 1, j) * u) * (1 - v) +
           (image(i, j + 1) * (1 - u) + image(i + 1, j + 1) * u) * v;
}

Image resized(const Image& image, int width, int height);
Image blurred(Image image, int radius);
Image cropped(const Image& image, int x, int y, int width, int height);
/// The patch without its transparent margins; empty when nothing shows.
Patch trimmed(const Patch& patch);
void draw(Image& target, const Patch& patch);

} // namespace art::scenes
