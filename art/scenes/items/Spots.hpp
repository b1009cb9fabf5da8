#pragma once

#include "art/scenes/render/Painting.hpp"

namespace art::scenes {

/// Somewhere that could hold an item.
struct Spot {
    /// In the world: under a standing item, at the nail of a hanging one, behind the middle of a clinging one.
    Vec3 anchor;
    /// A spot for standing also suits lying.
    Rest rest;
    /// How many pixels to each side the surface carries on.
    float support = 1000;
    bool handPicked = false;
    /// The one item that it is kept for, if any.
    std::string item;

    /// The anchor's pixel, and the depth that an item here is at.
    Vec3 pixel;
    /// The mean display colour behind an item here, and how much that varies.
    Vec3 backdrop;
    float busyness = 0;
    /// Scales an item for its distance.
    float scale = 1;
};

/// The author's nooks, and the ledges, walls and water that rays find.
std::vector<Spot> findSpots(const Lighting& lighting, const Painting& painting, std::uint32_t seed);

/// How many of the spots are far enough from each other to hold items at the same time.
std::size_t countApart(const std::vector<Spot>& spots);

} // namespace art::scenes
