/*
 * Defines the materials that shapes are painted with, and the methods that vary them. Each method
 * changes a copy and returns it, so calls can be chained and the style they start from stays as it
 * was. The materials name only the fields that matter to them and leave the rest at the defaults
 * of Style.
 */
#include "art/interface/kit/Style.hpp"

namespace art::interface {

Style Style::outlined(double width, Colour colour) const {
    Style style = *this;
    style.outline = width;
    style.outlineColour = colour;
    return style;
}

Style Style::raised(double height) const {
    Style style = *this;
    style.elevation = height;
    return style;
}

Style Style::sunk(double distance) const {
    Style style = *this;
    style.depth = distance;
    return style;
}

Style Style::painted(Paint newPaint) const {
    Style style = *this;
    style.paint = std::move(newPaint);
    return style;
}

Style Style::faceted() const {
    Style style = *this;
    style.chiselled = true;
    return style;
}

// Designated initialisers have to follow the order in which Style declares its fields, here and in
// the other materials.
Style gold(double bevel) {
    return {.paint = slanted({0xfff3b0, 0xffd64a, 0xf5ae22, 0xe08a14}), .bevel = bevel, .gloss = 0.9, .grain = 0.03};
}

// Only the paint differs from gold, so a change to gold's gloss or grain shows here too.
Style silver(double bevel) {
    return gold(bevel).painted(slanted({0xffffff, 0xdfe8f2, 0xb4c2d6, 0x8e9db8}));
}

// The fleck is far wider than it is high, which draws the noise of mottled() out into level
// streaks like the grain of a plank.
Style wood(double bevel) {
    return {.paint = down({0xb06f36, 0x8a4c24, 0x6e3719}),
            .bevel = bevel,
            .gloss = 0.15,
            .grain = 0.24,
            .fleck = {30, 1.6}};
}

Style foliage(double bevel) {
    return {
        .paint = slanted({0xc4e05a, 0x74b336, 0x3c8434}), .bevel = bevel, .relief = 0.8, .gloss = 0.2, .grain = 0.08};
}

Style parchment(double bevel) {
    // The centre lies a little up and to the left, on the side of the light. The bottom right
    // corner is 0.81 away, beyond the radius of 0.75, so it takes the last colour.
    return {.paint = radial({0xfff8e0, 0xfcefc9, 0xe6c68c}, {0.45, 0.4}, 0.75),
            .bevel = bevel,
            .relief = 0.5,
            .grain = 0.04,
            .fleck = {7, 7}};
}

Style enamel(Colour colour, double bevel) {
    // The colour itself sits in the middle of the ramp, reached at half the radius, between a warm
    // highlight and a partly shaded rim.
    return {.paint = radial({mix(colour, 0xfff6d0, 0.3), colour, mix(colour, colour.shaded(), 0.7)}, {0.4, 0.3}, 0.85),
            .bevel = bevel,
            .relief = 0.8,
            .gloss = 0.7,
            .grain = 0.05};
}

// `top` and `bottom` are brightnesses from 0 to 1 that are looked up in the tones: 0.5 gives the
// middle one, and values outside are held to the ends.
Style plaster(double top, double bottom, double bevel) {
    // A little warmth keeps a strong tint from looking synthetic.
    const Ramp tones{0x000000, 0x80735f, 0xfff4e2};
    return {.paint = down({colourOn(tones, top), colourOn(tones, bottom)}), .bevel = bevel, .gloss = 0.4};
}

// Every length is a share of the size, so figures look alike at any scale: a size of 100 gives a
// bevel of 13, flecks of 4, an outline of 1.8 and an elevation of 3.
Style figure(double size) {
    return {.paint = slanted({0xffffff, 0xfff8ec, 0xe6cdb8}),
            .bevel = size * 0.13,
            .relief = 0.55,
            .gloss = 0.15,
            .grain = 0.06,
            .fleck = Point{1, 1} * (size * 0.04),
            .outline = size * 0.018,
            .elevation = size * 0.03};
}

Style flat(Colour colour) {
    return {.paint = plain(colour)};
}

Style haze(Colour colour, double blur) {
    return {.paint = plain(colour), .blur = blur};
}

} // namespace art::interface
