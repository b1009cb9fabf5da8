#pragma once

#include "runtime/render/Modes.hpp"
#include "runtime/render/Program.hpp"
#include "runtime/render/Projection.hpp"

#include <map>
#include <tuple>

namespace runtime::render {

class TextureStorage;

struct Vertex {
    float x, y, w;
    /// 0xAARRGGBB, not premultiplied.
    std::uint32_t color;
    /// `u` is raised by twice the number of the texture's slot. Slot -1 is plain white.
    float u, v;
};

/// A texture as one of a draw call's slots holds it.
struct Binding {
    TextureStorage* storage = nullptr;
    Smoothing smoothing = Smoothing::Bilinear;

    bool operator==(const Binding&) const = default;
};

/// What the quads of one draw call have in common.
struct DrawState {
    /// The stencil buffer counts the masks that let a pixel through.
    enum class Stencil : std::uint8_t { Test, Raise, Lower };

    PixelRect clip;
    Blend blend;
    Stencil stencil = Stencil::Test;
    std::uint8_t maskDepth = 0;
    /// When it is not negative, only the parts of a texture whose alpha is above it are drawn.
    float threshold = -1;

    bool operator==(const DrawState&) const = default;
};

/// The buffers, samplers and programs that all drawing shares.
class Device {
public:
    /// As many as 16-bit indices reach.
    static constexpr int mostQuads = 16383;

    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    const Program& quadProgram(int textures, bool plain, bool cutOut, bool toned);
    const Program& passProgram(const char* body);

    /// Sets all of the state but the clip. An opaque target keeps its alpha.
    void apply(const DrawState& state, bool opaque);
    /// Each quad is four vertices: top left, top right, bottom left, bottom right.
    void draw(std::span<const Vertex> vertices, std::span<const Binding> textures);
    /// Uploads the textures, and has the driver build now what it builds on the first call that takes textures of
    /// their kinds in this order, by a call to the window that draws nothing.
    void prepare(std::span<const Binding> textures);

    int drawCalls = 0;

private:
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};
    /// By `Smoothing`.
    std::array<unsigned, 3> samplers_{};
    std::map<std::tuple<int, bool, bool, bool>, Program> quadPrograms_;
    std::map<const char*, Program> passPrograms_;
};

} // namespace runtime::render
