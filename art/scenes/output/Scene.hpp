#pragma once

#include "art/scenes/items/HiddenItem.hpp"
#include "art/scenes/items/Item.hpp"
#include "art/scenes/items/Spots.hpp"

namespace art::scenes {

class Stage;

/// A place and the mood that it is shown in.
struct Setting {
    void (*build)(Stage&);
    Mood mood;
    /// Adds a season's trimmings to the built place.
    void (*dress)(Model&) = nullptr;

    Model model() const;
    /// The place without any items.
    Painting painting(Quality quality) const;
};

/// A setting with items hidden in it.
struct Scene {
    Painting painting;
    std::vector<HiddenItem> items;
    /// A wisp of light that fades in and out during play.
    Patch ghost;
    std::vector<Spot> spots;
    /// Empty when the scene is fair.
    std::vector<std::string> faults;

    static Scene make(const Setting& setting, const Hand& hand, std::uint32_t seed, Quality quality);

    /// All layers but the ghost, as the player sees them.
    Image composite() const;
};

} // namespace art::scenes
