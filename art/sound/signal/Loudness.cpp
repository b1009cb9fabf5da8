/*
 * Measures loudness and raises clips without letting them peak too high. Both measures start from
 * the same list of weighted window powers: one takes the loudest window, the other averages those
 * that are not pauses. Silence has no level in decibels, so both throw on it.
 */
#include "art/sound/signal/Loudness.hpp"

#include "art/sound/signal/Filter.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace art::sound {

namespace {

constexpr double blockSeconds = 0.02;
constexpr std::size_t blocksPerWindow = 10;
constexpr double lowestHeardHertz = 60;
constexpr double presenceHertz = 1500;
constexpr double presenceBoost = 0.58;
/// Windows with less than this share of the loudest one's power are pauses.
constexpr double pauseShare = 0.01;
/// Lossy encoding overshoots a little.
constexpr double highestPeak = 0.87;

/// The power in each of a row of overlapping windows, with the bass turned down and the treble up.
std::vector<double> windowPowers(const Clip& clip) {
    const Clip body = Filter::highPass(lowestHeardHertz)(clip);
    const Clip presence = Filter::highPass(presenceHertz)(clip);
    const auto power = [](const Frame& frame) { return frame.left * frame.left + frame.right * frame.right; };
    // Powers are added, not amplitudes: treble passes both filters and counts 1 + 1.4964 = 1.58
    // squared times.
    const double presenceWeight = (1 + presenceBoost) * (1 + presenceBoost) - 1;

    const std::size_t blockFrames = framesIn(blockSeconds);
    // The extra blocks hold the last partial block and give even the shortest clip one full
    // window. One second makes 50 + 10 blocks and 51 windows.
    std::vector<double> blocks(clip.frames.size() / blockFrames + blocksPerWindow);
    for (std::size_t i = 0; i < clip.frames.size(); ++i)
        blocks[i / blockFrames] += power(body.frames[i]) + presenceWeight * power(presence.frames[i]);

    std::vector<double> windows;
    for (auto first = blocks.begin(); first <= blocks.end() - blocksPerWindow; ++first)
        windows.push_back(std::accumulate(first, first + blocksPerWindow, 0.0) / (blockFrames * blocksPerWindow));
    return windows;
}

double decibelsOf(double power) {
    // Written as a negation so that NaN is caught too.
    if (!(power > 1e-12))
        throw std::runtime_error("the sound is silent");
    return 10 * std::log10(power) - 0.691;
}

} // namespace

double peakLoudness(const Clip& clip) {
    return decibelsOf(std::ranges::max(windowPowers(clip)));
}

double meanLoudness(const Clip& clip) {
    std::vector<double> windows = windowPowers(clip);
    // The loudest window never falls below a share of itself, so at least one is left to divide
    // by.
    const double pause = std::ranges::max(windows) * pauseShare;
    std::erase_if(windows, [&](double power) { return power < pause; });
    return decibelsOf(std::accumulate(windows.begin(), windows.end(), 0.0) / windows.size());
}

void raise(Clip& clip, double decibels) {
    // With a peak of 0.5 the gain stops at 0.87 / 0.5 = 1.74, whatever was asked for. A clip
    // already above the limit is turned down.
    clip.amplify(std::min(gainOf(decibels), highestPeak / clip.peak()));
}

} // namespace art::sound
