#include "runtime/display/Filter.hpp"
#include "runtime/display/NodeExtras.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/display/TreePainter.hpp"

namespace runtime::display {

using render::DrawState;
using render::PixelRect;
using render::Projection;

/// What a filter made last, and from what.
struct Filter::Output {
    const Node* node;
    Projection projection;
    /// Where the layers and the node lay, in the pixels around them.
    PixelRect area;
    core::Rect content;
    /// Whether none of the node was cut off.
    bool whole;
    LayerPointer input;
    LayerPointer result;
};

void TreePainter::paintWithEffects(Node& node) {
    const render::Blend outer = painter_.state().blend;
    if (node.blendMode_ != BlendMode::Auto)
        painter_.setBlend(render::blendOf(node.blendMode_));

    if (painter_.drawsMask())
        paintContent(node);
    else if (Node* mask = node.mask())
        paintMasked(node, *mask);
    else
        paintFiltered(node);

    painter_.setBlend(outer);
    Stage::settle(node); // for whatever was skipped
}

void TreePainter::paintMasked(Node& node, Node& mask) {
    const Projection projection = painter_.projection * node.maskTransform();
    const auto* quad = dynamic_cast<const Quad*>(&mask);
    const bool rectangular = quad && quad->masksAsRectangle() && projection.upright();
    const core::Rect bounds = extent(mask, projection);

    const DrawState outer = painter_.state();
    DrawState inner = outer;
    inner.clip = outer.clip.intersection(rectangular ? PixelRect::within(bounds) : PixelRect::around(bounds));
    if (inner.clip.empty())
        return;

    painter_.setState(inner);
    if (rectangular)
        paintFiltered(node);
    else if (node.filter() || extent(node, painter_.projection).intersects(inner.clip.rect()))
        paintStencilled(node, mask, projection);
    painter_.setState(outer);
}

void TreePainter::paintStencilled(Node& node, Node& mask, const Projection& maskProjection) {
    const Projection projection = std::exchange(painter_.projection, maskProjection);
    const float alpha = painter_.alpha;
    DrawState state = painter_.state();
    state.stencil = DrawState::Stencil::Raise;
    painter_.setState(state);
    paintContent(mask);

    state.stencil = DrawState::Stencil::Test;
    ++state.maskDepth;
    painter_.setState(state);
    painter_.projection = projection;
    painter_.alpha = alpha;
    paintFiltered(node);

    state.stencil = DrawState::Stencil::Lower;
    painter_.setState(state);
    painter_.projection = {};
    const auto [left, top, right, bottom] = state.clip;
    painter_.drawQuad(render::Texture::Edges(left, top, right, bottom), {});
}

void TreePainter::paintFiltered(Node& node) {
    Filter* filter = node.filter();
    if (!filter || filter->isNeutral()) {
        if (filter)
            filter->output_.reset();
        return paintContent(node);
    }
    // A tone is never given within another, which would clamp once where two layers clamp twice.
    const render::Tone* tone = painter_.tone() == render::plainTone ? filter->tone() : nullptr;
    if (tone && tonesInPlace(node, *filter)) {
        filter->output_.reset();
        painter_.setTone(*tone);
        paintContent(node);
        return painter_.setTone(render::plainTone);
    }

    // A clear pixel all round keeps the edges smooth when the output slides.
    const auto pixels = [&](double distance) { return 1 + static_cast<int>(distance * painter_.pixelScale() + 1); };
    const core::Rect content = extent(node, painter_.projection);
    const PixelRect whole = PixelRect::around(content).inflated(pixels(filter->padding()));
    if (content.empty() || whole.intersection(painter_.state().clip).empty())
        return;

    const PixelRect surface = painter_.area();
    const bool keptWhole = filter->isCached() && whole.width() <= surface.width() && whole.height() <= surface.height();
    const PixelRect area = keptWhole ? whole : whole.intersection(surface.inflated(pixels(filter->reach())));

    auto& output = filter->output_;
    const bool unchanged = !std::exchange(node.extras_->contentChanged, false) && output && output->node == &node;
    auto slide = unchanged ? painter_.projection.slideSince(output->projection) : std::nullopt;
    if (!slide || !((keptWhole && output->whole) || (*slide == core::Point{} && area == output->area))) {
        output.reset();
        output =
            std::make_shared<Filter::Output>(Filter::Output{&node, painter_.projection, area, content, area == whole});
        output->input = paintIntoLayer(node, area);
        slide = core::Point{};
    }

    const core::Point corner(output->area.left, output->area.top);
    if (tone) {
        // The layer is recoloured as it is drawn, which spares a pass and the layer that it would fill.
        output->result.reset();
        painter_.setTone(*tone);
        painter_.drawLayer(output->input, corner + *slide);
        return painter_.setTone(render::plainTone);
    }
    if (std::exchange(filter->settingsChanged_, false) || !output->result) {
        const auto [x, y, width, height] = output->content;
        output->result.reset();
        output->result = filter->apply(painter_, *output->input, {x - corner.x, y - corner.y, width, height});
    }
    painter_.drawLayer(output->result, corner + *slide);
}

// A quad or an image draws quads that do not overlap, so recolouring each of them gives what recolouring their layer
// would. Where parts overlap, the layer clamps the colours of their sum and the parts would each clamp their own.
bool TreePainter::tonesInPlace(const Node& node, const Filter& filter) const {
    return !filter.isCached() && painter_.state().blend == render::Blend{} && dynamic_cast<const Quad*>(&node);
}

std::shared_ptr<render::Layer> TreePainter::paintIntoLayer(Node& node, const PixelRect& area) {
    auto layer = painter_.beginLayer(area.width(), area.height());
    const Projection projection = painter_.projection;
    const float alpha = std::exchange(painter_.alpha, 1);
    painter_.projection = projection.shifted(-area.left, -area.top);
    paintContent(node);
    painter_.endLayer();
    painter_.projection = projection;
    painter_.alpha = alpha;
    return layer;
}

} // namespace runtime::display
