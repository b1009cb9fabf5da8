#pragma once

#include "art/scenes/core/Image.hpp"

#include <optional>
#include <string>

namespace art::scenes {

enum class Difficulty { Quick, Middling, Hard };

/// An item in its place, as the layers that the game draws.
struct HiddenItem {
    struct Corner {
        int x, y;
    };

    std::string name;
    Difficulty difficulty = Difficulty::Quick;
    /// Whole and clean, because tiles and cards show it too.
    Patch picture;
    /// Its shadow and its cord, which go when it is found.
    Patch shadow;
    /// The scenery that stands in front of it; empty when nothing does.
    Patch cover;
    /// How plainly it shows against its surroundings on a phone; see `fairness::standingOut`.
    float standingOut = 0;
    /// Another spot that would hold it.
    std::optional<Corner> alternative;
};

} // namespace art::scenes
