#pragma once

#include <cstddef>
#include <vector>

namespace art::sound {

constexpr int sampleRate = 44100;

std::size_t framesIn(double seconds);
double gainOf(double decibels);

struct Frame {
    float left = 0;
    float right = 0;
};

/// A stretch of stereo sound. Full scale is 1.
class Clip {
public:
    std::vector<Frame> frames;

    Clip() = default;
    explicit Clip(double seconds) : frames(framesIn(seconds)) {}

    double seconds() const { return static_cast<double>(frames.size()) / sampleRate; }
    double peak() const;

    /// Mixes another clip in, growing to hold it. Pan runs from -1 (left) to 1 (right).
    Clip& add(const Clip& other, double atSecond = 0, double gain = 1, double pan = 0);
    Clip& amplify(double gain);
    Clip& fadeIn(double seconds);
    Clip& fadeOut(double seconds);

    /// Cuts off the end from where it stays this many decibels below the peak, and fades what is left to nothing.
    Clip& trimTail(double decibelsDown);

    /// Shortens it to a loop. What rings on past the end is mixed into the start, so that the loop has no seam.
    Clip& wrapAround(double seconds);
};

} // namespace art::sound
