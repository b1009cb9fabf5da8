/*
 * Supplies the heavier operations on planes: a blur and an exact distance transform. distances()
 * works on squares, passing over the rows and then the columns, and takes the root at the end.
 */
#include "art/interface/kit/Plane.hpp"

#include "art/picture/Filters.hpp"

#include <cmath>

namespace art::interface {
namespace {

// Finite, so that the difference of two such heights is 0 and not NaN. A plane without any pixel
// to measure to comes out as 10000 throughout.
constexpr float farAway = 1e8f;

/// One pass of the Felzenszwalb-Huttenlocher distance transform: each of `count` values, `stride` apart, becomes the
/// lowest of the parabolas that stand on all of them.
void lowerEnvelope(float* values, int count, int stride) {
    struct Parabola {
        double position, height, lowestFrom;
    };
    // Starting at minus infinity, the first parabola is not popped by a finite crossing, so the
    // envelope never runs empty.
    std::vector<Parabola> envelope{{0, values[0], -HUGE_VAL}};
    for (int i = 1; i < count; ++i) {
        Parabola next{1.0 * i, values[i * stride], 0};
        for (;; envelope.pop_back()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross: heights 0 at 0 and 8 at 4 meet at 2 + 8 / 8 = 3,
            // where both give 9.
            next.lowestFrom =
                (next.position + last.position) / 2 + (next.height - last.height) / (2 * (i - last.position));
            if (next.lowestFrom > last.lowestFrom)
                break;
        }
        envelope.push_back(next);
    }
    // The envelope holds its own copies of the heights, so the values can be overwritten as it is
    // read back.
    for (int i = count - 1; i >= 0; --i) {
        while (envelope.back().lowestFrom > i)
            envelope.pop_back();
        const double offset = i - envelope.back().position;
        values[i * stride] = static_cast<float>(offset * offset + envelope.back().height);
    }
}

} // namespace

Plane Plane::blurred(double sigma) const {
    Plane result = *this;
    picture::blur(result.values_, width_, static_cast<float>(sigma));
    return result;
}

Plane Plane::distances() const {
    Plane squares = mapped([](float value) { return value >= 0.5f ? 0 : farAway; });
    for (int y = 0; y < height_; ++y)
        lowerEnvelope(&squares.at(0, y), width_, 1);
    // Squares add up: a pixel 3 across and 4 down from the nearest has 9 after the rows and 9 + 16
    // = 25 here, so its distance is 5.
    for (int x = 0; x < width_; ++x)
        lowerEnvelope(&squares.at(x, 0), height_, width_);
    return squares.mapped([](float square) { return std::sqrt(square); });
}

} // namespace art::interface
