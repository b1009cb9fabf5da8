#include "art/interface/Motifs.hpp"
#include "art/interface/Pictures.hpp"

namespace art::interface {
namespace {

constexpr double cardSide = 100;
constexpr double cardResolution = 3.84;

/// A fan of three sprigs.
Shape posy() {
    return sprig(curve("M 0 52 L 0 -38"), 8, 25, 19) +
           sprig(curve("M 2 50 C 14 28 34 22 46 -2"), 5, 17, 17).mirrored() + circle(4).at(0, 64);
}

/// A tree that stands on the origin.
Shape fir() {
    const Shape tier = polygon(curve("M 0 -48 C 8 -28 20 -14 34 -4 C 14 4 -14 4 -34 -4 C -20 -14 -8 -28 0 -48"), 1.5);
    return slab(-4, -16, 4, 0, 2) + tier.at(0, -14) + tier.scaled(0.8).at(0, -40) + tier.scaled(0.6).at(0, -64);
}

Shape toadstool() {
    const Shape cap = polygon(curve("M -25 -26 C -22 -56 22 -56 25 -26 C 10 -22 -10 -22 -25 -26"), 2);
    const Shape spots = circle(4.5).at(-9, -38) + circle(3.5).at(6, -42) + circle(3).at(14, -32);
    return (cap - spots) + taper({{0, -22}, {0, -6}}, 10, 14);
}

/// The golden edge of a card, which fills the picture to its corners.
Canvas blankCard(const Style& face) {
    Canvas canvas = Canvas::centred(cardSide, cardSide, cardResolution);
    canvas.fill(flat(ink));
    canvas.draw(box(98, 98, 3), gold(2));
    canvas.draw(box(90, 90, 4), face.outlined(0.7).sunk(1.4));
    return canvas;
}

Shape cornerLeaves() {
    const Shape corner = leaf(11).turned(135) + leaf(8).turned(98).at(2, -0.5) + leaf(8).turned(172).at(-0.5, 2);
    return corner.at(-41, -41).around(4);
}

} // namespace

picture::Picture paper() {
    Canvas canvas(540, 160);
    canvas.fill({.paint = down({0xffffff, 0xf0ece4, 0xd8d2c8}), .grain = 0.1, .fleck = {40, 26}});
    canvas.fill({.paint = plain({0xe8e2d8, 0.4}), .grain = 0.4, .fleck = {5, 2.5}});
    return canvas.picture();
}

/// Dusky and cool, so that the strongest theme colour makes a ground that pictures stand out from.
picture::Picture wallpaper() {
    constexpr double side = 360;
    Canvas canvas(side, side);
    canvas.fill({.paint = plain(0x8498ac), .grain = 0.03, .fleck = {4, 4}});

    // Every motif is drawn on the neighbouring tiles too, so that the edges meet.
    const auto emboss = [&](const Shape& motif, Colour colour) {
        canvas.draw(motif.at(-side, -side).repeated(3, {side, 0}).repeated(3, {0, side}),
                    Style{.paint = plain(colour), .bevel = 3, .relief = 0.2}.outlined(2, 0x70849c));
    };
    const Shape tuft = leaf(19).scaled(0.55, 1) + leaf(15).scaled(0.55, 1).turned(38).at(3, 0).mirrored();
    emboss(fir().scaled(0.72).at(52, 140) + fir().scaled(0.6).at(130, 136) + fir().scaled(0.62).at(304, 322), 0x98acc0);
    emboss(fir().at(92, 150) + fir().scaled(0.85).at(268, 330), 0xa8bccc);
    emboss(posy().scaled(0.62).turned(14).at(272, 88) + toadstool().at(84, 300) +
               toadstool().scaled(0.6).turned(20).at(116, 302),
           0xa8bccc);
    for (const Point place : {Point{190, 40}, Point{200, 210}, Point{14, 226}, Point{176, 322}})
        emboss(tuft.at(place), 0xa0b4c4);
    for (const Point place : {Point{350, 24}, Point{300, 184}, Point{128, 210}, Point{188, 122}})
        emboss((blossom(9) - circle(2.5)).at(place), 0xb0c4d0);
    return canvas.picture();
}

picture::Picture cardFront() {
    Canvas canvas = blankCard(parchment());
    canvas.draw(cornerLeaves(), flat({0xb08a48, 0.45}));
    return canvas.picture();
}

picture::Picture cardBack() {
    Canvas canvas = blankCard(enamel(0x1d7a68, 0));
    const Shape lattice = box(0.6, 140).at(-60, 0).repeated(13, {10, 0}).turned(45).mirrored();
    canvas.draw(lattice & box(90, 90, 4), flat({0xc8f0c0, 0.18}));
    canvas.draw(cornerLeaves(), gold(1.5).outlined(0.5).raised(0.8));
    canvas.draw(leaf(16).at(0, -23).around(12), foliage(3).outlined(0.6).raised(1));
    drawMedallion(canvas, 26, colours::berry);
    canvas.draw(clover(17), gold(3).outlined(0.8).raised(1.2));
    return canvas.picture();
}

} // namespace art::interface
