#pragma once

#include "art/interface/kit/Canvas.hpp"

/// The ornaments that recur throughout the interface and hold it together.
namespace art::interface {

namespace colours {
constexpr Colour berry{0xc2294a};
constexpr Colour pumpkin{0xe9791c};
constexpr Colour moss{0x5c9e2c};
constexpr Colour teal{0x159a9a};
constexpr Colour sky{0x3f9fe0};
constexpr Colour dusk{0x35499e};
constexpr Colour plum{0x7d3aa8};
constexpr Colour cream{0xfff6dc};
} // namespace colours

/// A leaf that grows upwards from the origin.
Shape leaf(double length);
/// Leaves on alternate sides of a stem, changing size along it, and one at its tip.
Shape leavesAlong(const Line& stem, int count, double firstLength, double lastLength);
/// Those leaves with their stem.
Shape sprig(const Line& stem, int count, double firstLength, double lastLength);
Shape blossom(double radius);
Shape clover(double radius);
Shape sparkle(double radius);
Shape sunburst(int rays, double radius);

void drawSparkle(Canvas& canvas, Point centre, double radius);
/// Pale writing with the dark outline and shadow that make it readable on anything.
void drawCaption(Canvas& canvas, const Shape& text, double size, const Ramp& ramp = {0xffffff, 0xffe9a8});
/// Thick golden letters, `size` to the em, for names and headings.
void drawHeadline(Canvas& canvas, const Shape& letters, double size, Colour edge = 0x3c1606);
/// A glazed disc in a golden ring, on the origin.
void drawMedallion(Canvas& canvas, double radius, Colour colour);
/// A padlock about `height` high. Returns the middle of its body, which is left plain.
Point drawPadlock(Canvas& canvas, Point centre, double height, const Style& metal);
void drawLockWithKeyhole(Canvas& canvas, Point centre, double height, const Style& metal);
/// A level banner with forked tails.
void drawRibbon(Canvas& canvas, Point centre, double width, double height, Colour colour);

} // namespace art::interface
