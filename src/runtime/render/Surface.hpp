#pragma once

#include "runtime/render/Device.hpp"
#include "runtime/render/Layer.hpp"
#include "runtime/render/Renderer.hpp"

namespace runtime::render {

/// One step of a filter. Its shader defines `vec4 filtered(vec2 pixel)`, and may call `first(pixel)` and
/// `second(pixel)` for the colours of its two inputs and read `parameters`.
struct Pass {
    const char* shader;
    std::array<Program::Parameter, 4> parameters{};
    TextureStorage* second = nullptr;
};

inline Program::Parameter parameter(double x, double y = 0, double z = 0, double w = 0) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

/// The window or a layer while it is being drawn into, with the quads that wait for their draw call. They go when
/// one comes that needs another state, or a texture that the call cannot take on.
class Surface {
public:
    explicit Surface(Device& device);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    /// These fill the surface with a colour, 0xRRGGBB. A layer without one is transparent.
    void begin(const Viewport& viewport, std::uint32_t color);
    void begin(const Layer& layer, std::optional<std::uint32_t> color = {});

    /// For the quads that follow.
    const DrawState& state() const { return state_; }
    void setState(const DrawState& state);

    /// For the quads that follow. A new surface starts plain.
    const Tone& tone() const { return tone_; }
    void setTone(const Tone& tone) {
        tone_ = tone;
        limit_ = vertices_.get();
    }

    /// Room for the four vertices of a quad that covers about that many pixels. Their `u` must be raised by
    /// `slotOffset`, and their `v` by `toneOffset`.
    Vertex* addQuad(Binding texture, float pixels) {
        if (texture != lastTexture_ || next_ >= limit_ || pixels > negligiblePixels) [[unlikely]]
            prepare(texture, pixels);
        return std::exchange(next_, next_ + 4);
    }
    float slotOffset() const { return slotOffset_; }
    float toneOffset() const { return toneOffset_; }

    void flush();
    /// Fills the surface with the output of a pass.
    void process(const Pass& pass, const Layer& input);
    core::Bitmap read();

    PixelRect area() const { return {0, 0, viewport_.width, viewport_.height}; }

private:
    static constexpr float negligiblePixels = 1024;

    void reset(const Viewport& viewport, const Layer* layer, std::optional<std::uint32_t> color);
    void prepare(Binding texture, float pixels);
    bool worthSharing(Binding texture, int textures, float pixels) const;
    void sortSlots();
    void bind(const DrawState& state);
    void clearStencil();
    Program::Parameter view() const;

    Vertex* next_ = nullptr;
    Vertex* limit_ = nullptr; // the start of the vertices when the next quad must be prepared for
    Binding lastTexture_;
    float slotOffset_ = 0;
    float toneOffset_ = 0;
    DrawState state_;
    Tone tone_ = plainTone;

    Device& device_;
    std::unique_ptr<Vertex[]> vertices_;
    DrawState batchState_;
    std::vector<Binding> batchTextures_;
    /// Empty, or the plain tone and those that the quads use.
    std::vector<Tone> batchTones_;
    bool batchHasPlain_ = false;
    float batchPixels_ = 0;
    float batchTexturedPixels_ = 0;

    Viewport viewport_;
    const Layer* layer_ = nullptr;
    bool opaque_ = false;
    bool stencilReady_ = false;
    unsigned framebuffer_ = 0;
    unsigned stencilBuffer_ = 0;
    std::pair<int, int> stencilSize_;
};

} // namespace runtime::render
