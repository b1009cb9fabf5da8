/*
 * Assembles GLSL ES 3.00 source out of pieces, links it and loads the uniforms. Both quad shaders
 * agree by name on `coordinates`, `tint`, `slot` and `tone`, so a change on one side needs the
 * other. A vertex hides its texture slot in `u` and its tone slot in `v` as added multiples of
 * two, which lets quads with different textures and tones share a call. `use` leaves the program
 * bound for the draw that follows.
 */
#include "runtime/render/Program.hpp"

#include "runtime/core/Errors.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace runtime::render {
namespace {

std::string vertexShader(bool toned) {
    std::string source = R"(#version 300 es
        layout(location = 0) in vec3 position;
        layout(location = 1) in vec4 color;
        layout(location = 2) in vec2 place;
        uniform vec4 view;
        out vec2 coordinates;
        out vec4 tint;
        flat out float slot;
    )";
    if (toned)
        source += fmt::format("uniform vec4 tones[{}];\nflat out vec4 tone[3];\n", 3 * Program::mostTones);
    // The floor accepts coordinates from -0.5 up to 1.5 around a slot: `u` = 4.7 gives floor(2.6)
    // = 2 and leaves 0.7. A plain quad's offset of -2 gives slot -1. `position.z` is w, so the
    // offset in `view.zw` is multiplied by it to survive the division.
    source += R"(
        void main() {
            slot = floor(place.x * 0.5 + 0.25);
            coordinates = vec2(place.x - 2.0 * slot, place.y);
            tint = vec4(color.bgr * color.a, color.a);
            gl_Position = vec4(position.xy * view.xy + position.z * view.zw, 0.0, position.z);
    )";
    if (toned)
        source += R"(
            float toneSlot = floor(place.y * 0.5 + 0.25);
            coordinates.y -= 2.0 * toneSlot;
            int first = 3 * int(toneSlot);
            tone[0] = tones[first];
            tone[1] = tones[first + 1];
            tone[2] = tones[first + 2];
        )";
    return source + "}";
}

std::string fragmentPrelude(int textures) {
    std::string source = R"(#version 300 es
        precision highp float;
        uniform vec4 parameters[4];
        out vec4 result;
    )";
    if (textures > 0)
        source += fmt::format("uniform sampler2D textures[{}];\n", textures);
    return source;
}

// Compile status is not asked for here, since a shader that failed to compile makes the link fail
// too. Deleting an attached shader only marks it, and it goes with the program.
void attach(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

std::string Program::quadShader(int textures, bool plain, bool cutOut, bool toned) {
    std::string source = fragmentPrelude(textures) + R"(
        in vec2 coordinates;
        in vec4 tint;
        flat in float slot;
    )";
    if (toned)
        source += "flat in vec4 tone[3];\n";
    source += R"(
        void main() {
            vec4 texel = vec4(1.0);
    )";
    // The bias leans towards the sharper mipmap, without which a picture at half its size looks blurred.
    const auto sample = [](int slot) { return fmt::format("texture(textures[{}], coordinates, -0.7)", slot); };
    if (plain)
        source += "if (slot < 0.0) {} else\n";
    // GLSL ES 3.00 indexes sampler arrays by constants only, hence a chain of comparisons. Three
    // textures test 0.5 and 1.5, and the last one takes the final `else`. With no textures, `{}`
    // closes the `else` that `plain` leaves open.
    for (int slot = 0; slot < textures - 1; ++slot)
        source += fmt::format("if (slot < {0}.5) texel = {1}; else\n", slot, sample(slot));
    source += textures > 0 ? fmt::format("texel = {};\n", sample(textures - 1)) : "{}\n";
    if (cutOut)
        source += "if (texel.a <= parameters[0].x) discard;\n";
    if (!toned)
        return source + "result = texel * tint; }";
    // The colour is premultiplied, so a tone's fourth number is an offset scaled by alpha: red 0.3
    // at alpha 0.5 with the row (1, 0, 0, 0.2) becomes 0.4. The clamp keeps channels from
    // exceeding alpha.
    return source + R"(
            vec4 color = texel * tint;
            vec3 changed = vec3(dot(color, tone[0]), dot(color, tone[1]), dot(color, tone[2]));
            result = vec4(clamp(changed, 0.0, color.a), color.a);
        })";
}

std::string Program::passShader(const char* body) {
    return fragmentPrelude(2) + R"(
        vec4 first(vec2 pixel) { return textureLod(textures[0], pixel / vec2(textureSize(textures[0], 0)), 0.0); }
        vec4 second(vec2 pixel) { return textureLod(textures[1], pixel / vec2(textureSize(textures[1], 0)), 0.0); }
    )" + body +
           "void main() { result = filtered(gl_FragCoord.xy); }";
}

Program::Program(const std::string& fragmentShader, bool toned) : name_(glCreateProgram()) {
    attach(name_, GL_VERTEX_SHADER, vertexShader(toned).c_str());
    attach(name_, GL_FRAGMENT_SHADER, fragmentShader.c_str());
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> log{};
        glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws, so the name is freed here, after
        // the log has been read.
        glDeleteProgram(name_);
        const std::string_view reason = log.data();
        throw core::FatalError(
            fmt::format("the graphics driver cannot run the shaders: {}", reason.substr(0, reason.find('\n'))));
    }

    view_ = glGetUniformLocation(name_, "view");
    parameters_ = glGetUniformLocation(name_, "parameters");
    tones_ = glGetUniformLocation(name_, "tones");
    // `glUniform1i` writes to the bound program. Locations are -1 for samplers that the shader
    // lacks, which GL ignores, so the loop can cover all units.
    glUseProgram(name_);
    for (int unit = 0; unit < mostTextures; ++unit)
        glUniform1i(glGetUniformLocation(name_, fmt::format("textures[{}]", unit).c_str()), unit);
}

Program::~Program() {
    glDeleteProgram(name_);
}

// An empty span leaves the values of the previous use in place. A tone fills three vectors, so two
// tones upload six.
void Program::use(const Parameter& view, std::span<const Parameter> parameters, std::span<const Tone> tones) const {
    glUseProgram(name_);
    glUniform4fv(view_, 1, view.data());
    if (parameters_ >= 0 && !parameters.empty())
        glUniform4fv(parameters_, static_cast<GLsizei>(parameters.size()), parameters.front().data());
    if (tones_ >= 0 && !tones.empty())
        glUniform4fv(tones_, static_cast<GLsizei>(3 * tones.size()), tones.front().front().data());
}

} // namespace runtime::render
