#include "art/interface/Motifs.hpp"
#include "art/interface/Pictures.hpp"
#include "art/interface/kit/Lighting.hpp"

#include <cmath>

namespace art::interface {
namespace {

constexpr double cardSide = 100;
constexpr double cardResolution = 3.84;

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

/// A starry sky. It is blue, so that even the strongest theme colour makes a dusk that pictures stand out from.
picture::Picture wallpaper() {
    constexpr double side = 360;
    constexpr int stars = 22;
    Canvas canvas(side, side);
    canvas.fill({.paint = plain(0x4068c0), .grain = 0.02, .fleck = {4, 4}});
    for (int i = 0; i < stars; ++i) {
        // These strides spread points evenly without forming rows. No star reaches an edge, so the tiles meet.
        const Point place =
            Point{std::fmod(0.755 * i + 0.02 * scatter(i, 1) + 1, 1), std::fmod(0.57 * i, 1)} * (side - 24);
        const Shape star = i % 7 == 3 ? sparkle(9) : circle(1.7 + 0.7 * scatter(i, 2));
        canvas.draw(star.at(place + Point{12, 12}), flat({0xffffff, 0.7 + 0.3 * scatter(i, 3)}));
    }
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
