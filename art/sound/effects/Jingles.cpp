/*
 * Composes the short pieces that mark the end or the turn of a game. Each writes its instruments
 * as text phrases on a common step, which `ensemble` plays, mixes and places in one hall. Struck
 * sounds from `strokes` are synthesised separately and laid over the result, so they miss the
 * ensemble's filter and hall.
 */
#include "art/sound/effects/Jingles.hpp"

#include "art/sound/effects/Strike.hpp"
#include "art/sound/music/Instrument.hpp"
#include "art/sound/signal/Filter.hpp"
#include "art/sound/signal/Reverb.hpp"

namespace art::sound::jingles {

namespace {

using enum Instrument;

constexpr Room hall{.seconds = 1.6, .level = 0.3};
constexpr double warmthHertz = 9000;
/// Brings synthesised strokes down to the level of the instruments.
constexpr double strokeGain = 0.08;

struct Line {
    Instrument instrument;
    double decibels;
    std::string_view phrase;
};

/// Plays the lines together, seated from the middle outwards.
Clip ensemble(double stepSeconds, std::initializer_list<Line> lines) {
    // Pan positions, with negative ones to the left. The order of the lines in a call decides who
    // sits where, and a sixth line would start again in the middle.
    constexpr std::array seats = {0.0, -0.3, 0.3, -0.1, 0.1};
    Clip mix;
    std::size_t seat = 0;
    for (const Line& line : lines) {
        std::vector<Note> notes = Phrase::parse(line.phrase).notes;
        // Phrases count in steps, whereas `play` is given seconds: with steps of 0.12 s, a note at
        // step 9 starts at 1.08 s.
        for (Note& note : notes) {
            note.start *= stepSeconds;
            note.length *= stepSeconds;
        }
        mix.add(play(line.instrument, notes), 0, gainOf(line.decibels), seats[seat++ % seats.size()]);
    }
    // Filter and hall work on the finished mix, so that all lines sound in the same room.
    return inRoom(Filter::lowPass(warmthHertz)(mix), hall);
}

} // namespace

/// The opening of the shipped menu tune, turned upwards.
Clip levelWon() {
    // The lines meet on the closing C major chord at step 9, or 1.08 s. A change before that point
    // must keep the number of steps in each line. What follows may differ in length, as the
    // pizzicato shows.
    return ensemble(0.12, {{flute, 0, "e5 - g5 c6 - - a5 - b5 c6 - - - - - -"},
                           {celesta, -5, "e5 - g5 c6 - - a5 - b5 c6 e6 g6 c7 - - -"},
                           {harp, -2, "c4 e4 g4 c5 - - f4+a4 c5 g4+d5 c4+e4+g4+c5 - - - - - -"},
                           {strings, -7, "g3+e4 - - - - - a3+f4 - b3+g4 c4+e4+g4 - - - - - -"},
                           {pizzicato, -6, "c3 - - e3 - - f3 - g3 c3 - -"}});
}

/// A shrug rather than a scolding.
Clip levelLost() {
    // Melody, harp and bassoon reach the last chord together at step 6, or 1.02 s.
    return ensemble(0.17, {{clarinet, 0, "e5 - d5 c5 - b4 a4 - - - -"},
                           {harp, -2, "a3+e4+c5 - - f3+d4+a4 - - a3+c4+e4 - - - -"},
                           {bassoon, -7, "a3 - - f3 - e3 a2 - - - -"}});
}

Clip allFound() {
    // The harp's run leads to its chord at step 10, or 0.6 s, where the celesta enters; the
    // strings have already crept in at step 8. The chimes follow at 1.05 s, one of their own 0.09
    // s steps after the celesta's last notes at 0.96 s.
    return ensemble(0.06, {{harp, 0, "c4 d4 e4 g4 a4 c5 d5 e5 g5 a5 c5+e5+g5+c6 - - - - - - - - - - - - -"},
                           {celesta, -1, ". . . . . . . . . . c6+e6 - - g6 - - e6+c7 - - - - - - -"},
                           {strings, -5, ". . . . . . . . c4+g4+e5 - - - - - - - - - - - - - - -"}})
        .add(strokes(chime, "g6 c7 e7 g7", 0.09, 0.8, 0.7), 1.05, strokeGain / 2);
}

/// A clock striking.
Clip timeUp() {
    // The chimes use the same step of 0.28 s, so they fall together with the vibraphone, an octave
    // above its tune. They get a hall of their own because the ensemble already has its echo when
    // they are added.
    return ensemble(0.28, {{vibraphone, 0, "e5 c5 a4+e4 - - -"}, {pizzicato, -4, ". . a2+a3 -"}})
        .add(inRoom(strokes(chime, "e6 c6 a5 -", 0.28, 1), hall), 0, strokeGain);
}

Clip bonusRound() {
    // A short call rises to step 3, and after a gap all five lines enter at step 8, or 0.8 s, for
    // the final chord.
    return ensemble(0.1, {{horn, 0, "g3 c4 e4 g4 - . e4 g4 c5 - - - - - -"},
                          {glockenspiel, -7, "g5 c6 e6 g6 - . e6 g6 c7 - - - - - -"},
                          {strings, -4, ". . . c4+e4 - . . . e4+g4+c5+e5 - - - - - -"},
                          {harp, -4, ". . . . . . . . c4+c5 e5 g5 c6 e6 g6 -"},
                          {pizzicato, -4, "c3 - . g3 - . . . c3+g3 - -"}});
}

Clip roundOver() {
    // The tune falls and then settles on a chord at step 8, or 0.88 s, shared by all three lines.
    return ensemble(0.11, {{marimba, 0, "c6 a5 g5 e5 d5 . g4 . c5+e5 - - -"},
                           {celesta, -5, "c6 a5 g5 e5 d5 . . . g5+c6 - - -"},
                           {pizzicato, -4, "c4 . . . g3 . g2 . c3 - -"}});
}

Clip celebrationLoop() {
    constexpr double step = 0.11;
    // Must equal the number of steps in each phrase below, as it sets the length of the loop: 16
    // steps of 0.11 s make 1.76 s. Wrapping at that length instead of at the end of the echo keeps
    // the beat even across the seam, and it comes last so that the coins' ringing is included.
    constexpr int steps = 16;
    return ensemble(step, {{marimba, 0, "c5 e5 g5 c6 g5 e5 g5 c6 c5 f5 a5 c6 d6 b5 g5 d5"},
                           {celesta, -3, "e6 - . g6 e6 - c6 - a6 - . f6 g6 - d6 -"},
                           {pizzicato, -3, "c3 . g3+e4 . g2 . g3+e4 . f3 . a3+f4 . g3 . b3+d4 ."}})
        .add(strokes(coin, ". . c7 . . g6 . e7 . . c7 . . . d7 .", step, 0.3), 0, strokeGain)
        .wrapAround(steps * step);
}

} // namespace art::sound::jingles
