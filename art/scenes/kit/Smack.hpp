#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

// Boats float with the middle of their waterline at the origin of the current frame, and head along +x.

/// An open clinker-built hull, 2 long, with a deck at the given height.
void clinkerHull(Stage& stage, const Material& paint, const Material& topStrake, float deck);
/// A fishing smack, 2 long, with its mast, tanned sails and rigging.
void fishingSmack(Stage& stage, const Material& paint);

} // namespace art::scenes
