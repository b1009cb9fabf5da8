#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

/// A dial that faces -z, with Roman numerals. Every clock in the valley stopped at the same moment.
void clockDial(Stage& stage, Vec3 centre, float radius, const Material& face = china);
/// A spoked gear that faces -z; wheels with teeth of the same `pitch` look as if they mesh.
void gearWheel(Stage& stage, Vec3 centre, float radius, float pitch, const Material& material = brass);

} // namespace art::scenes
