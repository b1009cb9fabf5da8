/*
 * Draws shapes with cairo and glyphs with its own blending, both straight into the pixels of one
 * bitmap. Each shape method makes a short-lived `Brush`, traces a path and fills or strokes it.
 * Text is laid out, rasterised into coverages by the faces and stamped on, glows first. Both ways
 * keep the colours premultiplied by alpha, so shapes, text and `blur` can follow each other in any
 * order.
 */
#include "runtime/text/Canvas.hpp"

#include "runtime/text/Face.hpp"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <numbers>

namespace runtime::text {

namespace {

constexpr double quarterTurn = std::numbers::pi / 2;
constexpr int channels = 4;

/// A cairo context on a bitmap, with a paint as its source.
class Brush {
public:
    // The surface borrows the bitmap's pixels without a copy, so the bitmap must outlive the brush
    // and keep its size. Rows must follow each other without padding, as the stride is four bytes
    // times the width.
    Brush(core::Bitmap& bitmap, Paint paint)
        : surface_(cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                                       bitmap.height, channels * bitmap.width)),
          context_(cairo_create(surface_)) {
        // Cairo's pixels are B, G, R, A in memory and ours are R, G, B, A, so red and blue change places.
        static_assert(std::endian::native == std::endian::little);
        // Paint colours are 0xRRGGBB. For 0xFF8000, cairo gets red 0, green 0.5 and blue 1, and
        // its blue is the first byte in memory, which is our red.
        const auto channel = [&](int shift) { return (paint.color >> shift & 0xFF) / 255.0; };
        cairo_set_source_rgba(context_, channel(0), channel(8), channel(16), paint.alpha);
    }
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    ~Brush() {
        cairo_destroy(context_);
        cairo_surface_destroy(surface_);
    }

    operator cairo_t*() const { return context_; }

private:
    cairo_surface_t* surface_;
    cairo_t* context_;
};

// With no current point, the first `cairo_line_to` only moves there. Without corners the path
// stays empty and nothing is drawn.
void tracePolygon(cairo_t* context, std::span<const core::Point> corners) {
    for (const core::Point corner : corners)
        cairo_line_to(context, corner.x, corner.y);
    cairo_close_path(context);
}

// Cairo joins each arc to the one before with a straight line, so the four corners make the whole
// outline. As y points down, growing angles run clockwise on screen, and quarter 0, from right to
// down, is the bottom right corner. Callers must leave out empty rectangles, where left and right
// could not be told apart.
void traceRoundedRect(cairo_t* context, const core::Rect& rect, CornerRadii radii) {
    const auto corner = [&](double x, double y, double radius, int quarter) {
        // A radius of 30 in a rectangle of 100 by 40 becomes 20, so that opposite arcs meet and do
        // not cross.
        radius = std::clamp(radius, 0.0, std::min(rect.width, rect.height) / 2);
        cairo_arc(context, x == rect.x ? x + radius : x - radius, y == rect.y ? y + radius : y - radius, radius,
                  quarter * quarterTurn, (quarter + 1) * quarterTurn);
    };
    corner(rect.right(), rect.bottom(), radii.bottomRight, 0);
    corner(rect.x, rect.bottom(), radii.bottomLeft, 1);
    corner(rect.x, rect.y, radii.topLeft, 2);
    corner(rect.right(), rect.y, radii.topRight, 3);
    cairo_close_path(context);
}

// The line is centred on the path, so half of its thickness lies outside the shape. Stroking also
// clears the path.
void stroke(cairo_t* context, double thickness) {
    cairo_set_line_width(context, thickness);
    cairo_stroke(context);
}

/// Paints through a coverage whose origin is at (x, y).
void stamp(core::Bitmap& bitmap, const Coverage& coverage, int x, int y, Paint paint) {
    // The position and the coverage's own offset give the bitmap pixel under its top left corner,
    // which may lie outside the bitmap.
    const int left = x + coverage.left;
    const int top = y + coverage.top;
    const std::uint32_t source[channels]{paint.color >> 16 & 0xFF, paint.color >> 8 & 0xFF, paint.color & 0xFF, 0xFF};
    // Both loops are clipped to the bitmap. With `top` at -3 the rows start at 3; with `top` at 5
    // in a bitmap 10 high they stop before 5.
    for (int row = std::max(0, -top); row < std::min(coverage.height, bitmap.height - top); ++row) {
        for (int column = std::max(0, -left); column < std::min(coverage.width, bitmap.width - left); ++column) {
            if (coverage.at(column, row) == 0)
                continue; // leaves the pixel as it is
            // Full coverage of 255 with a paint alpha of 0.5 gives 0.5. On a transparent pixel, a
            // colour value of 200 then becomes 100 and the alpha byte 128, which is the
            // premultiplied form cairo uses too. The paint's alpha must stay within 0 to 1, or the
            // sums no longer fit a byte.
            const double alpha = coverage.at(column, row) * paint.alpha / 255;
            std::uint8_t* pixel = bitmap.at(left + column, top + row);
            for (int i = 0; i < channels; ++i)
                pixel[i] = static_cast<std::uint8_t>(source[i] * alpha + pixel[i] * (1 - alpha) + 0.5);
        }
    }
}

} // namespace

Canvas::Canvas(int width, int height) : bitmap_(std::max(width, 1), std::max(height, 1)) {}

void Canvas::fillRect(const core::Rect& rect, Paint paint) {
    fillRoundedRect(rect, 0, paint);
}

void Canvas::fillRoundedRect(const core::Rect& rect, double radius, Paint paint) {
    fillRoundedRect(rect, CornerRadii{radius, radius, radius, radius}, paint);
}

void Canvas::fillRoundedRect(const core::Rect& rect, CornerRadii radii, Paint paint) {
    if (rect.empty())
        return;
    const Brush brush(bitmap_, paint);
    traceRoundedRect(brush, rect, radii);
    cairo_fill(brush);
}

void Canvas::strokeRoundedRect(const core::Rect& rect, double radius, double thickness, Paint paint) {
    if (rect.empty())
        return;
    const Brush brush(bitmap_, paint);
    traceRoundedRect(brush, rect, {radius, radius, radius, radius});
    stroke(brush, thickness);
}

// Scales a unit circle to half the width and height. An empty rectangle has to be left out first,
// as cairo cannot work with a scale of 0.
void Canvas::fillEllipse(const core::Rect& bounds, Paint paint) {
    if (bounds.empty())
        return;
    const Brush brush(bitmap_, paint);
    cairo_translate(brush, bounds.centre().x, bounds.centre().y);
    cairo_scale(brush, bounds.width / 2, bounds.height / 2);
    cairo_arc(brush, 0, 0, 1, 0, 4 * quarterTurn);
    cairo_fill(brush);
}

void Canvas::fillCircle(core::Point centre, double radius, Paint paint) {
    fillEllipse(core::Rect{centre.x, centre.y}.inflated(radius, radius), paint);
}

// Drawn without scaling, which keeps the line equally thick all round. A radius of 10 and a
// thickness of 4 cover the distances from 8 to 12.
void Canvas::strokeCircle(core::Point centre, double radius, double thickness, Paint paint) {
    const Brush brush(bitmap_, paint);
    cairo_arc(brush, centre.x, centre.y, radius, 0, 4 * quarterTurn);
    stroke(brush, thickness);
}

void Canvas::fillPolygon(std::span<const core::Point> corners, Paint paint) {
    const Brush brush(bitmap_, paint);
    tracePolygon(brush, corners);
    cairo_fill(brush);
}

void Canvas::strokePolygon(std::span<const core::Point> corners, double thickness, Paint paint) {
    const Brush brush(bitmap_, paint);
    tracePolygon(brush, corners);
    stroke(brush, thickness);
}

// All glyphs are rasterised first, then every glow is stamped, then every glyph, so that the glow
// of one letter never covers its neighbour.
void Canvas::drawText(const Layout& layout, core::Point position, const std::optional<Glow>& glow) {
    struct Stamp {
        Coverage coverage;
        int x;
        int y;
        std::uint32_t color;
    };
    std::vector<Stamp> stamps;
    stamps.reserve(layout.glyphs.size());
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const core::Point pen = position + glyph.pen;
        // The whole part places the stamp and the rest goes into the rasterising, which keeps the
        // spacing even. A pen at 12.3 gives 12 and 0.3, one at -0.3 gives -1 and 0.7. Vertically
        // the pen is rounded to a whole pixel.
        const int x = static_cast<int>(std::floor(pen.x));
        stamps.push_back({glyph.face->rasterise(glyph.index, glyph.size, pen.x - x), x,
                          static_cast<int>(std::lround(pen.y)), glyph.color});
    }
    if (glow)
        for (const Stamp& glyph : stamps)
            stamp(bitmap_, glyph.coverage.blurred(glow->blur, glow->strength), glyph.x, glyph.y,
                  {glow->color, glow->alpha});
    for (const Stamp& glyph : stamps)
        stamp(bitmap_, glyph.coverage, glyph.x, glyph.y, {glyph.color});
}

void Canvas::drawText(std::string_view text, const TextFormat& format, const core::Rect& box,
                      const std::optional<Glow>& glow) {
    drawText(layOut({text, format}, {box.width, box.height}), {box.x, box.y}, glow);
}

// Blurs each channel by itself, as if it were a coverage. Because colours are premultiplied,
// transparent pixels add no colour of their own.
void Canvas::blur(double width) {
    for (int channel = 0; channel < channels; ++channel) {
        Coverage plane{0, 0, bitmap_.width, bitmap_.height};
        for (std::size_t i = channel; i < bitmap_.pixels.size(); i += channels)
            plane.values.push_back(bitmap_.pixels[i]);
        // The blurred plane is larger on every side. A width of 5 adds 2 pixels and makes `left`
        // -2, so pixel 0 is read from column 2. What spills over the bitmap's edge is dropped.
        plane = plane.blurred(width);
        for (int y = 0; y < bitmap_.height; ++y)
            for (int x = 0; x < bitmap_.width; ++x)
                bitmap_.at(x, y)[channel] = plane.at(x - plane.left, y - plane.top);
    }
}

} // namespace runtime::text
