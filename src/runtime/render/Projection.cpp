/*
 * Carries a node's plane to pixels through columns of (x, y, w), dividing by w only when a pixel
 * is asked for. `seenFrom` starts the chain and `operator*` adds matrices on the node's side. The
 * product also settles `flat`, on which `slideSince` relies.
 */
#include "runtime/render/Projection.hpp"

#include <algorithm>

namespace runtime::render {
namespace {

/// Further than any surface reaches, and near enough for sums of pixels not to overflow.
constexpr double farAway = 1 << 24;

// Casting NaN or a number beyond `int` is undefined, and `std::clamp` lets NaN through, so it is
// tested first.
int toPixel(double position) {
    return std::isnan(position) ? 0 : static_cast<int>(std::clamp(position, -farAway, farAway));
}

bool same(Lanes a, Lanes b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

Lanes lanes(double x, double y, double w) {
    return Lanes{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w)};
}

} // namespace

PixelRect PixelRect::around(const core::Rect& rect) {
    return {toPixel(std::floor(rect.x)), toPixel(std::floor(rect.y)), toPixel(std::ceil(rect.right())),
            toPixel(std::ceil(rect.bottom()))};
}

// For edges at 1.6 and 3.4 this gives 2 to 3, while `around` gives 1 to 4.
PixelRect PixelRect::within(const core::Rect& rect) {
    return {toPixel(std::round(rect.x)), toPixel(std::round(rect.y)), toPixel(std::round(rect.right())),
            toPixel(std::round(rect.bottom()))};
}

PixelRect PixelRect::intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

// The camera's z must be negative. w is 1 + z / distance, so a point one distance behind the plane
// has w = 2 and lands halfway between its place on the plane and the camera's.
Projection Projection::seenFrom(Vector3 camera, core::Point scale) {
    const double distance = -camera.z;
    return {lanes(scale.x, 0, 0), lanes(0, scale.y, 0),
            lanes(camera.x * scale.x / distance, camera.y * scale.y / distance, 1 / distance)};
}

Projection Projection::operator*(const Matrix3D& inner) const {
    const auto direction = [this](Vector3 v) {
        return xAxis * static_cast<float>(v.x) + yAxis * static_cast<float>(v.y) + zAxis * static_cast<float>(v.z);
    };
    Projection result{direction(inner.xAxis), direction(inner.yAxis), direction(inner.zAxis),
                      origin + direction(inner.origin)};
    // The test is exact: a plane parallel to the screen but at another depth has a constant w
    // other than 1 and is not flat.
    result.flat = result.xAxis[2] == 0 && result.yAxis[2] == 0 && result.origin[2] == 1;
    return result;
}

Projection Projection::shifted(float dx, float dy) const {
    // Adding the shift times w makes it come out as whole `dx` and `dy` after the division, and w
    // itself stays as it was.
    const auto shift = [by = Lanes{dx, dy}](Lanes column) { return column + by * column[2]; };
    return {shift(xAxis), shift(yAxis), shift(zAxis), shift(origin), flat};
}

core::Rect Projection::boundsOf(const core::Rect& rect) const {
    std::optional<core::Rect> bounds;
    for (const double x : {rect.x, rect.right()}) {
        for (const double y : {rect.y, rect.bottom()}) {
            const Lanes corner = (*this)(x, y);
            // w varies linearly over the rectangle, so four positive corners mean it is positive
            // throughout and the corners bound the picture.
            if (corner[2] <= 0)
                return {-farAway, -farAway, 2 * farAway, 2 * farAway};
            const core::Rect pixel{corner[0] / corner[2], corner[1] / corner[2]};
            bounds = bounds ? bounds->united(pixel) : pixel;
        }
    }
    return *bounds;
}

double Projection::scaleAt(core::Point point) const {
    const Lanes at = (*this)(point.x, point.y);
    const auto stretch = [&](Lanes axis) {
        // This is the quotient rule for (x / w, y / w). Where w is 2 and the axis is (2, 0, 0), a
        // unit measures one pixel.
        const Lanes step = (axis - at * (axis[2] / at[2])) / at[2];
        return std::hypot(step[0], step[1]);
    };
    return std::max(stretch(xAxis), stretch(yAxis));
}

std::optional<core::Point> Projection::slideSince(const Projection& earlier) const {
    const bool alike = same(xAxis, earlier.xAxis) && same(yAxis, earlier.yAxis) && same(zAxis, earlier.zAxis);
    // With perspective, a moved origin shifts near and far points differently, so only an
    // unchanged one counts, as a slide of zero.
    if (!alike || !(same(origin, earlier.origin) || (flat && earlier.flat)))
        return std::nullopt;
    return core::Point{origin[0] - earlier.origin[0], origin[1] - earlier.origin[1]};
}

} // namespace runtime::render
