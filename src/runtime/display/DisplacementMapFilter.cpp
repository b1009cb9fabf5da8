/*
 * Shifts the pixels of a node by the blue channel of a map, in one shader pass. The scale is kept
 * in stage pixels and turned into layer pixels only in `apply`. Outside the content the shader
 * gives nothing, so the filter asks for `reach` but no padding.
 */
#include "runtime/display/DisplacementMapFilter.hpp"

#include "runtime/render/Painter.hpp"

#include <algorithm>

namespace runtime::display {
namespace {

// A blue of 128 moves nothing, 0 looks half the scale back and 255 looks 127/256 of it ahead. The
// half pixel in the clamp keeps the place at the centres of the outermost pixels.
constexpr const char* displace = R"(
    vec4 filtered(vec2 pixel) {
        vec4 content = parameters[0], map = parameters[1];
        vec2 scale = parameters[2].xy;
        vec2 across = (pixel - content.xy) / (content.zw - content.xy);
        float blue = textureLod(textures[1], mix(map.xy, map.zw, across), 0.0).b;
        vec2 source = pixel + (blue * 255.0 - 128.0) / 256.0 * scale;
        bool inside = across == clamp(across, 0.0, 1.0);
        return inside ? first(clamp(source, content.xy + 0.5, content.zw - 0.5)) : vec4(0.0);
    })";

} // namespace

void DisplacementMapFilter::setScale(double x, double y) {
    if (x == scaleX_ && y == scaleY_)
        return;
    scaleX_ = x;
    scaleY_ = y;
    changed();
}

// It goes in steps, so that the input is not drawn again each time that the scale eases a little.
double DisplacementMapFilter::reach() const {
    // Half the larger scale is the farthest shift. A scale of 100 needs 50 and gets 64, as does
    // every scale above 64 and up to 128.
    constexpr double step = 32;
    return std::ceil(std::max(std::abs(scaleX_), std::abs(scaleY_)) / 2 / step) * step;
}

Filter::LayerPointer DisplacementMapFilter::apply(render::Painter& painter, const render::Layer& input,
                                                  const core::Rect& content) const {
    const render::PixelRect pixels = render::PixelRect::within(content);
    const render::Texture::Edges& map = map_->coordinates();
    return painter.process({displace,
                            {render::parameter(pixels.left, pixels.top, pixels.right, pixels.bottom),
                             render::parameter(map.left, map.top, map.right, map.bottom),
                             render::parameter(scaleX_ * painter.pixelScale(), scaleY_ * painter.pixelScale())},
                            &map_->storage()},
                           input);
}

} // namespace runtime::display
