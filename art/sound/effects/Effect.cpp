/*
 * Lists the game's sound effects and brings each to the level that its file needs. A table entry
 * pairs a function that makes the sound with the volume at which the game plays it and the
 * loudness wanted there; `render` calls the function and works out the gain.
 */
#include "art/sound/effects/Effect.hpp"

#include "art/sound/effects/Jingles.hpp"
#include "art/sound/effects/Taps.hpp"
#include "art/sound/signal/Loudness.hpp"

#include <cmath>

namespace art::sound {

namespace {

constexpr bool looping = true;
constexpr double inaudibleTailDecibels = 50;

// Nothing is rendered here, as the entries hold only function pointers. `!looping` is written out
// where a folder follows, because the fields are filled in order.
constexpr Effect allEffects[] = {
    {"click", taps::click, 0.5, -26},
    {"pickup", taps::pickup, 0.3, -19.5},
    {"pickupWrong", taps::pickupWrong, 0.3, -22},
    {"blink", taps::blink, 0.3, -26},
    {"cling", taps::cling, 1, -21},
    {"magic", taps::magic, 1, -21},
    {"coinsWonSFX", taps::coinsPouring, 1, -21},
    {"tictac", taps::clockTicking, 1, -27, looping},
    {"wheelRotation_sfx", taps::reelsTurning, 1, -24, looping},
    {"wheelStop_sfx", taps::reelStop, 1, -21},
    {"match3_stone", taps::gemLanding, 1, -28, !looping, "includes/match3"},
    {"match3_shatter", taps::gemShattering, 0.8, -22},
    {"match3_win", taps::coinWon, 0.5, -21},
    {"match3_timeup", jingles::roundOver, 1, -18},
    {"gameOverWon", jingles::levelWon, 0.5, -17},
    {"gameOverFail", jingles::levelLost, 0.5, -19},
    {"allFound", jingles::allFound, 0.5, -17},
    {"timesup", jingles::timeUp, 0.5, -18},
    {"bonusRound", jingles::bonusRound, 0.5, -17},
    {"winning_loop", jingles::celebrationLoop, 0.7, -19, looping},
};

} // namespace

Clip Effect::render() const {
    Clip clip = make();
    // A loop keeps its full length, since cutting its end would make it repeat too early.
    if (!loops)
        clip.trimTail(inaudibleTailDecibels);
    // Makes up in advance for the game's volume, which must be above zero. For "click", a volume
    // of 0.5 takes away about 6 decibels, so the file peaks at about -20 to be heard at -26.
    raise(clip, loudness - 20 * std::log10(volume) - peakLoudness(clip));
    return clip;
}

std::span<const Effect> effects() {
    return allEffects;
}

} // namespace art::sound
