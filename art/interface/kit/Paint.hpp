#pragma once

#include "art/interface/kit/Geometry.hpp"

#include <cstdint>
#include <functional>

namespace art::interface {

/// An sRGB colour with straight alpha; each channel runs from 0 to 1.
struct Colour {
    constexpr Colour(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    /// From 0xRRGGBB.
    constexpr Colour(int rgb, double alpha = 1)
        : Colour((rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, static_cast<float>(alpha)) {}

    constexpr Colour faded(float share) const { return {r, g, b, a * share}; }
    /// The colour in shadow: darker, and deeper in hue.
    constexpr Colour shaded() const {
        return {r * (0.2f + 0.4f * r), g * (0.1f + 0.3f * g), b * (0.14f + 0.26f * b), a};
    }

    float r, g, b, a;
};

/// The colour `share` of the way from one to the other; `share` is held within 0 and 1.
Colour mix(Colour from, Colour to, double share);

/// Colours at even steps from 0 to 1.
using Ramp = std::vector<Colour>;
Colour colourOn(const Ramp& ramp, double position);

/// Gives a colour to each point of a shape's bounds, which run from (0, 0) to (1, 1).
using Paint = std::function<Colour(Point)>;

Paint plain(Colour colour);
Paint down(Ramp ramp);
Paint across(Ramp ramp);
/// From the top left, where the light comes from, to the bottom right.
Paint slanted(Ramp ramp);
Paint radial(Ramp ramp, Point centre = {0.5, 0.5}, double radius = 0.5);

} // namespace art::interface
