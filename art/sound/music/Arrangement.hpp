#pragma once

#include "art/sound/music/Tune.hpp"

namespace art::sound {

/// What each member of a tune's band plays, timed in seconds.
struct Arrangement {
    std::vector<Note> lead;
    std::vector<Note> partner;
    std::vector<Note> bells;
    std::vector<Note> accompaniment;
    std::vector<Note> bass;
    std::vector<Note> pad;
    double seconds = 0;
};

/// Lays the phrases out as theme, bridge, theme again and a quiet interlude, and fills in the accompaniment.
Arrangement arrange(const Tune& tune);

/// The tune, played and mixed as a seamless loop.
Clip perform(const Tune& tune);

} // namespace art::sound
