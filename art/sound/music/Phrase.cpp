/*
 * Turns the text of a score into timed notes and chords, and pitches into frequencies. The parser
 * splits the text at blanks and gives bracketed words to the chord reader and the rest, bar lines
 * aside, to the step reader; both find their tones through the same helper. The phrase's step
 * count is the one clock: notes and chords take their start from it, so words must be handled in
 * order.
 */
#include "art/sound/music/Phrase.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace art::sound {

namespace {

constexpr int concertA = 69;
constexpr double concertHertz = 440;

struct ChordKind {
    std::string_view suffix;
    std::array<int, 3> intervals;
};

/// Sevenths leave their root to the bass, which keeps close voicings clear.
constexpr ChordKind chordKinds[] = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}, {"7", {4, 7, 10}}, {"m7", {3, 7, 10}}, {"maj7", {4, 7, 11}},
};

[[noreturn]] void reject(std::string_view word) {
    throw std::runtime_error(fmt::format("cannot read \"{}\" in a score", word));
}

/// Takes a letter and its accidental off the front of a word.
int takeTone(std::string_view& word) {
    // A letter's position is its semitone above C, with blanks for the black keys: g is found at
    // 7.
    constexpr std::string_view letters = "c d ef g a b";
    const std::size_t place = word.empty() ? letters.npos : letters.find(static_cast<char>(std::tolower(word.front())));
    if (place == letters.npos)
        reject(word);
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(std::abs(accidental));
    return static_cast<int>(place) + accidental;
}

Chord chordOf(std::string_view name, int start) {
    std::string_view suffix = name.substr(0, name.find('/'));
    // Without a slash, find gives npos and npos + 1 wraps to 0, so the bass is read from the
    // chord's own root.
    std::string_view bass = name.substr(name.find('/') + 1);
    const int root = takeTone(suffix);
    const auto kind = std::ranges::find(chordKinds, suffix, &ChordKind::suffix);
    if (kind == std::end(chordKinds))
        reject(name);

    Chord chord{.start = start, .bass = takeTone(bass)};
    // G7 has root 7 and intervals 4, 7 and 10, which wrap to 11, 2 and 5. The added octave keeps a
    // Cb root, -1, from giving a negative tone.
    for (const int interval : kind->intervals)
        chord.tones.push_back((root + interval + octave) % octave);
    return chord;
}

void appendStep(Phrase& phrase, const std::string& word) {
    if (word == "-") {
        // A hold lengthens whatever ends exactly at this step, so joined pitches grow together,
        // and after a rest nothing does.
        for (Note& note : phrase.notes)
            if (note.start + note.length == phrase.steps)
                ++note.length;
    } else if (word != ".") {
        std::istringstream names(word);
        for (std::string name; std::getline(names, name, '+');)
            phrase.notes.push_back({.pitch = pitchOf(name), .start = static_cast<double>(phrase.steps), .length = 1});
    }
    if (!phrase.chords.empty())
        ++phrase.chords.back().length;
    ++phrase.steps;
}

} // namespace

int pitchOf(std::string_view name) {
    std::string_view rest = name;
    const int tone = takeTone(rest);
    if (rest.size() != 1 || !std::isdigit(rest.front()))
        reject(name);
    // For c4 this is 0 + 12 * (4 + 1) = 60.
    return tone + octave * (rest.front() - '0' + 1);
}

double hertzOf(int pitch) {
    return concertHertz * std::exp2(static_cast<double>(pitch - concertA) / octave);
}

// Walks up key by key: from 55, three pitches of a C chord are 55, 60 and 64. The chord needs at
// least one tone, or the walk never reaches the count.
std::vector<int> Chord::voicing(int lowest, std::size_t count) const {
    std::vector<int> pitches;
    for (int pitch = lowest; pitches.size() < count; ++pitch)
        if (std::ranges::count(tones, pitch % octave) > 0)
            pitches.push_back(pitch);
    return pitches;
}

Phrase Phrase::parse(std::string_view text, int stepsPerBar) {
    Phrase phrase;
    int bars = 0;
    // The added bar line gets the last bar checked too. When bars are counted, a score must
    // therefore not end with a bar line of its own, which would count as an empty bar.
    std::istringstream words(std::string(text) + " |");
    for (std::string word; words >> word;) {
        if (word == "|") {
            if (stepsPerBar > 0 && phrase.steps != ++bars * stepsPerBar)
                throw std::runtime_error(fmt::format("bar {} does not have {} steps: {}", bars, stepsPerBar, text));
        } else if (word.starts_with('[') && word.ends_with(']')) {
            phrase.chords.push_back(chordOf(std::string_view(word).substr(1, word.size() - 2), phrase.steps));
        } else {
            appendStep(phrase, word);
        }
    }
    return phrase;
}

} // namespace art::sound
