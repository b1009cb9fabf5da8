#pragma once

#include "runtime/render/Modes.hpp"

#include <array>
#include <span>
#include <string>

namespace runtime::render {

/// A linked pair of shaders. Every program reads `Vertex` and may use the uniforms `parameters` and `textures`, and
/// a toned one `tones` too.
class Program {
public:
    using Parameter = std::array<float, 4>;

    static constexpr int mostTextures = 8;
    static constexpr int mostTones = 32;

    /// Draws quads that show `textures` textures, some of them none if `plain`. With `cutOut`, it leaves out the
    /// pixels whose texture's alpha is not above the first parameter. A `toned` one gives each quad the tone whose
    /// number its `v` is raised by twice.
    static std::string quadShader(int textures, bool plain, bool cutOut, bool toned);
    /// Draws what `body` computes; see `Pass`.
    static std::string passShader(const char* body);

    /// Throws `core::FatalError` when the shader does not compile.
    explicit Program(const std::string& fragmentShader, bool toned = false);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// `view` holds the scale and the offset that take pixels to clip space.
    void use(const Parameter& view, std::span<const Parameter> parameters, std::span<const Tone> tones = {}) const;

private:
    unsigned name_;
    int view_;
    int parameters_;
    int tones_;
};

} // namespace runtime::render
