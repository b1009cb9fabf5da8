#pragma once

#include "art/scenes/kit/Trees.hpp"

namespace art::scenes {

/// The ground across the whole view between two depths, finer where it is near.
void terrain(Stage& stage, const Ground& ground, float nearest, float furthest, const Material& material = turf);
/// A level sheet of water across the whole view; ground that rises through it makes the shore.
void lake(Stage& stage, float level, float nearest, float furthest, const Material& material = water);
void boulder(Stage& stage, Vec3 centre, float radius, const Material& material = granite.mossy(0.5F));
/// Flat stones along a path, of which only x and z count.
void steppingStones(Stage& stage, const Ground& ground, const Path& path, float width, int count);
/// A range across the view at a depth. A `ruggedness` of 0 gives rolling hills, and 1 peaks.
void hills(Stage& stage, float depth, float height, float ruggedness, const Material& material);

// These grow on what has been built so far, so they come last. Their counts are for an area of the picture.

/// Grass, fallen leaves, ferns and wild flowers on soil, as the mood has them. A `lushness` of 1 is a wild glade.
void meadow(Stage& stage, Area area, float lushness = 1);
/// Patches of ivy on stone, plaster and bark; `share` is roughly how much of them it covers.
void ivy(Stage& stage, Area area, float share, float leafLength = 0.085F);
/// Cushions of moss on whatever has a mossy material.
void mossCushions(Stage& stage, Area area);
/// Leaves, petals or scraps on level surfaces.
void litter(Stage& stage, Area area, int count, float size, std::initializer_list<unsigned> palette);

} // namespace art::scenes
