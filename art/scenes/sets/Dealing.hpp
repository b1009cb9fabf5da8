#pragma once

#include "art/scenes/items/Item.hpp"

#include <cstdint>
#include <string>

namespace art::scenes {

constexpr int mostScenesPerItem = 5;
/// More than a scene hides, because some find no fair spot.
constexpr std::size_t handSize = 46;

/// What one scene would like to hide.
struct Wish {
    std::vector<unsigned> themes;
    std::vector<std::string> favourites, unwanted;
    std::uint32_t seed = 0;
};

/// Shares the catalogue out among the scenes of a set, so that no item can be in more than five. A hand depends on
/// the other scenes only where an item runs out. Throws when an item is the favourite of too many.
std::vector<Hand> deal(const std::vector<Wish>& wishes);

} // namespace art::scenes
