#pragma once

#include "art/sound/music/Instrument.hpp"

#include <span>

namespace art::sound {

/// An instrument and by how many octaves it plays above what is written.
struct Player {
    Instrument instrument;
    int octaves = 0;
};

/// A menu tune: three phrases (see `Phrase::parse`) and the band that plays them. All tunes keep to the notes of
/// C major, as the sound effects do, so that any effect may sound over any tune.
struct Tune {
    std::string_view name;
    int stepsPerBar;
    int stepsPerMinute;

    /// The first half of the theme, which ends open, and the second, which comes home.
    std::string_view question;
    std::string_view answer;
    std::string_view bridge;

    Player lead;
    /// Takes the melody over in the middle.
    Player partner;
    /// Adds a glint to the last answer, and recalls the bridge in the interlude.
    Player bells;

    Instrument accompanist;
    /// A sign for each step of the bar: 0 is the bass note, 1 to 5 the chord's tones upwards, "." a rest.
    std::string_view figure;
    Instrument bass;
    Instrument pad;
};

/// "mossvale", "first-snow", "autumn", "moonlight", "blossom", "rain", "lantern-festival", "dawn-mist", "high-summer".
std::span<const Tune> tunes();

/// Throws when there is none of that name.
const Tune& tuneNamed(std::string_view name);

} // namespace art::sound
