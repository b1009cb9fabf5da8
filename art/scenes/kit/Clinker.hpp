#pragma once

#include "art/scenes/kit/Building.hpp"

namespace art::scenes {

/// The shape of a clinker-built boat with its bow towards +x and its keel at y = 0.
struct ClinkerHull {
    float length, halfBeam, depth;

    /// `run` goes from stern to bow, and `girth` from -1 at one gunwale through the keel to 1 at the other.
    Vec3 at(float run, float girth) const;
    Path rib(float run) const;
    Path wale(float girth) const;
};

/// Overlapping planks, of which the top two rows are painted, over ribs. `breach` takes a run and a girth.
void planking(Stage& stage, const ClinkerHull& hull, int rows, const Material& timber, const Material& paint,
              const Opening& breach = {});

} // namespace art::scenes
