/*
 * Draws a shadow in two passes of the same shader, first across and then down, which needs far
 * fewer samples than blurring both ways at once. The second pass also tints the shadow and lays
 * the untouched input over it. Sizes are kept in stage pixels until `apply` scales them.
 */
#include "runtime/display/DropShadowFilter.hpp"

#include "runtime/render/Painter.hpp"

#include <algorithm>

namespace runtime::display {
namespace {

/// How many standard deviations of the blur are kept. The shader takes thirteen samples across them.
constexpr double blurReach = 2.4;

/// Blurs along one axis, tints the result and puts it behind a share of the second input.
constexpr const char* blurBehind = R"(
    vec4 filtered(vec2 pixel) {
        vec2 stride = parameters[0].xy, offset = parameters[0].zw;
        float sum = 0.0, total = 0.0;
        for (int tap = -6; tap <= 6; ++tap) {
            float weight = exp(-0.08 * float(tap * tap));
            sum += weight * first(pixel - offset + stride * float(tap)).a;
            total += weight;
        }
        vec4 front = second(pixel) * parameters[2].x;
        return front + parameters[1] * (sum / total) * (1.0 - front.a);
    })";

} // namespace

DropShadowFilter::DropShadowFilter(double distance, double angle, std::uint32_t color, double alpha, double blur,
                                   double resolution)
    : offset_{distance * std::cos(angle), distance * std::sin(angle)}, color_(color), alpha_(alpha),
      deviation_(std::max(blur, 0.0) / (resolution > 0 ? resolution : 1) / 2) {}

// The defaults give an offset of about 2.83 on each axis and a deviation of 1 / 0.5 / 2 = 1, so
// the padding is about 5.23.
double DropShadowFilter::padding() const {
    return std::max(std::abs(offset_.x), std::abs(offset_.y)) + blurReach * deviation_;
}

Filter::LayerPointer DropShadowFilter::apply(render::Painter& painter, const render::Layer& input,
                                             const core::Rect&) const {
    using render::parameter;
    // Six strides cover the 2.4 deviations, 0.4 each. The shader's factor 0.08 is 0.4 * 0.4 / 2,
    // so the two must change together.
    const double stride = blurReach / 6 * deviation_ * painter.pixelScale();
    const core::Point offset = offset_ * painter.pixelScale();
    // Colours are premultiplied, so alpha goes into each channel: 0xFF8000 at alpha 0.5 becomes
    // 0.5, 0.25 and 0.
    const auto channel = [&](int shift) { return (color_ >> shift & 0xFF) / 255.0 * alpha_; };

    // White at full alpha keeps the blurred shape untinted; colour and alpha come in once, in the
    // second pass. Each pass shifts by the offset of its own axis.
    const auto across = painter.process({blurBehind, {parameter(stride, 0, offset.x), parameter(1, 1, 1, 1)}}, input);
    return painter.process(
        {blurBehind,
         {parameter(0, stride, 0, offset.y), parameter(channel(16), channel(8), channel(0), alpha_), parameter(1)},
         &input.storage()},
        *across);
}

} // namespace runtime::display
