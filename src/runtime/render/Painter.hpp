#pragma once

#include "runtime/render/Surface.hpp"

#include <cstring>
#include <deque>

namespace runtime::render {

/// What nodes draw with. Everything is a quad in the space of `projection`; those that would not show are dropped.
class Painter {
public:
    /// Top left, top right, bottom left and bottom right, as 0xAARRGGBB and not premultiplied.
    using Colors = std::array<std::uint32_t, 4>;

    static constexpr Colors allOver(std::uint32_t argb) { return {argb, argb, argb, argb}; }

    Projection projection;
    float alpha = 1;

    /// Without a texture, the quad has only its colours.
    void drawQuad(const Texture::Edges& edges, const Colors& colors, Binding texture = {},
                  const Texture::Edges& coordinates = {});
    /// Stretches a texture, with its trimmed margin, from the origin to that size.
    void drawTexture(const Texture& texture, float width, float height, const Colors& colors, Smoothing smoothing);

    const DrawState& state() const { return surface_->state(); }
    void setState(const DrawState& state);
    /// For the quads that follow, until the layer ends. Each layer starts plain.
    const Tone& tone() const { return surface_->tone(); }
    void setTone(const Tone& tone) { surface_->setTone(tone); }
    void setBlend(Blend blend);
    /// Whether a mask is being drawn, of which only the shape counts.
    bool drawsMask() const { return state().stencil == DrawState::Stencil::Raise; }

    /// Framebuffer pixels to one pixel of the stage.
    double pixelScale() const { return pixelScale_; }
    /// All the pixels of what is being drawn into.
    PixelRect area() const { return surface_->area(); }

    /// Draws into a transparent layer until `endLayer`.
    std::shared_ptr<Layer> beginLayer(int width, int height);
    void endLayer();
    /// A new layer of the input's size.
    std::shared_ptr<Layer> process(const Pass& pass, const Layer& input);
    /// Draws a layer pixel for pixel, whatever the projection.
    void drawLayer(const std::shared_ptr<Layer>& layer, core::Point position);

private:
    friend class Renderer;

    Surface& beginFrame(double pixelScale);
    void endFrame();
    Surface& enterSurface();
    void updateClip();
    std::pair<Lanes, Lanes> boundsInDepth(Texture::Edges edges) const;

    Surface* surface_ = nullptr;
    Lanes clipLow_{};
    Lanes clipHigh_{};
    double pixelScale_ = 1;

    Device device_;
    LayerPool layers_;
    /// One for each depth of layers within layers, so that a layer does not break the batch around it.
    std::deque<Surface> surfaces_;
    std::size_t depth_ = 0;
    std::vector<std::shared_ptr<Layer>> shownLayers_;
};

// Every quad of a frame comes through here, so that it goes into its caller whole rather than as a call with its own
// frame and spills; so does drawTexture, which most images draw with.
[[gnu::always_inline]] inline void Painter::drawQuad(const Texture::Edges& edges, const Colors& colors, Binding texture,
                                                     const Texture::Edges& coordinates) {
    const Lanes topLeft = projection(edges.left, edges.top);
    const Lanes across = projection.xAxis * (edges.right - edges.left);
    const Lanes down = projection.yAxis * (edges.bottom - edges.top);
    const Lanes corners[] = {topLeft, topLeft + across, topLeft + down, topLeft + across + down};

    const auto lower = [](Lanes a, Lanes b) { return a < b ? a : b; };
    const auto higher = [](Lanes a, Lanes b) { return a > b ? a : b; };
    Lanes low = lower(lower(corners[0], corners[1]), lower(corners[2], corners[3]));
    Lanes high = higher(higher(corners[0], corners[1]), higher(corners[2], corners[3]));
    if (!projection.flat) [[unlikely]]
        std::tie(low, high) = boundsInDepth(edges);
    const Lanes shown = lower(high, clipHigh_) - higher(low, clipLow_);
    if (!(shown[0] > 0 && shown[1] > 0))
        return;

    Colors faded = colors;
    if (alpha < 1)
        for (std::uint32_t& color : faded)
            color = static_cast<std::uint32_t>((color >> 24) * alpha + 0.5f) << 24 | (color & 0xFFFFFF);

    Vertex* vertices = surface_->addQuad(texture, shown[0] * shown[1]);
    const float left = coordinates.left + surface_->slotOffset(), right = coordinates.right + surface_->slotOffset();
    const float top = coordinates.top + surface_->toneOffset(), bottom = coordinates.bottom + surface_->toneOffset();
    const auto put = [&](int corner, float u, float v) {
        std::memcpy(&vertices[corner], &corners[corner], sizeof(Lanes));
        vertices[corner].color = faded[corner];
        vertices[corner].u = u;
        vertices[corner].v = v;
    };
    put(0, left, top);
    put(1, right, top);
    put(2, left, bottom);
    put(3, right, bottom);
}

[[gnu::always_inline]] inline void Painter::drawTexture(const Texture& texture, float width, float height,
                                                        const Colors& colors, Smoothing smoothing) {
    const Texture::Edges& part = texture.coverage();
    drawQuad({part.left * width, part.top * height, part.right * width, part.bottom * height}, colors,
             {&texture.storage(), smoothing}, texture.coordinates());
}

} // namespace runtime::render
