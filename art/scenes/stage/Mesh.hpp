/*
 * Triangles refer to vertices and materials by index into the same mesh, so anything appended must
 * count from the current sizes.
 */
#pragma once

#include "art/scenes/stage/Material.hpp"

#include <array>
#include <vector>

namespace art::scenes {

struct Vertex {
    Vec3 position, normal, texture;
};

struct Triangle {
    std::array<std::uint32_t, 3> corners;
    std::uint32_t material;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<Material> materials;
};

} // namespace art::scenes
