#pragma once

#include "art/scenes/stage/Mood.hpp"

#include <string_view>

/// Ready-made moods, for a set or as the start of a place's own.
namespace art::scenes::moods {

Mood morning();
Mood summer();
Mood dusk();
Mood moonlight();
Mood lanterns();
Mood mist();
Mood rain();
Mood blossom();
Mood autumn();
Mood snow();

/// Throws when there is no mood of that name.
Mood named(std::string_view name);

} // namespace art::scenes::moods
