#pragma once

#include "art/scenes/render/Lighting.hpp"

namespace art::scenes {

/// What one ray from the eye sees. Its colour is `albedo * softLight + crisp`; only the soft light is noisy.
struct Sample {
    Vec3 normal, albedo, softLight, crisp;
    float depth = 0;
};

constexpr float skyDepth = 1000;

Sample shade(const Lighting& lighting, const Hit& hit, Vec3 view, Random& random);

} // namespace art::scenes
