/*
 * Turns shapes and styles into pixels. Canvas::draw() rasterises a shape in white on a sheet of
 * its own, finds its visible bounds and hands both to a Painting, which lays shadow, outline and
 * body onto the canvas in that order. The canvas is larger than the result by a whole factor, and
 * picture() shrinks it, which smooths the edges. Lengths in a style are in drawing units and are
 * multiplied by the pixels per unit before use.
 */
#include "art/interface/kit/Canvas.hpp"

#include "art/interface/kit/Lighting.hpp"
#include "art/picture/Filters.hpp"
#include "art/picture/Surface.hpp"

#include <cmath>

namespace art::interface {
namespace {

using picture::Picture;
using picture::Pixel;
using picture::Rect;

constexpr Colour shadowColour{0x180a08, 0.55};
/// Where a shadow falls, and how soft it is, for each unit of height.
constexpr Point shadowDirection{0.3, 1};
constexpr double shadowSoftness = 0.6;

Pixel pixelOf(Colour colour) {
    // Clamped because a value outside 0 to 1 would not fit a byte. The added half rounds to the
    // nearest step, so 0.5 becomes 128.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

/// One shape, cut out with room for its effects, and turned into the layers that the style asks for.
class Painting {
public:
    Painting(const Picture& raster, const Rect& bounds, const Style& style, double pixelsPerUnit)
        : style_(style), unit_(pixelsPerUnit), bounds_(bounds), area_(withMargin(bounds, raster)),
          colours_(raster.cropped(area_)), coverage_(area_.width, area_.height) {
        for (int y = 0; y < area_.height; ++y)
            for (int x = 0; x < area_.width; ++x)
                coverage_.at(x, y) = colours_.at(x, y).a / 255.f;
    }

    void paintOn(Picture& sheet) const {
        // The outline is a grown silhouette and not a ring: it also lies beneath the body, and
        // shows through where the body is translucent. The shadow is cast by this larger
        // silhouette.
        const Plane outlined = style_.outline > 0 ? grown(style_.outline * unit_) : coverage_;
        if (style_.elevation > 0)
            lay(sheet, shadowOf(outlined, style_.elevation), [](int, int) { return shadowColour; });
        if (style_.outline > 0)
            lay(sheet, outlined, [this](int, int) { return style_.outlineColour; });
        layBody(sheet);
    }

private:
    Rect withMargin(const Rect& bounds, const Picture& raster) const {
        // Room for the effects outside the bounds, in pixels. At 6 pixels for each unit, an
        // outline of 1.5 and no other effect give 4 + 9 = 13. The result is clipped to the sheet,
        // so cropping stays within it.
        const int margin =
            4 + static_cast<int>(unit_ * (style_.outline + 3 * (style_.elevation + style_.depth + style_.blur)));
        const int left = std::max(0, bounds.x - margin), top = std::max(0, bounds.y - margin);
        return {left, top, std::min(raster.width(), bounds.right() + margin) - left,
                std::min(raster.height(), bounds.bottom() + margin) - top};
    }

    Plane grown(double pixels) const {
        // Full up to the wanted distance, then fading over one pixel: for 2 pixels, a distance of
        // 2 gives 1, 2.5 gives 0.5 and 3 gives 0.
        return coverage_.distances().mapped(
            [=](float distance) { return std::clamp(pixels + 1 - distance, 0.0, 1.0); });
    }

    Plane shadowOf(const Plane& caster, double height) const {
        const Point offset = shadowDirection * (height * unit_);
        Plane shadow(area_.width, area_.height);
        for (int y = 0; y < area_.height; ++y)
            for (int x = 0; x < area_.width; ++x)
                shadow.at(x, y) = caster.nearest(x - static_cast<int>(offset.x), y - static_cast<int>(offset.y));
        return shadow.blurred(shadowSoftness * height * unit_);
    }

    Colour baseColour(int x, int y) const {
        // Positions are relative to the visible bounds and not to the area with its margin, so a
        // gradient spans the shape whatever its effects.
        const Point position{area_.x + x + 0.5, area_.y + y + 0.5};
        Colour colour =
            style_.paint({(position.x - bounds_.x) / bounds_.width, (position.y - bounds_.y) / bounds_.height});
        // Shapes without colours of their own are white and keep the paint as it is. The alpha is
        // left out because the coverage already holds it, and would count twice. Pixels outside
        // the shape are skipped, or a blurred edge would turn black.
        if (const Pixel own = colours_.at(x, y); own.a > 0)
            colour = {colour.r * own.r / 255, colour.g * own.g / 255, colour.b * own.b / 255, colour.a};
        return style_.grain > 0 ? mottled(colour, position * (1 / unit_), style_) : colour;
    }

    void layBody(Picture& sheet) const {
        const Plane heights =
            style_.bevel != 0 ? heightsOf(coverage_, style_.bevel * unit_, style_.chiselled) : Plane(1, 1);
        // The shape's own coverage, shifted down and to the right. Where it no longer covers the
        // shape, along the upper and left edges, the body is shaded and looks sunk.
        const Plane daylight = style_.depth > 0 ? shadowOf(coverage_, style_.depth) : Plane(1, 1);
        lay(sheet, coverage_.blurred(style_.blur * unit_), [&](int x, int y) {
            Colour colour = baseColour(x, y);
            const Point slope{(heights.nearest(x + 1, y) - heights.nearest(x - 1, y)) / 2,
                              (heights.nearest(x, y + 1) - heights.nearest(x, y - 1)) / 2};
            if (slope.x != 0 || slope.y != 0)
                colour = lit(colour, slope, style_);
            return style_.depth > 0 ? mix(colour.shaded(), colour, daylight.nearest(x, y)) : colour;
        });
    }

    template <typename ColourAt>
    void lay(Picture& sheet, const Plane& mask, ColourAt colourAt) const {
        Picture layer(area_.width, area_.height);
        for (int y = 0; y < area_.height; ++y)
            for (int x = 0; x < area_.width; ++x)
                if (const float covered = mask.nearest(x, y); covered > 0)
                    layer.at(x, y) = pixelOf(colourAt(x, y).faded(covered));
        sheet.draw(layer, area_.x, area_.y);
    }

    // Kept by reference, so the style must outlive the painting. The order of these fields
    // matters: area_ is computed from style_ and unit_, and the two after it are sized by area_.
    const Style& style_;
    double unit_;
    Rect bounds_;
    Rect area_;
    Picture colours_;
    Plane coverage_;
};

} // namespace

// Small pictures are oversampled three times and others twice: 64 by 64 at a resolution of 2 is
// drawn at 6 pixels for each unit. Rounding comes before the multiplication, so that picture()
// divides without a remainder.
Canvas::Canvas(double width, double height, double resolution)
    : oversampling_(width * height * resolution * resolution < 300 * 300 ? 3 : 2),
      pixelsPerUnit_(resolution * oversampling_),
      pixels_(oversampling_ * static_cast<int>(std::lround(width * resolution)),
              oversampling_ * static_cast<int>(std::lround(height * resolution))) {}

Canvas Canvas::centred(double width, double height, double resolution) {
    Canvas canvas(width, height, resolution);
    canvas.origin_ = {width / 2, height / 2};
    return canvas;
}

void Canvas::draw(const Shape& shape, const Style& style) {
    const Picture raster = rasterise(shape);
    // A shape with nothing visible, such as an empty one, leaves the canvas untouched.
    if (const Rect bounds = raster.visibleBounds(); !bounds.empty())
        Painting(raster, bounds, style, pixelsPerUnit_).paintOn(pixels_);
}

void Canvas::fill(const Style& style) {
    draw(Shape(cairo_paint), style);
}

Picture Canvas::picture() const {
    return picture::resized(pixels_, pixels_.width() / oversampling_, pixels_.height() / oversampling_);
}

Picture Canvas::rasterise(const Shape& shape) const {
    const picture::Surface surface(pixels_.width(), pixels_.height());
    cairo_set_source_rgb(surface.context(), 1, 1, 1);
    // The origin is in drawing units, so the shape must be moved before it is scaled.
    shape.at(origin_).scaled(pixelsPerUnit_).trace(surface.context());
    return surface.picture();
}

} // namespace art::interface
