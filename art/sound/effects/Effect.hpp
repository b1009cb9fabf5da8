#pragma once

#include "art/sound/signal/Clip.hpp"

#include <span>
#include <string_view>

namespace art::sound {

/// A sound that the game plays by name.
struct Effect {
    std::string_view name;
    Clip (*make)();
    /// The volume at which the game plays it.
    double volume;
    /// How loud it should be at that volume. The menu music, at its own, comes to about -26.
    double loudness;
    bool loops = false;
    std::string_view folder = "includes/common_ui_audio";

    /// The finished sound, at the level for its file.
    Clip render() const;
};

std::span<const Effect> effects();

} // namespace art::sound
