#pragma once

#include "runtime/display/Stage.hpp"
#include "runtime/render/Painter.hpp"

namespace runtime::display {

/// Walks the display tree for one frame: places each node, applies its mask and filter, and lets it draw itself.
class TreePainter {
public:
    explicit TreePainter(render::Painter& painter) : painter_(painter) {}

    /// Leaves the stage settled.
    void paintStage(Stage& stage);

private:
    static bool shows(const Node& node) { return node.visible_ && node.alpha_ > 0 && !node.isMask(); }
    static render::Projection placed(Node& node, const render::Projection& parent);
    /// The pixels around all that a node draws, the padding of its descendants' filters included.
    core::Rect extent(Node& node, const render::Projection& projection) const;

    void paintChild(Node& child, const render::Projection& parent, float parentAlpha);
    void paintContent(Node& node);
    void paintChildren(Sprite& sprite);
    void paintWithEffects(Node& node);
    void paintMasked(Node& node, Node& mask);
    void paintStencilled(Node& node, Node& mask, const render::Projection& maskProjection);
    void paintFiltered(Node& node);
    bool tonesInPlace(const Node& node, const Filter& filter) const;
    std::shared_ptr<render::Layer> paintIntoLayer(Node& node, const render::PixelRect& area);

    render::Painter& painter_;
};

} // namespace runtime::display
