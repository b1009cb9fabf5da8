/*
 * Carries pictures into a Cairo image surface and back. Cairo stores premultiplied colours in
 * 32-bit words, so each pixel is converted both ways. Drawing errors stay in the context until
 * asked for, which is why its status is checked on creation and again before the pixels are read.
 */
#include "art/picture/Surface.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace art::picture {
namespace {

std::uint32_t* rowOf(cairo_surface_t* surface, int y) {
    // The stride counts bytes and may exceed the row's pixels, so the offset is added before the
    // cast.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
}

std::uint32_t pack(Pixel pixel) {
    // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
    const auto scaled = [pixel](std::uint32_t channel) { return (channel * pixel.a + 127) / 255; };
    return std::uint32_t{pixel.a} << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
}

Pixel unpack(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [=](int shift) {
        // The cap covers a channel larger than its alpha, which would exceed 255. Rounding can
        // cost a level: that 100 comes back as 199.
        return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

void check(cairo_t* context) {
    if (const cairo_status_t status = cairo_status(context); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("Drawing failed: ") + cairo_status_to_string(status));
}

} // namespace

Surface::Surface(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // A failed surface also puts its context into an error state, so one check covers both.
    check(context());
}

Surface::Surface(const Picture& picture) : Surface(picture.width(), picture.height()) {
    cairo_surface_flush(surface());
    for (int y = 0; y < picture.height(); ++y) {
        std::uint32_t* row = rowOf(surface(), y);
        for (int x = 0; x < picture.width(); ++x)
            row[x] = pack(picture.at(x, y));
    }
    // Tells Cairo that the pixels were changed behind its back; the flush above ends its own
    // pending work first.
    cairo_surface_mark_dirty(surface());
}

Picture Surface::picture() const {
    check(context());
    cairo_surface_flush(surface());
    Picture picture(cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface()));
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint32_t* row = rowOf(surface(), y);
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = unpack(row[x]);
    }
    return picture;
}

} // namespace art::picture
