/*
 * Draws the match-three board's header beam, its two time bar tiles and a glare, and adds them to
 * the atlas untrimmed, so each keeps its full canvas size. The resolution given to the atlas must
 * be the one its canvas was made with.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Textures.hpp"

namespace art::interface {
namespace {

using picture::Picture;
using picture::Trim;

constexpr double barSide = 24;
constexpr double barResolution = 3;
/// The game overlaps the time bar's tiles by two units.
constexpr double barPeriod = barSide - 2;

Picture beam() {
    Canvas canvas = Canvas::centred(448, 16, 2);
    canvas.fill(wood(0));
    // The strips are wider than the canvas, 460 against 448, so their outlined ends fall outside
    // it.
    canvas.draw(box(460, 2.4).at(0, 6.2).mirroredDown(), gold(1.2).outlined(0.6).raised(0.8));
    // Seven studs, 64 apart, run from -192 to 192. As 448 is 7 * 64, half a step is left at either
    // end.
    canvas.draw(circle(2.6).at(-192, 0).repeated(7, {64, 0}), gold(2.6).outlined(0.5).raised(0.7));
    const Shape leaves = (leaf(10).turned(90).at(4, 0) + circle(1).at(18, 0)).mirrored();
    canvas.draw(leaves.at(-192, 0).repeated(7, {64, 0}), foliage(1.2).outlined(0.4));
    return canvas.picture();
}

Picture timeBar(bool isEnd) {
    Canvas canvas(barSide, barSide, barResolution);
    canvas.fill({.paint = down({0x3c8a1c, 0xb4f060, 0x72cc2c, 0x48a81c, 0x2c7414})});
    const Shape stripe = polygon({{0, barSide}, {12, 0}, {23, 0}, {11, barSide}});
    // Copies at -22, 0 and 22 repeat the stripe at the tiles' period, so the pattern carries on
    // across the overlap.
    canvas.draw(stripe.at(-barPeriod, 0).repeated(3, {barPeriod, 0}), flat({0xf4ffc0, 0.2}));
    canvas.draw(slab(0, 4, barSide, 7), flat({0xffffff, 0.45}));
    if (isEnd) {
        canvas.fill({.paint = across({{0xffffd0, 0}, {0xffffd0, 0.2}, {0xffffd0, 0.9}, 0xffffd0})});
        // The cap runs from -2 to 26 on a tile 24 high, which keeps its top and bottom edges out
        // of sight.
        canvas.draw(slab(17, -2, 23.4, 26), gold(3).outlined(0.7));
    }
    return canvas.picture();
}

Picture glare() {
    Canvas canvas = Canvas::centred(40, 40, 2);
    drawSparkle(canvas, {}, 19);
    canvas.draw(sparkle(9).turned(45));
    return canvas.picture();
}

} // namespace

void addMatchThreeBoard(picture::Atlas& atlas) {
    atlas.add("header", beam(), Trim::no, 2);
    atlas.add("bar1", timeBar(false), Trim::no, barResolution);
    atlas.add("bar2", timeBar(true), Trim::no, barResolution);
    atlas.add("glare", glare(), Trim::no, 2);
}

} // namespace art::interface
