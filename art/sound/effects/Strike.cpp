/*
 * Synthesises struck objects and breaths of noise without any recorded sound. A stroke is a sum of
 * sine waves, one for each overtone of its material, each dying away at its own speed; `strike`
 * makes one and `strokes` a whole phrase of them. `puff` shapes random noise with a filter
 * instead.
 */
#include "art/sound/effects/Strike.hpp"

#include "art/sound/music/Phrase.hpp"
#include "art/sound/signal/Chance.hpp"
#include "art/sound/signal/Filter.hpp"

#include <cmath>
#include <numbers>

namespace art::sound {

namespace {

/// Overtones above this only add sharpness.
constexpr double highestHertz = 11000;
constexpr double widestPan = 0.35;
constexpr double puffQuality = 1.2;
constexpr double lastFadeShare = 0.1;

/// Falls by 60 decibels over `life`.
double decay(std::size_t frame, double life) {
    // The fall is even in decibels: after half of `life` the wave is down by 30, to about 3% of
    // its strength.
    return gainOf(-60.0 * frame / (life * sampleRate));
}

Clip ring(const Material& material, int pitch, double seconds) {
    Clip clip(seconds);
    for (const Overtone& overtone : material.overtones) {
        const double hertz = hertzOf(pitch) * overtone.ratio;
        // With a fundamental of 3000 Hz, a chime loses its overtone at 4.02 (12060 Hz) and keeps
        // the one at 3.01 (9030 Hz).
        if (hertz > highestHertz)
            continue;
        for (std::size_t i = 0; i < clip.frames.size(); ++i) {
            const double wave = std::sin(2 * std::numbers::pi * hertz * i / sampleRate);
            Frame& frame = clip.frames[i];
            // The overtones add up in the left channel, and the right one copies the sum so far,
            // so both end up the same. Panning is left to whoever mixes the clip.
            frame.right = frame.left += overtone.level * decay(i, seconds * overtone.life) * wave;
        }
    }
    // Even at the end of its life a wave is not quite silent, so the last tenth is faded to avoid
    // a click.
    return clip.fadeIn(material.attackSeconds).fadeOut(seconds * lastFadeShare);
}

} // namespace

Clip strike(const Material& material, std::string_view pitch, double seconds) {
    return ring(material, pitchOf(pitch), seconds);
}

Clip strokes(const Material& material, std::string_view phrase, double stepSeconds, double ringSeconds, double fade) {
    const Phrase written = Phrase::parse(phrase);
    Clip clip;
    double gain = 1;
    for (const Note& note : written.notes) {
        // Takes the middle of the step, so a phrase of three steps is panned to about -0.23, 0 and
        // 0.23.
        const double pan = std::lerp(-widestPan, widestPan, (note.start + 0.5) / written.steps);
        // A note held for two steps rings twice as long as `ringSeconds`.
        clip.add(ring(material, note.pitch, ringSeconds * note.length), note.start * stepSeconds, gain, pan);
        // Fades by note and not by step, so rests cost no strength.
        gain *= fade;
    }
    return clip;
}

Clip puff(double hertz, double swellSeconds, double seconds) {
    // The fixed seed makes the same noise on each call.
    Chance chance(1);
    Clip clip(seconds);
    const std::size_t top = framesIn(swellSeconds);
    for (std::size_t i = 0; i < clip.frames.size(); ++i) {
        // The level stays flat during the swell because `fadeIn` shapes that part below; the decay
        // starts at its top.
        const double level = i < top ? 1 : decay(i - top, seconds - swellSeconds);
        clip.frames[i].left = level * chance.between(-1, 1);
        clip.frames[i].right = level * chance.between(-1, 1);
    }
    const Filter band = Filter::bandPass(hertz, puffQuality);
    // Filtering twice cuts more steeply on both sides of the band, which makes the noise sound
    // more like a pitch.
    return band(band(clip)).fadeIn(swellSeconds).fadeOut(seconds * lastFadeShare);
}

} // namespace art::sound
