#pragma once

#include "art/scenes/items/Figure.hpp"
#include "art/scenes/items/HiddenItem.hpp"
#include "art/scenes/items/Spots.hpp"

namespace art::scenes {

/// Paints flat pictures as rounded, worn objects in the light of a scene.
class ItemPainter {
public:
    ItemPainter(const Lighting& lighting, const Painting& painting) : lighting_(lighting), painting_(painting) {}

    /// The whole pixels that a figure takes up at a spot.
    static Area boundsOf(const Figure& figure, const Spot& spot);

    /// A hard find takes more of its colour from its surroundings.
    Patch picture(const Figure& figure, const Spot& spot, Difficulty difficulty = Difficulty::Quick) const;
    Patch shadow(const Patch& picture, Rest rest, const Spot& spot) const;
    /// The part of the background that is nearer than the item.
    Patch cover(const Patch& picture, const Spot& spot) const;

private:
    const Lighting& lighting_;
    const Painting& painting_;
};

} // namespace art::scenes
