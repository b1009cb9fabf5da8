#pragma once

#include "art/scenes/seasons/Dresser.hpp"

namespace art::scenes {

/// Builds something at a point, where a pixel of the picture covers `pixel` metres.
using Ornament = std::function<void(Vec3 at, float pixel, Random&)>;

/// Calls `ornament` about every `spacing` pixels along a path.
void thread(Dresser& dresser, const Path& path, float spacing, const Ornament& ornament);
/// A thin dark cord.
void cord(Dresser& dresser, const Path& path);
/// Three swags along the top of the picture.
std::vector<Path> festoons(const Dresser& dresser);
/// Branches that reach in from the top corners, with `sprig` all along their twigs.
void cornerBoughs(Dresser& dresser, const Ornament& sprig);
/// A fan of bare twigs in a jug, for `Dresser::stand` with a tallness of 4.
void jugOfTwigs(Dresser& dresser, const Material& jug, const Ornament& sprig);
/// Drifts of leaves or petals on all that is level, water included.
void strew(Dresser& dresser, int count, const Ornament& fallen);
/// A small glowing bulb with its halo.
void fairyLight(Dresser& dresser, Vec3 at, float pixel, Vec3 colour);
/// Rays from the sun, or in a room from its window.
void sunRays(Dresser& dresser, Vec3 colour);
/// Brings a sun that stood behind an open place round to the side, so that the season's colours show.
void bringSunRound(Dresser& dresser);
/// Rays that spread from a pixel, over all that is further than `nearest`.
Veil rays(Vec3 source, Vec3 colour, float nearest);

} // namespace art::scenes
