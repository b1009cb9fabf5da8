/*
 * Builds paints, which are functions from a point to a colour. All but plain() reduce the point to
 * one number and look it up in a ramp with colourOn(), which blends neighbouring colours with
 * mix().
 */
#include "art/interface/kit/Paint.hpp"

#include <algorithm>

namespace art::interface {

Colour mix(Colour from, Colour to, double share) {
    const float t = std::clamp(static_cast<float>(share), 0.f, 1.f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// The ramp needs at least one colour. With four, a position of 0.5 gives step 1.5, halfway between
// the second and third; at position 1 the min() keeps the index on the last.
Colour colourOn(const Ramp& ramp, double position) {
    const std::size_t last = ramp.size() - 1;
    const double step = std::clamp(position, 0.0, 1.0) * last;
    const auto index = static_cast<std::size_t>(step);
    return mix(ramp[index], ramp[std::min(index + 1, last)], step - index);
}

Paint plain(Colour colour) {
    return [colour](Point) { return colour; };
}

Paint down(Ramp ramp) {
    return [ramp = std::move(ramp)](Point point) { return colourOn(ramp, point.y); };
}

Paint across(Ramp ramp) {
    return [ramp = std::move(ramp)](Point point) { return colourOn(ramp, point.x); };
}

Paint slanted(Ramp ramp) {
    // The weights add up to 1, so the bottom right corner lands exactly on the last colour.
    return [ramp = std::move(ramp)](Point point) { return colourOn(ramp, 0.3 * point.x + 0.7 * point.y); };
}

Paint radial(Ramp ramp, Point centre, double radius) {
    return [=, ramp = std::move(ramp)](Point point) { return colourOn(ramp, length(point - centre) / radius); };
}

} // namespace art::interface
