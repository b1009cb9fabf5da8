/*
 * Sets up a frame on the window or on a layer, then has the stage painted through one shared path.
 * A surface must have begun before `paint` runs.
 */
#include "runtime/render/Renderer.hpp"

#include "runtime/display/Stage.hpp"
#include "runtime/display/TreePainter.hpp"
#include "runtime/render/Painter.hpp"

namespace runtime::render {

namespace {

Renderer* current = nullptr;

} // namespace

Renderer::Renderer() : painter_(std::make_unique<Painter>()) {
    current = this;
}

Renderer::~Renderer() {
    // A renderer created later may have taken over `current`, and the end of an older one must not
    // clear it.
    if (current == this)
        current = nullptr;
}

void Renderer::prepare(std::span<const Binding> textures) {
    if (current)
        current->painter_->device_.prepare(textures);
}

void Renderer::draw(display::Stage& stage, const Viewport& viewport) {
    // An empty viewport has nothing to draw and leaves before a surface begins.
    if (viewport.width <= 0 || viewport.height <= 0)
        return stage.settle();
    const core::Point scale{1.0 * viewport.width / stage.stageWidth(), 1.0 * viewport.height / stage.stageHeight()};
    painter_->beginFrame(scale.x).begin(viewport, stage.color());
    paint(stage, scale);
}

core::Bitmap Renderer::capture(display::Stage& stage) {
    // The surface keeps a pointer to `layer`, so it must live until `read` has flushed the waiting
    // quads and copied the pixels.
    const Layer layer(stage.stageWidth(), stage.stageHeight());
    Surface& surface = painter_->beginFrame(1);
    surface.begin(layer, stage.color());
    paint(stage, {1, 1});
    return surface.read();
}

int Renderer::drawCalls() const {
    return painter_->device_.drawCalls;
}

void Renderer::paint(display::Stage& stage, core::Point scale) {
    painter_->updateClip();
    painter_->projection = Projection::seenFrom(stage.cameraPosition(), scale);
    display::TreePainter(*painter_).paintStage(stage);
    painter_->endFrame();
}

} // namespace runtime::render
