#pragma once

#include "art/scenes/stage/Model.hpp"
#include "art/scenes/stage/Tracer.hpp"

namespace art::scenes {

/// A surface at one point, with its grain, moss, snow and rain.
struct Finish {
    Vec3 albedo;
    /// Tilted by the grain.
    Vec3 normal;
    /// The strength of highlights.
    float gloss = 0;
};

/// `openSky` is how freely snow and rain reach the point, from 0 to 1.
Finish finishAt(const Hit& hit, const Mood& mood, float openSky);

/// The average colour of a surface, for bounced light and reflections.
Vec3 roughColour(const Hit& hit, const Model& model);

} // namespace art::scenes
