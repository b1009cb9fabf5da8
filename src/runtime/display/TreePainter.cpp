/*
 * Walks the tree and draws the nodes that show, handing projection and alpha down through the
 * painter's state. Nodes are marked as settled on the way, and a subtree that is skipped for lying
 * off the area is settled without drawing. `extent` follows the same placement to find what a node
 * will cover, without painting it.
 */
#include "runtime/display/TreePainter.hpp"

#include "runtime/display/Filter.hpp"

namespace runtime::display {

using render::Lanes;
using render::Projection;

void TreePainter::paintStage(Stage& stage) {
    // Kept because painting the tree leaves the painter with the projection of another node.
    const Projection view = painter_.projection;
    paintChildren(stage);
    if (shows(stage.nativeLayer()))
        paintChild(stage.nativeLayer(), view, 1);
    stage.settled_ = true;
}

inline Projection TreePainter::placed(Node& node, const Projection& parent) {
    if (node.hasDepth_) [[unlikely]]
        return parent * node.transform();
    // The sine and cosine are kept on the node, so a frame in which it has not turned needs no
    // trigonometry.
    if (!std::exchange(node.turnKnown_, true)) {
        node.cosine_ = std::cos(static_cast<float>(node.rotation_));
        node.sine_ = std::sin(static_cast<float>(node.rotation_));
    }
    const auto single = [](double value) { return static_cast<float>(value); };
    const Lanes xAxis = (parent.xAxis * node.cosine_ + parent.yAxis * node.sine_) * single(node.scaleX_);
    const Lanes yAxis = (parent.yAxis * node.cosine_ - parent.xAxis * node.sine_) * single(node.scaleY_);
    const Lanes pivot = xAxis * single(node.pivotX_) + yAxis * single(node.pivotY_);
    // Subtracting the transformed pivot makes it land on the node's x and y.
    return {xAxis, yAxis, parent.zAxis, parent(node.x_, node.y_) - pivot, parent.flat};
}

core::Rect TreePainter::extent(Node& node, const Projection& projection) const {
    if (!node.isContainer_)
        return projection.boundsOf(node.paintedBounds());

    core::Rect all;
    for (const auto& child : static_cast<Sprite&>(node).children_) {
        const core::Rect own = shows(*child) ? extent(*child, placed(*child, projection)) : core::Rect{};
        // Empty extents are left out, as padding would give them a size.
        if (own.empty())
            continue;
        // Only the filters of descendants count here; that of the node first asked about does not.
        const double padding = child->filter() ? child->filter()->padding() * painter_.pixelScale() : 0;
        const core::Rect padded = own.inflated(padding, padding);
        all = all.empty() ? padded : all.united(padded);
    }
    return all;
}

// Goes whole into the loop over the children, which runs once for every node of a frame.
[[gnu::always_inline]] inline void TreePainter::paintChild(Node& child, const Projection& parent, float parentAlpha) {
    painter_.projection = placed(child, parent);
    painter_.alpha = parentAlpha * static_cast<float>(child.alpha_);
    if (child.hasEffects_ || child.blendMode_ != BlendMode::Auto) [[unlikely]]
        paintWithEffects(child);
    else
        paintContent(child);
    child.settled_ = true;
}

void TreePainter::paintContent(Node& node) {
    if (node.isContainer_)
        paintChildren(static_cast<Sprite&>(node));
    else
        node.render(painter_);
}

void TreePainter::paintChildren(Sprite& sprite) {
    // Copied, along with the alpha below, because `paintChild` overwrites both in the painter.
    // Otherwise the second child would be placed relative to the first.
    const Projection projection = painter_.projection;
    if (sprite.drawsWithinBounds_ && !projection.boundsOf(sprite.localBounds()).intersects(painter_.area().rect()))
        return Stage::settle(sprite);
    const float alpha = painter_.alpha;
    for (const auto& child : sprite.children_)
        if (shows(*child))
            paintChild(*child, projection, alpha);
}

} // namespace runtime::display
