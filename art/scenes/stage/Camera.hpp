#pragma once

#include "art/scenes/core/Vec3.hpp"

namespace art::scenes {

constexpr int sceneWidth = 1200;
constexpr int sceneHeight = 1648;

/// Stands above the origin and looks along +z; x runs right and y up, in metres. It looks down by shifting the
/// horizon, not by tilting, so uprights stay upright.
struct Camera {
    float height = 2;
    /// The pixel row of the horizon.
    float horizon = 560;
    /// Pixels that a metre covers at a depth of one metre.
    float focal = 1400;

    Vec3 eye() const { return {0, height, 0}; }
    /// The ray through a pixel, scaled to advance one metre in depth.
    Vec3 ray(float x, float y) const { return {(x - sceneWidth / 2.0F) / focal, (horizon - y) / focal, 1}; }
    /// The point seen at a pixel at a given depth.
    Vec3 at(float x, float y, float depth) const { return eye() + ray(x, y) * depth; }
    /// The point seen at a pixel on a level plane.
    Vec3 onLevel(float x, float y, float level = 0) const { return at(x, y, (level - height) / ray(x, y).y); }
    /// A point's pixel and depth.
    Vec3 project(Vec3 p) const {
        return {sceneWidth / 2.0F + focal * p.x / p.z, horizon - focal * (p.y - height) / p.z, p.z};
    }
};

} // namespace art::scenes
