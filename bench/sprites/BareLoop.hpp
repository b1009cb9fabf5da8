#pragma once

#include "bench/sprites/Scene.hpp"

namespace bench::sprites {

/// The least that the scene can cost: a plain loop fills one vertex buffer for one draw call. What it makes in GL
/// goes with the context.
class BareLoop {
public:
    BareLoop();
    void frame();

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t red, green, blue, alpha;
    };

    std::vector<Mover> movers_ = makeMovers();
    std::vector<Vertex> vertices_;
    unsigned program_ = 0;
    unsigned texture_ = 0;
    unsigned vertexArray_ = 0;
    unsigned buffers_[2] = {};
};

} // namespace bench::sprites
