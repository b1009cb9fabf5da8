#pragma once

#include <string_view>
#include <vector>

namespace art::sound {

constexpr int octave = 12;

/// The MIDI number of a pitch such as "c4" (middle C, 60), "f#5" or "bb3".
int pitchOf(std::string_view name);

double hertzOf(int pitch);

struct Note {
    int pitch = 0;
    double start = 0;
    double length = 0;
    /// How hard it is played, from 0 to 1.
    double force = 0.7;
};

/// Pitches here are counted within the octave, from C.
struct Chord {
    int start = 0;
    int length = 0;
    int bass = 0;
    std::vector<int> tones;

    /// The lowest `count` pitches of the chord, from `lowest` upwards.
    std::vector<int> voicing(int lowest, std::size_t count) const;
};

/// A melody and its chords, timed in steps.
struct Phrase {
    std::vector<Note> notes;
    std::vector<Chord> chords;
    int steps = 0;

    /// Reads a text such as "[C] e5 - g5 . | [G7/B] d5+f5 - - -". Each word takes one step: a pitch starts a note, "+"
    /// joins pitches, "-" holds and "." rests. A chord in brackets lasts until the next one. Throws on a word that it
    /// does not know and on a bar that does not have `stepsPerBar` steps.
    static Phrase parse(std::string_view text, int stepsPerBar = 0);
};

} // namespace art::sound
