/*
 * Gives flat shapes the look of lit relief. heightsOf() turns coverage into a height for each
 * pixel, lit() shades a colour by the slope of such a surface, and mottled() varies it with noise
 * built on scatter(). Nothing here is random between runs, so equal input gives equal colours.
 */
#include "art/interface/kit/Lighting.hpp"

#include <cmath>

namespace art::interface {
namespace {

constexpr Colour sunlight{0xfffbe6};

// Scaled to length 1, so that dot() gives the cosine of the angle between two directions.
struct Direction {
    Direction(double towardsX, double towardsY, double towardsZ) {
        const double size = std::sqrt(towardsX * towardsX + towardsY * towardsY + towardsZ * towardsZ);
        x = towardsX / size;
        y = towardsY / size;
        z = towardsZ / size;
    }
    double dot(const Direction& other) const { return x * other.x + y * other.y + z * other.z; }

    double x, y, z;
};

// x runs right, y down and z towards the viewer, so the sun stands at the upper left.
const Direction sun(-0.45, -0.75, 0.7);
/// The slopes that mirror the sun, and the light that comes back from below.
const Direction glint(-0.33, -0.55, 0.8);
const Direction bounce(0.45, 0.75, 0.45);

// Blends the scattered values at the four corners of a cell. The easing is level at both ends, so
// no creases show between cells, and floor() keeps the cells regular below zero.
double noise(double x, double y) {
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const auto along = [&](int line) {
        return std::lerp(scatter(column, line), scatter(column + 1, line), ease(x - column));
    };
    return std::lerp(along(row), along(row + 1), ease(y - row));
}

} // namespace

// Inverting the coverage makes distances() measure from inside the shape to its edge. With a bevel
// of 10, a pixel 5 inside rises 3.5 if chiselled and 5.25 if round, before the blur. Beyond the
// bevel the top is flat, and a negative bevel sinks it.
Plane heightsOf(const Plane& coverage, double bevel, bool chiselled) {
    const double width = std::abs(bevel);
    const Plane inwards = coverage.mapped([](float covered) { return 1 - covered; }).distances();
    const Plane heights = inwards.mapped([=](float distance) {
        const double t = std::min(1.0, distance / width);
        return 0.7 * bevel * (chiselled ? t : t * (2 - t));
    });
    // The blur hides the steps of the pixels, and on a round edge the creases too.
    return heights.blurred(chiselled ? 2 : 1.5 + 0.14 * width);
}

Colour lit(Colour colour, Point slope, const Style& style) {
    const Direction normal(-slope.x, -slope.y, 1);
    // Subtracting sun.z gives a level surface a light of 0, so its colour passes this step
    // unchanged.
    const double light = (normal.dot(sun) - sun.z) * style.relief;
    const Colour bright{std::sqrt(colour.r), std::sqrt(colour.g), std::sqrt(colour.b), colour.a};
    colour = light < 0 ? mix(colour, colour.shaded(), -1.25 * light) : mix(colour, bright, 2.6 * light);

    // The high power keeps the shine to slopes close to `glint`: a level surface has a cosine of
    // 0.78, which shrinks to about 0.001.
    const double shine = std::pow(std::max(0.0, normal.dot(glint)), 28);
    colour = mix(colour, sunlight.faded(colour.a), 0.8 * style.gloss * shine);
    return mix(colour, bright, 0.4 * style.gloss * std::pow(std::max(0.0, normal.dot(bounce)), 16));
}

Colour mottled(Colour colour, Point position, const Style& style) {
    // The fleck is the size of a noise cell, so a wide, low one gives level streaks.
    const double x = position.x / style.fleck.x, y = position.y / style.fleck.y;
    const double amount =
        style.grain * (noise(x, y) + 0.6 * noise(2.3 * x + 17, 2.3 * y) + 0.4 * noise(5.1 * x, 5.1 * y));
    return amount < 0 ? mix(colour, colour.shaded(), -amount) : mix(colour, sunlight.faded(colour.a), 0.35 * amount);
}

double scatter(int a, int b) {
    // Unsigned arithmetic wraps by definition, which makes the hash the same everywhere.
    std::uint32_t hash = static_cast<std::uint32_t>(a) * 0x9e3779b1u + static_cast<std::uint32_t>(b) * 0x85ebca77u + 1;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // Maps 0 to -1 and the largest hash to just below 1.
    return (hash ^ hash >> 15) / 2147483648.0 - 1;
}

} // namespace art::interface
