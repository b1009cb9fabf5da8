#pragma once

#include "runtime/display/Filter.hpp"

#include <cstdint>

namespace runtime::display {

/// Puts a blurred copy of a node's shape behind it.
class DropShadowFilter : public Filter {
public:
    /// `angle` is in radians, clockwise from the right. `blur` counts in pixels of a shadow that has `resolution`
    /// pixels to one of the stage, so a lower resolution gives a softer shadow.
    explicit DropShadowFilter(double distance = 4, double angle = 0.785, std::uint32_t color = 0x000000,
                              double alpha = 0.5, double blur = 1, double resolution = 0.5);

protected:
    double padding() const override;
    LayerPointer apply(render::Painter& painter, const render::Layer& input, const core::Rect& content) const override;

private:
    core::Point offset_;
    std::uint32_t color_;
    double alpha_;
    double deviation_;
};

} // namespace runtime::display
