/*
 * Supplies a shader program and a texture that together draw tinted, textured vertices.
 * makeProgram leaves its program in use and makeTexture leaves its texture bound, so a caller only
 * has to set the two vertex attributes and draw. Both need a current GL context.
 */
#pragma once

#include "runtime/core/Bitmap.hpp"

#include <GLES3/gl3.h>

/// The least GL that draws a picture, for the floors that the runtime is measured against.
namespace bench {

constexpr const char* vertexShader = R"(#version 300 es
    layout(location = 0) in vec4 place;
    layout(location = 1) in vec4 color;
    uniform vec2 scale;
    out vec2 coordinates;
    out vec4 tint;
    void main() {
        coordinates = place.zw;
        tint = color;
        gl_Position = vec4(place.xy * scale + vec2(-1, 1), 0, 1);
    })";

constexpr const char* fragmentShader = R"(#version 300 es
    precision highp float;
    uniform sampler2D atlas;
    in vec2 coordinates;
    in vec4 tint;
    out vec4 pixel;
    void main() { pixel = texture(atlas, coordinates) * tint; })";

/// Positions are pixels of a stage of that size.
inline GLuint makeProgram(int stageWidth, int stageHeight) {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair(GL_VERTEX_SHADER, vertexShader), {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
    // Pixels count downwards from the top left while GL counts upwards from the middle, hence the
    // minus. On a stage 800 wide, x = 400 becomes 400 * 2 / 800 - 1 = 0. The uniform goes to the
    // program in use, so glUseProgram must come first.
    glUniform2f(glGetUniformLocation(program, "scale"), 2.0f / stageWidth, -2.0f / stageHeight);
    return program;
}

inline GLuint makeTexture(const runtime::core::Bitmap& picture) {
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // The default filter wants mipmaps, and without them this texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace bench
