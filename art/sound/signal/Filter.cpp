/*
 * Filters clips with a two-pole recursion. The factories choose the input weights for each kind of
 * filter, while the constructor sets the feedback terms they share. Applying a filter works on its
 * own copy of the clip and runs each side from zeroed history, so one filter can serve many clips.
 */
#include "art/sound/signal/Filter.hpp"

#include <cmath>
#include <numbers>

namespace art::sound {

namespace {

// The highest quality that gives no hump at the cutoff.
constexpr double flatQuality = 1 / std::numbers::sqrt2;

/// Keeps a decaying output from sinking into denormal numbers, which are very slow.
constexpr double denormalGuard = 1e-20;

double radiansPerFrame(double hertz) {
    return 2 * std::numbers::pi * hertz / sampleRate;
}

} // namespace

Filter::Filter(double hertz, double quality)
    : cosine_(std::cos(radiansPerFrame(hertz))), damping_(std::sin(radiansPerFrame(hertz)) / (2 * quality)) {}

Filter Filter::lowPass(double hertz) {
    Filter filter(hertz, flatQuality);
    filter.b1_ = 1 - filter.cosine_;
    filter.b0_ = filter.b2_ = filter.b1_ / 2;
    return filter;
}

Filter Filter::highPass(double hertz) {
    Filter filter(hertz, flatQuality);
    // The weights add up to 0, so a constant offset is removed entirely.
    filter.b1_ = -1 - filter.cosine_;
    filter.b0_ = filter.b2_ = -filter.b1_ / 2;
    return filter;
}

Filter Filter::bandPass(double hertz, double quality) {
    Filter filter(hertz, quality);
    filter.b0_ = filter.damping_;
    filter.b2_ = -filter.damping_;
    return filter;
}

Clip Filter::operator()(Clip clip) const {
    run(clip, &Frame::left);
    run(clip, &Frame::right);
    return clip;
}

void Filter::run(Clip& clip, float Frame::*side) const {
    // Scales the weights and feedback together, so the factories can leave theirs undivided.
    const double norm = 1 / (1 + damping_);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (Frame& frame : clip.frames) {
        const double x = frame.*side;
        const double y =
            (b0_ * x + b1_ * x1 + b2_ * x2 + 2 * cosine_ * y1 - (1 - damping_) * y2) * norm + denormalGuard;
        // The older values must move first, or they would be overwritten.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        frame.*side = static_cast<float>(y);
    }
}

} // namespace art::sound
