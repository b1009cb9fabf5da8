/*
 * Owns the OpenGL objects that drawing shares and turns a batch of quads into one indexed draw
 * call. `draw` binds textures and uploads vertices but chooses neither program nor state, so the
 * caller puts a program in use and calls `apply` first. Programs are built when first asked for
 * and then kept. All of it needs a current OpenGL context.
 */
#include "runtime/render/Device.hpp"

#include "runtime/render/TextureStorage.hpp"

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

namespace runtime::render {
namespace {

GLenum glFactor(BlendFactor factor) {
    // In the order of `BlendFactor`, whose value is the index; a change to one needs the same
    // change in the other.
    constexpr GLenum factors[] = {GL_ZERO,      GL_ONE,
                                  GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                  GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                  GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                  GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
    return factors[static_cast<int>(factor)];
}

std::vector<std::uint16_t> quadIndices() {
    std::vector<std::uint16_t> indices;
    for (int quad = 0; quad < Device::mostQuads; ++quad)
        for (const int corner : {0, 1, 3, 0, 3, 2})
            indices.push_back(static_cast<std::uint16_t>(4 * quad + corner));
    return indices;
}

void describeAttribute(GLuint location, int size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // The attribute is tied to the buffer bound to GL_ARRAY_BUFFER at this moment, so that must be
    // bound before. Types other than float are normalised: a colour byte of 255 reaches the shader
    // as 1.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void describeSampler(GLuint sampler, GLint shrinking, GLint enlarging) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, enlarging);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void applyStencil(const DrawState& state) {
    const bool shows = state.stencil == DrawState::Stencil::Test;
    glColorMask(shows, shows, shows, shows);
    if (shows && state.maskDepth == 0)
        return glDisable(GL_STENCIL_TEST);

    constexpr GLenum operations[] = {GL_KEEP, GL_INCR, GL_DECR};
    glEnable(GL_STENCIL_TEST);
    // Only pixels inside all the masks so far pass. At depth 2, `Raise` turns a 2 into a 3 where
    // the new mask covers it; `Lower` at depth 3 turns it back. Neither writes colour.
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, operations[static_cast<int>(state.stencil)]);
}

} // namespace

Device::Device() {
    quadProgram(1, false, false, false);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(buffers_.size(), buffers_.data());
    const std::vector<std::uint16_t> indices = quadIndices();
    // The vertex array records this binding, so it must be bound already; `draw` then gets the
    // indices by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    describeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, u));

    glGenSamplers(samplers_.size(), samplers_.data());
    describeSampler(samplers_[0], GL_NEAREST, GL_NEAREST);
    describeSampler(samplers_[1], GL_LINEAR, GL_LINEAR);
    describeSampler(samplers_[2], GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
}

Device::~Device() {
    TextureStorage::releaseAll();
    glDeleteSamplers(samplers_.size(), samplers_.data());
    glDeleteBuffers(buffers_.size(), buffers_.data());
    glDeleteVertexArrays(1, &vertexArray_);
}

const Program& Device::quadProgram(int textures, bool plain, bool cutOut, bool toned) {
    plain = plain || textures > 1; // it costs next to nothing there, and halves the number of programs
    // With three textures, plain or not gives the same key. A map does not move its entries, so
    // references returned earlier survive later additions.
    const std::tuple key(textures, plain, cutOut, toned);
    if (!quadPrograms_.contains(key))
        quadPrograms_.try_emplace(key, Program::quadShader(textures, plain, cutOut, toned), toned);
    return quadPrograms_.at(key);
}

const Program& Device::passProgram(const char* body) {
    // The key is the address, not the text: callers must pass the same lasting pointer for the
    // same body, or it is compiled again.
    if (!passPrograms_.contains(body))
        passPrograms_.try_emplace(body, Program::passShader(body));
    return passPrograms_.at(body);
}

// Without separate factors, `Erase` with a source alpha of 0.5 would take an opaque target's alpha
// from 1 to 0.5.
void Device::apply(const DrawState& state, bool opaque) {
    const GLenum source = glFactor(state.blend.source);
    const GLenum destination = glFactor(state.blend.destination);
    glEnable(GL_BLEND);
    // The normal blend leaves an alpha of 1 as it is, and is quicker with the same factors for all channels.
    if (opaque && state.blend != Blend{})
        glBlendFuncSeparate(source, destination, GL_ZERO, GL_ONE);
    else
        glBlendFunc(source, destination);
    applyStencil(state);
}

void Device::draw(std::span<const Vertex> vertices, std::span<const Binding> textures) {
    for (GLuint unit = 0; unit < textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        textures[unit].storage->bind();
        glBindSampler(unit, samplers_[static_cast<int>(textures[unit].smoothing)]);
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    // Four vertices take six indices, so 8 vertices make 12. More than `mostQuads` quads would run
    // past the index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls;
}

void Device::prepare(std::span<const Binding> textures) {
    // The window's framebuffer stays bound and the scissor test off afterwards, so later drawing
    // must set its own.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    apply({}, true);
    const Program::Parameter view{1, 1, 0, 0};
    quadProgram(static_cast<int>(textures.size()), true, false, false).use(view, {}, {});
    // Four equal corners make triangles without area, which cover no pixel.
    const Vertex nothing[4]{};
    draw(nothing, textures);
    --drawCalls;
}

} // namespace runtime::render
