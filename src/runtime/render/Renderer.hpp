#pragma once

#include "runtime/core/Bitmap.hpp"
#include "runtime/core/Geometry.hpp"

#include <memory>
#include <span>

namespace runtime::display {
class Stage;
}

namespace runtime::render {

class Painter;
struct Binding;

/// A rectangle of the framebuffer in pixels, from its bottom left corner as GL counts.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Draws a stage. There is one at a time, and an OpenGL ES 3 context must be current for as long as it lives.
class Renderer {
public:
    /// Throws `core::FatalError` when the context cannot run the shaders.
    Renderer();
    ~Renderer();

    /// Draws the stage, scaled to fill `viewport`, into the window's framebuffer, which needs 8 bits of stencil. The
    /// rest of the framebuffer turns black. Clears `Stage::changed`.
    void draw(display::Stage& stage, const Viewport& viewport);

    /// Draws the stage at its own size, whatever the window's, and reads it back. Clears `Stage::changed`.
    core::Bitmap capture(display::Stage& stage);

    /// Of the last `draw` or `capture`.
    int drawCalls() const;

    /// Readies the current renderer, if there is one, for a call to the window with these textures (see
    /// `Device::prepare`). Software drivers take long to do so on the first such call.
    static void prepare(std::span<const Binding> textures);

private:
    void paint(display::Stage& stage, core::Point scale);

    std::unique_ptr<Painter> painter_;
};

} // namespace runtime::render
