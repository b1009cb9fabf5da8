#pragma once

#include "art/scenes/items/HiddenItem.hpp"

#include <set>

/// What can be measured of whether a search is fair. All of it is measured on the finished layers.
namespace art::scenes::fairness {

constexpr std::size_t fewestItems = 30;
constexpr std::size_t fewestSpots = 45;
constexpr float leastVisible = 0.65F;
constexpr float leastContrast = 0.17F;
constexpr float mostAlike = 0.84F;

/// The share of an item that neither its cover nor the foreground hides.
float visibleShare(const HiddenItem& item, const Image& foreground);
/// The mean distance in colour between an item and the background that it lies on.
float contrast(const HiddenItem& item, const Image& background);
/// How much two silhouettes coincide when fitted into the same square, from 0 to 1.
float likeness(const Image& first, const Image& second);

struct Scenery {
    const Image& background;
    const Image& foreground;
    const std::set<std::string>& lookalikes;
};

/// What is wrong with adding an item to the earlier ones; nothing when it is fair.
std::optional<std::string> objection(const HiddenItem& item, const std::vector<HiddenItem>& earlier,
                                     const Scenery& scenery);
/// A sentence for every rule that a scene breaks.
std::vector<std::string> faults(const std::vector<HiddenItem>& items, const Scenery& scenery);

} // namespace art::scenes::fairness
