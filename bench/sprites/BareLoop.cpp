/*
 * Draws the whole scene as one indexed triangle list. The constructor prepares what stays the same
 * between frames: indices, vertex layout, program and texture. Then frame() moves the sprites,
 * writes four vertices for each on the processor and uploads them all for a single draw. Both make
 * GL calls, so a context must be current before a BareLoop is made.
 */
#include "bench/sprites/BareLoop.hpp"

#include "bench/BareGl.hpp"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace bench::sprites {
namespace {

void move(Mover& mover) {
    mover.x += mover.speedX;
    mover.y += mover.speedY;
    mover.degrees += mover.spin;
    // The position is not pulled back to the edge. With speed 1, x goes from 479.5 to 480.5, the
    // speed turns to -1, and the next step returns to 479.5.
    if (mover.x < 0 || mover.x > stageWidth)
        mover.speedX = -mover.speedX;
    if (mover.y < 0 || mover.y > stageHeight)
        mover.speedY = -mover.speedY;
}

} // namespace

BareLoop::BareLoop()
    : vertices_(4 * spriteCount), program_(makeProgram(stageWidth, stageHeight)),
      texture_(makeTexture(makeAtlas(false))) {
    std::vector<std::uint16_t> indices;
    // Sixteen bits are enough: the last index is 4 * 9999 + 3 = 39999. More than 16384 sprites
    // would overflow them.
    for (int index = 0; index < spriteCount; ++index)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(4 * index + corner));

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(2, buffers_);
    // The vertex array records this binding, so it must be bound first; frame() then gets the
    // indices with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, red)));
}

void BareLoop::frame() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    Vertex* out = vertices_.data();
    for (Mover& m : movers_) {
        move(m);
        constexpr float step = 1.0f / atlasColumns;
        const float radians = m.degrees * (std::numbers::pi_v<float> / 180);
        // Both are already scaled by half the sprite's size, so the sums below are the rotated
        // corners. At 0 degrees they are 2 and 0, and the first corner is (x - 2, y - 2).
        const float cosine = std::cos(radians) * spriteSize / 2, sine = std::sin(radians) * spriteSize / 2;
        // Cell 10 is in column 2 of row 1, which gives u = 0.25 and v = 0.125.
        const float u = m.cell % atlasColumns * step, v = m.cell / atlasColumns * step;
        *out++ = {m.x - cosine + sine, m.y - sine - cosine, u, v, m.red, m.green, m.blue, 255};
        *out++ = {m.x + cosine + sine, m.y + sine - cosine, u + step, v, m.red, m.green, m.blue, 255};
        *out++ = {m.x + cosine - sine, m.y + sine + cosine, u + step, v + step, m.red, m.green, m.blue, 255};
        *out++ = {m.x - cosine - sine, m.y - sine + cosine, u, v + step, m.red, m.green, m.blue, 255};
    }

    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // A sampler object left on unit 0 would override the texture's own parameters.
    glBindSampler(0, 0);
    glEnable(GL_BLEND);
    // The atlas was made without premultiplied colours, so blending has to multiply by alpha here.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6 * spriteCount, GL_UNSIGNED_SHORT, nullptr);
}

} // namespace bench::sprites
