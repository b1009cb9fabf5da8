#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

/// The mood's greens, in drifts of light and dark across the place.
Vec3 leafColour(const Stage& stage, Vec3 at);
Vec3 grassColour(const Stage& stage, Vec3 at);

/// A mass of leaves in the mood's colours, with its blossom or turning leaves.
void bush(Stage& stage, Vec3 centre, Vec3 radii, int leaves, float leafLength);
/// The same in one colour, whatever the season.
void bush(Stage& stage, Vec3 centre, Vec3 radii, int leaves, float leafLength, Vec3 colour);
void tuft(Stage& stage, Vec3 root, float height, Vec3 colour, int blades = 7);
void fern(Stage& stage, Vec3 root, float length, Vec3 colour);
/// One open flower.
void bloom(Stage& stage, Vec3 centre, Vec3 facing, float radius, Vec3 colour);

enum class Flower { Daisy, Spike, Globe };
void flowers(Stage& stage, Vec3 root, float height, Vec3 colour, Flower kind = Flower::Daisy);

/// A trail of ivy that hangs from a point.
void vine(Stage& stage, Vec3 top, float drop, float leafLength, Vec3 colour);
void reeds(Stage& stage, Vec3 root, float height);
void lilyPad(Stage& stage, Vec3 at, float radius);
/// Spotted, or else glowing.
void toadstool(Stage& stage, Vec3 root, float height, Vec3 colour, float glowing = 0);
/// A bunch hung up to dry.
void herbs(Stage& stage, Vec3 hook, float length, Vec3 colour);
/// A clay pot of the given height, with a fern, a shrub or flowers in it.
void pottedPlant(Stage& stage, Vec3 base, float height);

} // namespace art::scenes
