#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

/// A split block of rock whose flat top has its middle at `top`. The size is its two radii and its height.
void crag(Stage& stage, Vec3 top, Vec3 size, const Material& material);

/// The depth of the rock seen at a pixel, or 0 where there is none.
using Relief = std::function<float(float, float)>;

/// Fills an area of the picture with crags that are about `block` pixels wide and high.
void rockFace(Stage& stage, Area area, Point block, const Material& material, const Relief& relief);

/// Below 1 inside an ellipse of the picture.
inline float fromOval(float x, float y, Point centre, Point radii) {
    return std::hypot((x - centre.x) / radii.x, (y - centre.y) / radii.y);
}

} // namespace art::scenes
