/*
 * Builds the short sounds for touches, coins, gems and turning reels. Each layers a few strokes,
 * sometimes with a puff of noise, at chosen times and gains, and then sets the mix in a small or a
 * wide room. The two loops are finally wrapped to their exact musical length, after the room is
 * added, so that its echo is part of the loop.
 */
#include "art/sound/effects/Taps.hpp"

#include "art/sound/effects/Strike.hpp"
#include "art/sound/signal/Chance.hpp"
#include "art/sound/signal/Reverb.hpp"

namespace art::sound::taps {

namespace {

constexpr Room nook{.seconds = 0.35, .level = 0.12};
constexpr Room glade{.seconds = 1.2, .level = 0.22};

/// Many small things falling: strokes at uneven moments that thin out and grow fainter.
Clip scatter(const Material& material, int count, double seconds, double ringSeconds) {
    constexpr std::array pitches = {"g6", "c7", "a6", "e7", "e6", "d7", "g7"};
    // The count serves as the seed, so the same call gives the same pattern each time.
    Chance chance(count);
    Clip clip;
    for (int i = 0; i < count; ++i) {
        // The shift of at most 0.4 is less than half the distance between neighbours, so the
        // strokes stay in order. The first is fixed at 0 so that the sound starts at once.
        const double progress = i == 0 ? 0 : (i + chance.between(-0.4, 0.4)) / count;
        const double gain = (1 - 0.75 * progress) * chance.between(0.6, 1);
        // The gaps widen from about half the average to one and a half times it. Halfway, at a
        // progress of 0.5, a stroke falls at 0.375 of `seconds`, and its gain is at most 0.625.
        clip.add(strike(material, pitches[i % pitches.size()], ringSeconds), seconds * progress * (1 + progress) / 2,
                 gain, chance.between(-0.5, 0.5));
    }
    return clip;
}

} // namespace

Clip click() {
    return inRoom(strike(rosewood, "g5", 0.11).add(strike(woodBlock, "c5", 0.06), 0, 0.5), nook);
}

Clip pickup() {
    Clip clip = strokes(chime, "g5 c6 e6 -", 0.06, 0.6);
    // The second pair of chimes enters at 0.18 s, which is step 3 of the first phrase, so the run
    // carries on without a gap.
    clip.add(strike(rosewood, "c5", 0.4), 0, 0.6).add(strokes(chime, "g6 c7", 0.06, 0.7, 0.6), 0.18, 0.25);
    return inRoom(clip, glade);
}

Clip pickupWrong() {
    // The wood block falls on the second, lower note, one step of 0.12 s in, and gives it weight.
    return inRoom(strokes(rosewood, "f4 d4 -", 0.12, 0.3).add(strike(woodBlock, "d3", 0.15), 0.12, 0.3), nook);
}

Clip blink() {
    return inRoom(strokes(chime, "a6 e6+e7", 0.05, 0.45, 0.65).add(puff(5000, 0.03, 0.25), 0, 0.4), glade);
}

Clip cling() {
    // The chime sounds under the second coin, at one step of 0.055 s.
    return inRoom(strokes(coin, "g6 c7 -", 0.055, 0.4).add(strike(chime, "c6", 0.5), 0.055, 0.35), glade);
}

Clip magic() {
    // Each of the eleven notes has 0.92 times the strength of the one before, so the last is at
    // about 0.43.
    Clip clip = strokes(chime, "c6 d6 e6 g6 a6 c7 d7 e7 . g6 . c7 . e7", 0.048, 0.9, 0.92);
    return inRoom(clip.add(puff(6000, 0.3, 1.1), 0, 0.35), glade);
}

Clip coinsPouring() {
    return inRoom(scatter(coin, 18, 0.8, 0.3), glade);
}

Clip clockTicking() {
    Clip clip = strike(woodBlock, "c6", 0.09).add(puff(3000, 0.001, 0.02), 0, 0.8);
    // The tock comes half a second after the tick, and the loop is one second long, which keeps
    // the beat even when it repeats.
    clip.add(strike(woodBlock, "g5", 0.11), 0.5).add(puff(2200, 0.001, 0.02), 0.5, 0.8);
    return inRoom(clip, nook).wrapAround(1);
}

Clip reelsTurning() {
    constexpr double step = 0.07;
    // Has to match the steps of the phrase below, since it sets the loop's length: 16 steps of
    // 0.07 s make 1.12 s. The wood block clicks on each step, the rosewood on every other one.
    constexpr int steps = 16;
    Clip clip = strokes(rosewood, "c5 . g5 . e5 . g5 . d5 . a5 . e5 . g5 .", step, 0.25);
    for (int i = 0; i < steps; ++i)
        clip.add(strike(woodBlock, i % 2 ? "a5" : "d6", 0.035), i * step, 0.55);
    return inRoom(clip, nook).wrapAround(steps * step);
}

Clip reelStop() {
    Clip clip = strike(pebble, "g3", 0.2).add(strike(woodBlock, "c5", 0.08), 0, 0.6);
    // The chime starts 0.02 s after the thud, so that it does not blur the impact.
    return inRoom(clip.add(strike(chime, "c6", 0.45), 0.02, 0.3), nook);
}

Clip gemLanding() {
    return inRoom(strike(pebble, "e4", 0.1).add(strike(glass, "e6", 0.05), 0, 0.18), nook);
}

Clip gemShattering() {
    // The shards start within the first 0.18 s, while the puff and the rosewood stroke mark the
    // moment of breaking at 0.
    Clip clip = scatter(glass, 8, 0.2, 0.22);
    return inRoom(clip.add(puff(4200, 0.002, 0.16), 0, 1.3).add(strike(rosewood, "g5", 0.15), 0, 0.7), nook);
}

Clip coinWon() {
    // Both phrases share a step of 0.065 s, so each coin is doubled by a wooden note below it.
    return inRoom(strokes(coin, "e6 g6 c7 -", 0.065, 0.35).add(strokes(rosewood, "c5 e5 g5", 0.065, 0.35), 0, 0.7),
                  glade);
}

} // namespace art::sound::taps
