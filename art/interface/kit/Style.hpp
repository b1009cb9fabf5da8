#pragma once

#include "art/interface/kit/Paint.hpp"

namespace art::interface {

/// The brown of every outline.
constexpr Colour ink{0x341a0e};

/// How a shape is painted. Lengths are in the canvas's units, and the light comes from the top left.
struct Style {
    /// Multiplies the shape's own colours.
    Paint paint = plain(0xffffff);
    /// The width of the rounded edge; a negative one sinks the shape instead of raising it.
    double bevel = 0;
    /// Whether the edge is a flat slope instead of a round one.
    bool chiselled = false;
    /// How strongly the edge is lit and shaded.
    double relief = 1;
    double gloss = 0;
    /// The strength of the mottling, and the size of its flecks.
    double grain = 0;
    Point fleck{3, 3};
    double outline = 0;
    Colour outlineColour = ink;
    /// How far the shape stands above what it casts its shadow on.
    double elevation = 0;
    /// How far it lies below its surroundings, which then cast a shadow on it.
    double depth = 0;
    double blur = 0;

    Style outlined(double width, Colour colour = ink) const;
    Style raised(double height) const;
    Style sunk(double distance) const;
    Style painted(Paint newPaint) const;
    Style faceted() const;
};

/// The materials that everything is made of. Each takes the width of its edge.
Style gold(double bevel);
Style silver(double bevel);
Style wood(double bevel);
Style foliage(double bevel);
Style parchment(double bevel = 0);
/// Glazed, in one colour.
Style enamel(Colour colour, double bevel);
/// Matt and pale, from `top` down to `bottom` on a scale of 0 to 1, for pictures that the game tints.
Style plaster(double top, double bottom, double bevel);
/// Gives a flat coloured figure a painted body, an outline and a shadow. `size` is roughly its width.
Style figure(double size);

Style flat(Colour colour);
Style haze(Colour colour, double blur);

} // namespace art::interface
