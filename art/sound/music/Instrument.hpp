#pragma once

#include "art/bake/Package.hpp"
#include "art/sound/music/Phrase.hpp"
#include "art/sound/signal/Clip.hpp"

namespace art::sound {

inline const bake::Package soundFont{"timgm6mb-soundfont", "/usr/share/sounds/sf2/TimGM6mb.sf2"};

/// The values are General MIDI programs.
enum class Instrument {
    piano = 0,
    electricPiano = 4,
    celesta = 8,
    glockenspiel = 9,
    musicBox = 10,
    vibraphone = 11,
    marimba = 12,
    guitar = 24,
    uprightBass = 32,
    pizzicato = 45,
    harp = 46,
    strings = 48,
    slowStrings = 49,
    choir = 53,
    horn = 60,
    oboe = 68,
    bassoon = 70,
    clarinet = 71,
    flute = 73,
    recorder = 74,
    panFlute = 75,
    warmPad = 89,
    koto = 107,
};

/// Plays notes that are timed in seconds, without reverberation. Every instrument comes out equally loud (-20 dB), so
/// that a mix can be balanced by figures.
Clip play(Instrument instrument, const std::vector<Note>& notes);

} // namespace art::sound
