#pragma once

#include "runtime/display/Filter.hpp"
#include "runtime/render/Texture.hpp"

namespace runtime::display {

/// Takes each pixel from a place moved by (blue - 128) / 256 times the scale of each axis, where blue is the map's
/// value there. The map is stretched over the node, whose edges are repeated where the place lies outside it.
class DisplacementMapFilter : public Filter {
public:
    /// Without a map the filter is neutral.
    DisplacementMapFilter(render::Texture* map, double scaleX, double scaleY)
        : map_(map), scaleX_(scaleX), scaleY_(scaleY) {}

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double x, double y);

    bool isNeutral() const override { return !map_ || (scaleX_ == 0 && scaleY_ == 0); }

protected:
    double reach() const override;
    LayerPointer apply(render::Painter& painter, const render::Layer& input, const core::Rect& content) const override;

private:
    core::Ref<render::Texture> map_;
    double scaleX_;
    double scaleY_;
};

} // namespace runtime::display
