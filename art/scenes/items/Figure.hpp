#pragma once

#include "art/scenes/core/Image.hpp"
#include "art/scenes/core/Random.hpp"
#include "art/scenes/items/Item.hpp"
#include "art/scenes/stage/Model.hpp"

namespace art::scenes {

/// An item's flat picture, turned to suit the way it rests.
struct Figure {
    Rest rest;
    Image art;
    /// Its width and height in scene pixels at a middling depth.
    Vec3 size;
    /// The mean of its linear colours.
    Vec3 colour;

    static Figure of(const Item& item, Rest rest, Random& random);
};

} // namespace art::scenes
