/*
 * Keeps the scores and bands of the menu tunes as compile-time constants and hands them out, as a
 * whole or by name. Each tune is a constant of its own, copied into one table that both lookups
 * read. The scores stay plain text here: a misspelt word or a short bar compiles and comes to
 * light when Phrase::parse reads it. Adjacent literals are joined without a gap, so the blank
 * after the bar line that ends a literal must stay, or "|" and the next chord would become one
 * unreadable word.
 */
#include "art/sound/music/Tune.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace art::sound {

namespace {

using enum Instrument;

/// A woodland waltz over a falling bass.
constexpr Tune mossvale{
    .name = "mossvale",
    .stepsPerBar = 6,
    .stepsPerMinute = 216,
    .question = "[C] e5 - - g5 c6 - | [Em/B] b5 - - a5 g5 - | [F/A] a5 - - g5 f5 a5 | [C/G] g5 - - - e5 - | "
                "[F] f5 - - g5 a5 - | [C/E] g5 - e5 - c5 - | [Dm] d5 - - e5 f5 e5 | [G] d5 - - - . .",
    .answer = "[C] e5 - - g5 c6 - | [Em/B] b5 - - a5 g5 - | [F/A] a5 - - g5 f5 a5 | [C/G] g5 - - - c6 - | "
              "[Dm/F] d6 - - c6 a5 - | [C/G] g5 - - e5 c5 - | [G7] d5 - f5 - e5 d5 | [C] c5 - - - . .",
    .bridge = "[Am] e5 - a5 - b5 - | [F] c6 - - b5 a5 - | [Dm] d5 - f5 - a5 - | [Em] b5 - - a5 g5 - | "
              "[F] a5 - c6 - a5 - | [C/E] g5 - - f5 e5 - | [Dm] f5 - e5 - d5 c5 | [G] d5 - - - . .",
    .lead = {flute},
    .partner = {clarinet, -1},
    .bells = {celesta},
    .accompanist = harp,
    .figure = "012432",
    .bass = pizzicato,
    .pad = slowStrings,
};

/// A lullaby for a music box.
constexpr Tune firstSnow{
    .name = "first-snow",
    .stepsPerBar = 6,
    .stepsPerMinute = 200,
    .question = "[C] g5 - e6 - d6 - | [Cmaj7] e6 - - - g5 - | [Fmaj7] a5 - e6 - d6 - | [F] c6 - - - . . | "
                "[Dm] f5 - d6 - c6 - | [Am] c6 - b5 - a5 - | [F] a5 - g5 - f5 a5 | [G] g5 - - - . .",
    .answer = "[C] g5 - e6 - d6 - | [Cmaj7] e6 - - - g5 - | [Fmaj7] a5 - e6 - d6 - | [F] c6 - - - a5 - | "
              "[Dm] f6 - e6 - d6 - | [C/G] e6 - c6 - g5 - | [G7] f5 - b5 - d6 - | [C] c6 - - - . .",
    .bridge = "[Am] e6 d6 c6 - a5 - | [Em] b5 - - - g5 - | [F] c6 b5 a5 - f5 - | [C] g5 - - - e5 - | "
              "[Dm] f5 g5 a5 - d6 - | [Am] c6 - - - e6 - | [Dm7] d6 - c6 - a5 - | [G] b5 - - - . .",
    .lead = {musicBox},
    .partner = {piano, -1},
    .bells = {celesta},
    .accompanist = harp,
    .figure = "0.2.4.",
    .bass = pizzicato,
    .pad = choir,
};

/// A wistful air over a picked guitar.
constexpr Tune autumn{
    .name = "autumn",
    .stepsPerBar = 8,
    .stepsPerMinute = 160,
    .question = "[Am] a4 - c5 d5 e5 - - d5 | [G] d5 - b4 g4 b4 - - - | "
                "[F] a4 - c5 d5 f5 - e5 c5 | [Em] e5 - - - - - . .",
    .answer = "[Am] a4 - c5 d5 e5 - - g5 | [C] g5 - e5 c5 e5 - - - | "
              "[Dm] f5 - e5 d5 [Em] b4 - g4 b4 | [Am] a4 - - - - - . .",
    .bridge = "[F] c5 - f5 g5 a5 - - g5 | [C] g5 - e5 d5 e5 - - - | "
              "[Dm] d5 - f5 e5 d5 - a4 c5 | [Em] b4 - - - - - . .",
    .lead = {clarinet},
    .partner = {oboe},
    .bells = {vibraphone},
    .accompanist = guitar,
    .figure = "02130213",
    .bass = uprightBass,
    .pad = slowStrings,
};

/// A nocturne that rocks in six.
constexpr Tune moonlight{
    .name = "moonlight",
    .stepsPerBar = 6,
    .stepsPerMinute = 192,
    .question = "[Am] e5 - - - - a5 | [Am] c6 - - b5 - a5 | [Fmaj7] e5 - - - - - | [F] . . . f5 g5 a5 | "
                "[Dm7] c6 - - a5 - f5 | [Dm] d5 - - e5 - f5 | [Em] e5 - - - - - | [Em7] - - - . . .",
    .answer = "[Am] e5 - - - - a5 | [Am] c6 - - b5 - a5 | [Fmaj7] e5 - - - - - | [F] . . . a5 b5 c6 | "
              "[Dm] d6 - - a5 - f5 | [Em] g5 - - e5 - g5 | [Am] a5 - - - - - | [Am] - - - . . .",
    .bridge = "[C] g5 - - e5 - g5 | [G] d6 - - b5 - - | [Dm] f5 - - d5 - f5 | [Am] c6 - - a5 - - | "
              "[F] a5 - - c6 - a5 | [C/E] g5 - - e5 - c5 | [Dm] d5 - - f5 - a5 | [Em] g5 - - - . .",
    .lead = {piano},
    .partner = {vibraphone},
    .bells = {celesta},
    .accompanist = piano,
    .figure = "012321",
    .bass = uprightBass,
    .pad = warmPad,
};

/// A skipping spring song on five notes.
constexpr Tune blossom{
    .name = "blossom",
    .stepsPerBar = 8,
    .stepsPerMinute = 180,
    .question = "[C] g5 a5 g5 e5 g5 - c6 - | [F] a5 c6 a5 g5 a5 - - . | "
                "[C] g5 a5 g5 e5 [Am] c5 d5 e5 - | [G] d5 - - e5 d5 - . .",
    .answer = "[C] g5 a5 g5 e5 g5 - c6 - | [Dm7] d6 c6 a5 c6 d6 - - . | "
              "[C/G] e6 d6 c6 g5 [G] d5 e5 g5 d5 | [C] c5 - - - - - . .",
    .bridge = "[Am] e5 - a5 - a5 g5 e5 - | [Em] g5 - e5 d5 e5 - - . | "
              "[F] c5 d5 c5 a4 c5 - a5 - | [Gsus] g5 - - - [G] d5 - . .",
    .lead = {flute},
    .partner = {marimba},
    .bells = {celesta},
    .accompanist = pizzicato,
    .figure = "0.231.32",
    .bass = uprightBass,
    .pad = slowStrings,
};

/// Drops on a window, with a slow, off-beat melody behind them.
constexpr Tune rain{
    .name = "rain",
    .stepsPerBar = 8,
    .stepsPerMinute = 152,
    .question = "[Dm7] a5 - - f5 - - e5 d5 | [G] d5 - - b4 - - . . | "
                "[Dm7] a5 - - f5 - - g5 a5 | [Em7] g5 - - e5 - - . .",
    .answer = "[Dm7] a5 - - f5 - - e5 d5 | [G] b5 - - g5 - - a5 b5 | "
              "[Fmaj7] c6 - - a5 [Am7] g5 - e5 c5 | [Dm] d5 - - - - - . .",
    .bridge = "[Fmaj7] e5 - - a5 - - c6 - | [Cmaj7] b5 - - g5 - - e5 - | "
              "[Fmaj7] c5 - - e5 - - a5 - | [Am7] g5 - - e5 - - . .",
    .lead = {vibraphone},
    .partner = {electricPiano},
    .bells = {musicBox},
    .accompanist = marimba,
    .figure = "03.24.13",
    .bass = uprightBass,
    .pad = warmPad,
};

/// A procession with plucked strings and a bamboo flute.
constexpr Tune lanternFestival{
    .name = "lantern-festival",
    .stepsPerBar = 8,
    .stepsPerMinute = 184,
    .question = "[Am] a5 - a5 g5 e5 - g5 a5 | [C] c6 - a5 g5 e5 - - . | "
                "[Dm7] d5 - d5 e5 a5 - g5 d5 | [Em7] e5 - d5 e5 - - . .",
    .answer = "[Am] a5 - a5 g5 e5 - g5 a5 | [F] c6 - d6 c6 a5 - - . | "
              "[C] g5 - e5 g5 [G] d5 e5 d5 g4 | [Am] a4 - - - - - . .",
    .bridge = "[C] c5 - - d5 e5 - g5 - | [G] d5 - - e5 g5 - - . | "
              "[F] a5 - - g5 a5 - c6 - | [Em7] g5 - e5 d5 e5 - . .",
    .lead = {panFlute},
    .partner = {koto, -1},
    .bells = {glockenspiel},
    .accompanist = harp,
    .figure = "0.3213.2",
    .bass = pizzicato,
    .pad = slowStrings,
};

/// A far horn call that climbs out of the haze.
constexpr Tune dawnMist{
    .name = "dawn-mist",
    .stepsPerBar = 8,
    .stepsPerMinute = 136,
    .question = "[F] f4 - c5 - - - a4 c5 | [G/F] d5 - - - b4 - . . | "
                "[Am] a4 - e5 - - - d5 c5 | [Em] b4 - - - - - . .",
    .answer = "[F] f4 - c5 - - - a4 c5 | [G/F] d5 - - - g5 - - - | "
              "[Dm7] f5 - e5 d5 [G] b4 - d5 - | [Fmaj7] c5 - - - - - . .",
    .bridge = "[Am] e5 - - - c5 - a4 - | [Em] b4 - - - g4 - . . | "
              "[Dm7] a4 - - - d5 - f5 - | [C/E] e5 - - - - - . .",
    .lead = {horn, -1},
    .partner = {flute},
    .bells = {celesta, 1},
    .accompanist = harp,
    .figure = "012345..",
    .bass = uprightBass,
    .pad = warmPad,
};

/// A jig for haymaking.
constexpr Tune highSummer{
    .name = "high-summer",
    .stepsPerBar = 6,
    .stepsPerMinute = 264,
    .question = "[G] g5 - d5 g5 a5 b5 | [C] c6 - g5 e5 - g5 | [F] a5 - f5 c5 - f5 | [G] d5 - - - . d5 | "
                "[G] g5 - d5 g5 a5 b5 | [C] c6 - d6 e6 - c6 | [F] a5 - c6 a5 g5 f5 | [Dm] a5 - - - . .",
    .answer = "[G] g5 - d5 g5 a5 b5 | [C] c6 - g5 e5 - g5 | [F] a5 - f5 c5 - f5 | [G] d5 - - - . d5 | "
              "[C] e5 g5 c6 e6 - c6 | [G] d6 - b5 g5 - b5 | [F] a5 - f5 c5 f5 a5 | [G] g5 - - - . .",
    .bridge = "[Em] b5 - - g5 - e5 | [Am] a5 - - e5 - - | [F] f5 g5 a5 c6 - a5 | [C] g5 - - e5 - . | "
              "[Em] b5 - - g5 - b5 | [Am] c6 - - a5 - - | [F] c6 b5 a5 f5 - e5 | [Dm] d5 - - - . .",
    .lead = {recorder},
    .partner = {oboe, -1},
    .bells = {glockenspiel},
    .accompanist = guitar,
    .figure = "0.3123",
    .bass = uprightBass,
    .pad = strings,
};

// The table copies the constants above, so a new tune must be both defined and listed here before
// either lookup can find it. The copies are small: their texts are views of string literals, which
// last as long as the program. The order here is the order in which callers see the tunes, and
// names must differ, since a search stops at the first match. Each figure has as many signs as its
// tune has steps in a bar, such as the six of "012432" in mossvale; nothing here checks that, so
// change the two together.
constexpr Tune allTunes[] = {mossvale, firstSnow,       autumn,   moonlight, blossom,
                             rain,     lanternFestival, dawnMist, highSummer};

} // namespace

// The span points into the table itself and copies nothing, so it may be kept for as long as the
// program runs. Its length follows from the table's initialisers, and callers that loop over it
// need no count of their own. To judge a tune's length from its figures, take mossvale's question:
// 8 bars of 6 steps are 48 steps, which at 216 steps a minute last about 13.3 seconds.
std::span<const Tune> tunes() {
    return allTunes;
}

// Searches the table from the front and compares whole names, letter case included: "first-snow"
// finds the second entry, while "firstSnow", the name of the constant, throws. An empty name
// matches no tune and throws as well.
const Tune& tuneNamed(std::string_view name) {
    const auto found = std::ranges::find(allTunes, name, &Tune::name);
    // This must come before the result is used, as the end of the table is not a tune. The message
    // needs the name as a std::string, because a view cannot simply be added to a literal.
    if (found == std::end(allTunes))
        throw std::runtime_error("there is no tune named " + std::string(name));
    // Refers to the entry in the table, not to a local copy, so the caller may hold on to it.
    return *found;
}

} // namespace art::sound
