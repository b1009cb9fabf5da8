/*
 * Keeps a stack of surfaces, one for each depth of nested layers, with `surface_` at the top.
 * `beginFrame` enters the lowest, each `beginLayer` needs its `endLayer`, and `endFrame` finishes
 * the frame. `setState` and the layer calls also refresh the clip corners that `drawQuad` tests
 * against.
 */
#include "runtime/render/Painter.hpp"

namespace runtime::render {
namespace {

std::pair<Lanes, Lanes> cornersOf(const PixelRect& rect) {
    return {Lanes{static_cast<float>(rect.left), static_cast<float>(rect.top)},
            Lanes{static_cast<float>(rect.right), static_cast<float>(rect.bottom)}};
}

} // namespace

void Painter::setState(const DrawState& state) {
    surface_->setState(state);
    updateClip();
}

void Painter::setBlend(Blend blend) {
    DrawState next = state();
    if (std::exchange(next.blend, blend) != blend)
        surface_->setState(next);
}

std::shared_ptr<Layer> Painter::beginLayer(int width, int height) {
    auto layer = layers_.take(width, height);
    enterSurface().begin(*layer);
    updateClip();
    return layer;
}

void Painter::endLayer() {
    surface_->flush();
    // From a depth of 2 this goes to 1 and back to `surfaces_[0]`.
    surface_ = &surfaces_[--depth_ - 1];
    updateClip();
}

std::shared_ptr<Layer> Painter::process(const Pass& pass, const Layer& input) {
    auto output = beginLayer(input.width(), input.height());
    surface_->process(pass, input);
    endLayer();
    return output;
}

void Painter::drawLayer(const std::shared_ptr<Layer>& layer, core::Point position) {
    const Projection outer = std::exchange(projection, Projection().shifted(position.x, position.y));
    drawQuad({0, 0, static_cast<float>(layer->width()), static_cast<float>(layer->height())}, allOver(0xFFFFFFFF),
             {&layer->storage()}, layer->coordinates());
    // The quad holds only a bare pointer to the storage, so the layer is kept alive, and from
    // being lent again, until the frame ends.
    shownLayers_.push_back(layer);
    projection = outer;
}

Surface& Painter::beginFrame(double pixelScale) {
    pixelScale_ = pixelScale;
    device_.drawCalls = 0;
    depth_ = 0;
    alpha = 1;
    return enterSurface();
}

void Painter::endFrame() {
    surface_->flush();
    // After the flush, which may still need these layers, and before the pool's `endFrame`, which
    // would count them as held.
    shownLayers_.clear();
    layers_.endFrame();
}

Surface& Painter::enterSurface() {
    if (depth_ == surfaces_.size())
        surfaces_.emplace_back(device_);
    surface_ = &surfaces_[depth_++];
    return *surface_;
}

void Painter::updateClip() {
    std::tie(clipLow_, clipHigh_) = cornersOf(state().clip);
}

std::pair<Lanes, Lanes> Painter::boundsInDepth(Texture::Edges edges) const {
    const core::Rect rect{edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top};
    return cornersOf(PixelRect::around(projection.boundsOf(rect)));
}

} // namespace runtime::render
