/*
 * Draws the logo, the promotion splash, the padlock and three particles. Each function sets up its
 * own canvas, paints from back to front and returns the finished picture, so the order of the
 * draws decides what covers what. The logo and the splash share one emblem, which is laid out
 * around the origin and so needs a centred canvas.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Pictures.hpp"
#include "art/interface/kit/Cutout.hpp"
#include "art/interface/kit/Lettering.hpp"

namespace art::interface {
namespace {

/// A magnifying glass that has found a toadstool, between two branches. It is about 100 high.
void drawEmblem(Canvas& canvas) {
    const Line branch = curve("M 14 42 C 44 44 66 26 70 -12");
    // Only the right-hand branch is described; mirroring adds the left one.
    canvas.draw(sprig(branch, 8, 24, 17).mirrored(), foliage(3).outlined(1.1).raised(1.5));
    canvas.draw(taper(curve("M 26 26 L 40 40 L 52 52"), 9, 14), wood(6).outlined(1.4).raised(2));
    drawMedallion(canvas, 42, colours::teal);
    canvas.draw(cutout("mushroom", 50), figure(50));
    // This shine comes after the mushroom so that it lies over it, as on glass. Its radius of 31
    // keeps it on the medallion's enamel, which reaches 0.87 * 42 = 36.5.
    canvas.draw(taper(arc({}, 31, -75, -15), 1, 3), flat({0xffffff, 0.7}));
    drawSparkle(canvas, {27, -29}, 12);
}

} // namespace

picture::Picture logo() {
    Canvas canvas = Canvas::centred(250, 200, 1.6);
    drawEmblem(canvas);
    drawHeadline(canvas, script("Mossvale", 60).at(0, 66), 60);
    // The crop is in pixels: 250 units at 1.6 make the full width of 400. It takes 70 rows off the
    // top.
    return canvas.picture().cropped({0, 70, 400, 260});
}

picture::Picture promotionSplash() {
    Canvas canvas = Canvas::centred(200, 200, 3.2);
    canvas.fill({.paint = radial({0x2f8a6a, 0x124038, 0x000000})});
    canvas.draw(sunburst(18, 100), {.paint = radial({{0xfff0b0, 0.35}, {0xfff0b0, 0}})});
    drawEmblem(canvas);
    drawHeadline(canvas, script("More to discover", 26).at(0, -66), 26);
    drawCaption(canvas, script("Try our other games!", 17).at(0, 76), 17);
    return canvas.picture();
}

picture::Picture padlock() {
    Canvas canvas = Canvas::centred(96, 112);
    drawLockWithKeyhole(canvas, {-1, -2}, 98, gold(0));
    return canvas.picture();
}

picture::Picture glowParticle() {
    Canvas canvas(64, 64);
    // The last stop has no opacity, so the glow dies away without a visible edge.
    canvas.fill({.paint = radial(
                     {0xffffff, {0xffffff, 0.92}, {0xffffff, 0.5}, {0xffffff, 0.2}, {0xffffff, 0.06}, {0xffffff, 0}})});
    return canvas.picture();
}

picture::Picture glintParticle() {
    Canvas canvas = Canvas::centred(64, 64);
    canvas.fill(
        {.paint =
             radial({0xffffff, {0xffffff, 0.75}, {0xffffff, 0.3}, {0xffffff, 0.12}, {0xffffff, 0.04}, {0xffffff, 0}})});
    canvas.draw(sparkle(32), {.paint = radial({0xffffff, {0xffffff, 0.9}, {0xffffff, 0.3}}), .blur = 0.5});
    return canvas.picture();
}

picture::Picture starParticle() {
    Canvas canvas = Canvas::centred(64, 64);
    canvas.draw(circle(18), haze({0xffffff, 0.6}, 5));
    canvas.draw(star(5, 24, 11, 1.5));
    return canvas.picture();
}

} // namespace art::interface
