#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

constexpr Material hemp = Material{Surface::Straw, rgb(0xc0a068)}.withoutItems();

/// The curve of a line that hangs between two points.
Path slackLine(Vec3 from, Vec3 to, float sag);
/// A rope of two twisted strands.
void laidRope(Stage& stage, const Path& path, float radius);
/// Turns of rope up a post.
void lashing(Stage& stage, Vec3 base, float radius, int turns);
/// A diamond mesh that hangs in a swag between two points, with corks and glass floats.
void hangingNet(Stage& stage, Vec3 from, Vec3 to, float drop);

} // namespace art::scenes
