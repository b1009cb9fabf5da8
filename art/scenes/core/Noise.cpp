/*
 * Makes smooth noise by blending random values that sit on a cubic lattice and repeat every 32
 * units. Span splits a coordinate into two planes and a weight, and interpolate() combines three
 * of them. The lattices are filled from a fixed seed during static initialisation, so other
 * initialisers must not count on them.
 */
#include "art/scenes/core/Noise.hpp"

#include "art/scenes/core/Random.hpp"

#include <array>

namespace art::scenes {
namespace {

// This must be a power of two, since cells wrap by a mask that also serves negative ones: -1 & 31
// is 31.
constexpr int period = 32;

template <class Value>
using Lattice = std::array<Value, period * period * period>;

template <class Value>
Lattice<Value> makeLattice(auto draw) {
    Lattice<Value> lattice;
    Random random(5);
    for (Value& value : lattice)
        value = draw(random);
    return lattice;
}

const Lattice<float> numbers = makeLattice<float>([](Random& random) { return random(); });
const Lattice<Vec3> vectors = makeLattice<Vec3>([](Random& random) { return random.within(1); });

/// The two lattice planes on either side of a coordinate, and the weight of the second.
struct Span {
    int first, second;
    float weight;

    Span(float coordinate, int stride) {
        // Truncation goes towards zero, so negative coordinates step down by one: -0.3 gives cell
        // -1 and t = 0.7. A whole -2 gives cell -3 and t = 1, which is still plane -2.
        const int cell = int(coordinate) - (coordinate < 0);
        const float t = coordinate - float(cell);
        first = (cell & (period - 1)) * stride;
        second = ((cell + 1) & (period - 1)) * stride;
        weight = t * t * (3 - 2 * t);
    }

    auto across(auto valueAt) const {
        const auto start = valueAt(first);
        return start + (valueAt(second) - start) * weight;
    }
};

template <class Value>
[[gnu::flatten]] Value interpolate(const Lattice<Value>& lattice, Vec3 at) {
    // The strides are already multiplied in, so i + j + k is the index of a cell.
    const Span x(at.x, 1), y(at.y, period), z(at.z, period * period);
    return z.across(
        [&](int k) { return y.across([&](int j) { return x.across([&](int i) { return lattice[i + j + k]; }); }); });
}

} // namespace

float noise(Vec3 at) {
    return interpolate(numbers, at);
}

float fractal(Vec3 at) {
    // The weights add up to 1, which keeps the sum in the range of a single noise.
    return noise(at) * 0.53F + noise(at * 2.1F + 7) * 0.3F + noise(at * 4.7F + 3) * 0.17F;
}

Vec3 swirl(Vec3 at) {
    return interpolate(vectors, at);
}

} // namespace art::scenes
