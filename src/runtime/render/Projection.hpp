#pragma once

#include "runtime/render/Matrix3D.hpp"

#include <optional>

namespace runtime::render {

/// Four numbers that the processor works on at once.
using Lanes = float __attribute__((vector_size(16)));

/// A rectangle of whole pixels, by its edges.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels that `rect` touches, and those whose centres it holds.
    static PixelRect around(const core::Rect& rect);
    static PixelRect within(const core::Rect& rect);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    core::Rect rect() const { return core::Rect(left, top, width(), height()); }
    PixelRect inflated(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    PixelRect intersection(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// The way from a node's space to the pixels being drawn. It takes a point to (x, y, w), which stands for the pixel
/// (x / w, y / w), so that perspective is one more affine transform.
struct Projection {
    Lanes xAxis{1, 0, 0};
    Lanes yAxis{0, 1, 0};
    Lanes zAxis{};
    Lanes origin{0, 0, 1};
    /// Whether w is 1 all over the node's plane.
    bool flat = true;

    /// The view of a camera that stands in front of the plane z = 0, which it shows at `scale` pixels to a unit.
    static Projection seenFrom(Vector3 camera, core::Point scale);

    Lanes operator()(float x, float y) const { return origin + xAxis * x + yAxis * y; }
    /// Applies `inner` first.
    Projection operator*(const Matrix3D& inner) const;
    /// The same picture, that many pixels further on.
    Projection shifted(float dx, float dy) const;

    /// Whether rectangles stay rectangles with level edges.
    bool upright() const { return flat && xAxis[1] == 0 && yAxis[0] == 0; }
    /// In pixels. It is as good as endless for a rectangle that reaches behind the camera.
    core::Rect boundsOf(const core::Rect& rect) const;
    /// The most pixels that a unit measures at that point.
    double scaleAt(core::Point point) const;
    /// How far the picture has slid since `earlier`; nothing when it has changed in another way.
    std::optional<core::Point> slideSince(const Projection& earlier) const;
};

} // namespace runtime::render
