/*
 * Does the basic arithmetic on stereo clips: mixing, gain, fades, trimming and looping. The
 * operations change the clip in place and return it, so that calls can be chained and take effect
 * in the order written. Times become frame counts through one rounding helper, which keeps lengths
 * and offsets consistent.
 */
#include "art/sound/signal/Clip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::sound {

namespace {

constexpr double tailFadeShare = 0.2;

float magnitude(const Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

void scale(Frame& frame, double gain) {
    frame.left *= gain;
    frame.right *= gain;
}

/// Raises the first `count` frames from silence along half a cosine.
template <class Iterator>
void ramp(Iterator frame, std::size_t count) {
    // The gain starts at exactly 0 and stops just short of 1, where the untouched frames follow. A
    // count of 0 skips the loop, and with it the division.
    for (std::size_t i = 0; i < count; ++i, ++frame)
        scale(*frame, 0.5 - 0.5 * std::cos(std::numbers::pi * i / count));
}

} // namespace

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// Amplitude, not power: -20 dB gives 0.1.
double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double Clip::peak() const {
    float highest = 0;
    for (const Frame& frame : frames)
        highest = std::max(highest, magnitude(frame));
    return highest;
}

Clip& Clip::add(const Clip& other, double atSecond, double gain, double pan) {
    const std::size_t start = framesIn(atSecond);
    frames.resize(std::max(frames.size(), start + other.frames.size()));
    // The squares of the two gains always add up to twice the squared gain, so panning keeps the
    // power. In the middle both sides get the plain gain; at 1 the right gets 1.41 times it and
    // the left nothing.
    const double leftGain = gain * std::sqrt(1 - pan);
    const double rightGain = gain * std::sqrt(1 + pan);
    for (std::size_t i = 0; i < other.frames.size(); ++i) {
        frames[start + i].left += other.frames[i].left * leftGain;
        frames[start + i].right += other.frames[i].right * rightGain;
    }
    return *this;
}

Clip& Clip::amplify(double gain) {
    for (Frame& frame : frames)
        scale(frame, gain);
    return *this;
}

Clip& Clip::fadeIn(double seconds) {
    ramp(frames.begin(), std::min(framesIn(seconds), frames.size()));
    return *this;
}

Clip& Clip::fadeOut(double seconds) {
    // Running backwards makes the very last frame the silent one.
    ramp(frames.rbegin(), std::min(framesIn(seconds), frames.size()));
    return *this;
}

Clip& Clip::trimTail(double decibelsDown) {
    // Taken once, before frames go. In a silent clip it is 0, and the comparison below then
    // removes everything.
    const double floor = peak() * gainOf(-decibelsDown);
    while (!frames.empty() && magnitude(frames.back()) <= floor)
        frames.pop_back();
    return fadeOut(seconds() * tailFadeShare);
}

Clip& Clip::wrapAround(double seconds) {
    const std::size_t length = framesIn(seconds);
    // A long tail may go round more than once: with a loop of 100 frames, frame 250 lands on 50. A
    // clip shorter than the loop is padded with silence below.
    for (std::size_t i = length; i < frames.size(); ++i) {
        frames[i % length].left += frames[i].left;
        frames[i % length].right += frames[i].right;
    }
    frames.resize(length);
    return *this;
}

} // namespace art::sound
