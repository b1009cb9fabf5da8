#pragma once

#include "art/scenes/items/HiddenItem.hpp"
#include "art/scenes/stage/Camera.hpp"

#include <vector>

/// How plainly an item shows, measured on the finished layers at the size that a phone shows them.
namespace art::scenes::fairness {

/// An item that stands out less than this takes a real search.
constexpr float searchedFor = 1.1F;

/// How much an item stands out from a ring of its surroundings: the difference between their colours over how much
/// the ring's colours vary at the grain of the item, and the strength of the item's outline over that of the edges
/// within the ring, averaged. About 1 where the item is no plainer than what lies around it; 3 and more where it leaps
/// out.
float standingOut(const HiddenItem& item, const Image& background, const Image& foreground);

struct Spread {
    /// The least, the quartiles and the most.
    float least = 0, lower = 0, median = 0, upper = 0, most = 0;
    std::size_t searched = 0, count = 0;
};

Spread spreadOf(const std::vector<HiddenItem>& items);
/// As in "standing out 0.62 | 0.91 1.30 1.84 | 3.05; 12 of 33 take a search".
std::string describe(const Spread& spread);

} // namespace art::scenes::fairness
