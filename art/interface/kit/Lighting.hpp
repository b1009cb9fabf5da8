#pragma once

#include "art/interface/kit/Plane.hpp"
#include "art/interface/kit/Style.hpp"

namespace art::interface {

/// The height of each pixel of a shape whose edge is `bevel` pixels wide.
Plane heightsOf(const Plane& coverage, double bevel, bool chiselled);

/// The colour of a surface that rises by `slope` for each step to the right and down.
Colour lit(Colour colour, Point slope, const Style& style);

/// The colour with the style's grain, at a position on the canvas.
Colour mottled(Colour colour, Point position, const Style& style);

/// A repeatable number from -1 to 1 for each pair of whole numbers.
double scatter(int a, int b);

} // namespace art::interface
