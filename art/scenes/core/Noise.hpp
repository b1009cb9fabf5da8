#pragma once

#include "art/scenes/core/Vec3.hpp"

namespace art::scenes {

/// Smooth noise from 0 to 1 with features about one unit wide.
float noise(Vec3 at);
/// Three octaves of noise, mostly between 0.25 and 0.75.
float fractal(Vec3 at);
/// Three independent noises from -1 to 1.
Vec3 swirl(Vec3 at);

} // namespace art::scenes
