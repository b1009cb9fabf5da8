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

picture::Picture wallpaper() {
    constexpr double side = 360, half = side / 2;
    Canvas canvas(side, side);
    canvas.fill({.paint = plain(0xbcac9c), .grain = 0.035, .fleck = {4, 4}});

    // Every motif is drawn on the neighbouring tiles too, so that the edges meet.
    const auto tiled = [](const Shape& motif) {
        return (motif + motif.at(half, half)).repeated(2, {side, 0}).repeated(2, {0, side});
    };
    const Style embossed{.paint = plain(0xe4d2b8), .bevel = 3, .relief = 0.3};
    canvas.draw(tiled(posy().scaled(1.15)), embossed);
    canvas.draw(tiled(blossom(20) - ring(8, 5)).at(half, 0) + tiled(blossom(20) - ring(8, 5)).at(-half, 0), embossed);
    const Shape trellis = circle(3.4).at(32, -148).repeated(9, {14.5, 14.5}).around(4);
    canvas.draw(tiled(trellis), flat(0xa09084));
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
