/*
 * Turns a short written tune into a full piece of music that loops. `Arranger` goes through the
 * sections of `form`, parses the phrase that each one names, and writes notes for melody, bass,
 * pad and accompaniment into an `Arrangement` timed in seconds. `perform` then plays each part on
 * its instrument, mixes them, and wraps the result to the arrangement's length. Small random
 * shifts make it sound played by hand, yet a fixed seed keeps it the same each time.
 */
#include "art/sound/music/Arrangement.hpp"

#include "art/sound/signal/Chance.hpp"
#include "art/sound/signal/Filter.hpp"
#include "art/sound/signal/Loudness.hpp"
#include "art/sound/signal/Reverb.hpp"

#include <cmath>
#include <numbers>

namespace art::sound {

namespace {

/// Who has the melody. An outline is only the first note of each bar, on the bells.
enum class Melody { lead, partner, leadWithBells, outline };

// Names a phrase by pointer to member, so one form serves any tune.
struct Section {
    std::string_view Tune::*phrase;
    Melody melody;
    bool withPad;
    double force;
};

constexpr Section form[] = {
    {&Tune::question, Melody::lead, false, 0.62},       {&Tune::answer, Melody::lead, true, 0.65},
    {&Tune::bridge, Melody::partner, true, 0.68},       {&Tune::question, Melody::partner, false, 0.64},
    {&Tune::answer, Melody::leadWithBells, true, 0.69}, {&Tune::bridge, Melody::outline, true, 0.58},
};

// The lowest pitch of each register.
constexpr int bassRegister = 38;
constexpr int figureBassRegister = 43;
constexpr int chordRegister = 55;

constexpr std::size_t figureTones = 5;
constexpr std::size_t padTones = 3;

// What keeps the playing from sounding mechanical: a little lateness, uneven force, a swell and a stressed downbeat.
constexpr double mostLateSeconds = 0.014;
constexpr double unevenness = 0.035;
constexpr double swell = 0.1;
constexpr double downbeatStress = 0.05;
/// The gap, in steps, before a melody's next note.
constexpr double breath = 0.06;

constexpr Room hall{.seconds = 2.4, .level = 0.34};
constexpr double rumbleHertz = 45;
constexpr double warmthHertz = 7500;
constexpr double musicLoudness = -18.5;

// Moves a tone by octaves into the twelve pitches from `lowest` up. The second remainder is for
// tones below it, where the first is negative: with a lowest of 38, tone 36 gives -2, then 10, and
// so 48, and tone 60 also gives 48.
int inRegister(int tone, int lowest) {
    return lowest + ((tone - lowest) % octave + octave) % octave;
}

class Arranger {
public:
    explicit Arranger(const Tune& tune) : tune_(tune), stepSeconds_(60.0 / tune.stepsPerMinute) {}

    Arrangement run() {
        // While a section is written, `parts_.seconds` is the time at which it starts, and `write`
        // adds it to each note. It may therefore move on only after both loops; at the end it is
        // the length of the whole piece. The order of the loops also decides which random numbers
        // each note gets.
        for (const Section& section : form) {
            section_ = section;
            phrase_ = Phrase::parse(tune_.*section.phrase, tune_.stepsPerBar);
            for (const Note& note : phrase_.notes)
                writeMelody(note);
            for (const Chord& chord : phrase_.chords)
                writeHarmony(chord);
            parts_.seconds += phrase_.steps * stepSeconds_;
        }
        return parts_;
    }

private:
    bool isDownbeat(double step) const { return static_cast<int>(step) % tune_.stepsPerBar == 0; }

    void write(std::vector<Note>& part, int pitch, double step, double steps) {
        // The swell follows half a sine wave over the phrase, from nothing up to 0.1 in the middle
        // and back. A downbeat there in a section of force 0.62 gets 0.62 × 1.15, about 0.71,
        // before the unevenness.
        const double shape =
            swell * std::sin(std::numbers::pi * step / phrase_.steps) + downbeatStress * isDownbeat(step);
        part.push_back({.pitch = pitch,
                        .start = parts_.seconds + step * stepSeconds_ + chance_.between(0, mostLateSeconds),
                        .length = steps * stepSeconds_,
                        .force = section_.force * (1 + shape + chance_.between(-unevenness, unevenness))});
    }

    void writeMelody(const Note& note) {
        // Shifts the melody by whole octaves into the range chosen for that player.
        const auto give = [&](std::vector<Note>& part, const Player& player, double steps) {
            write(part, note.pitch + octave * player.octaves, note.start, steps);
        };
        const Melody melody = section_.melody;
        if (melody == Melody::lead || melody == Melody::leadWithBells)
            give(parts_.lead, tune_.lead, note.length - breath);
        if (melody == Melody::partner)
            give(parts_.partner, tune_.partner, note.length - breath);
        if (melody == Melody::leadWithBells)
            give(parts_.bells, tune_.bells, note.length);
        // A note that starts on a downbeat is stretched to a full bar, whatever its written
        // length; the others are dropped.
        if (melody == Melody::outline && isDownbeat(note.start))
            give(parts_.bells, tune_.bells, tune_.stepsPerBar);
    }

    void writeHarmony(const Chord& chord) {
        write(parts_.bass, inRegister(chord.bass, bassRegister), chord.start, chord.length - breath);
        if (section_.withPad)
            for (const int pitch : chord.voicing(chordRegister, padTones))
                write(parts_.pad, pitch, chord.start, chord.length);

        std::vector<int> pitches = chord.voicing(chordRegister, figureTones);
        // The bass goes in front, so in the tune's figure the digit 0 means the bass and 1 upwards
        // the tones of the chord.
        pitches.insert(pitches.begin(), inRegister(chord.bass, figureBassRegister));
        const int end = chord.start + chord.length;
        // The figure has one sign for each step of a bar and starts afresh with each bar; a dot is
        // a rest. Notes ring until the chord changes: in a chord from step 4 to 8, one struck at
        // step 6 lasts 2 steps. `at` throws if the figure is too short or a digit has no tone.
        for (int step = chord.start; step < end; ++step)
            if (const char sign = tune_.figure.at(step % tune_.stepsPerBar); sign != '.')
                write(parts_.accompaniment, pitches.at(sign - '0'), step, end - step);
    }

    const Tune& tune_;
    const double stepSeconds_;
    Section section_{};
    Phrase phrase_;
    // Belongs to the arranger, so each run starts from the same seed and gives the same notes.
    Chance chance_{1};
    Arrangement parts_;
};

} // namespace

Arrangement arrange(const Tune& tune) {
    return Arranger(tune).run();
}

Clip perform(const Tune& tune) {
    const Arrangement parts = arrange(tune);
    Clip mix;
    const auto seat = [&](Instrument instrument, const std::vector<Note>& notes, double decibels, double pan) {
        mix.add(play(instrument, notes), 0, gainOf(decibels), pan);
    };
    seat(tune.lead.instrument, parts.lead, 0, 0.1);
    seat(tune.partner.instrument, parts.partner, -0.5, -0.1);
    seat(tune.bells.instrument, parts.bells, -5, 0.4);
    seat(tune.accompanist, parts.accompaniment, -3, -0.35);
    seat(tune.bass, parts.bass, -8, 0);
    seat(tune.pad, parts.pad, -10, 0.25);

    // The filters come before the hall, so that rumble and harshness do not feed its echo.
    mix = inRoom(Filter::lowPass(warmthHertz)(Filter::highPass(rumbleHertz)(std::move(mix))), hall);
    // Wraps at the musical length and not at the end of the echo, which would delay the repeat.
    // Loudness is measured afterwards, on the loop as it will be heard.
    mix.wrapAround(parts.seconds);
    raise(mix, musicLoudness - meanLoudness(mix));
    return mix;
}

} // namespace art::sound
