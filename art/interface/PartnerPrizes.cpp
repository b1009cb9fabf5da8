/*
 * Draws the partner edition's prizes, charm slots, level-up wreath and reel symbols for the atlas,
 * and makes portraits and charms from a named cutout on request. Those last two are returned to
 * the caller instead of being added to the atlas. Slots and reel symbols start from a shared
 * canvas that already holds their background, so each function only adds what sets it apart. The
 * level-up and reel pictures are left untrimmed, because their full size matters.
 */
#include "art/interface/Motifs.hpp"
#include "art/interface/Pictures.hpp"
#include "art/interface/Textures.hpp"
#include "art/interface/Treasure.hpp"
#include "art/interface/kit/Cutout.hpp"
#include "art/interface/kit/Lettering.hpp"

namespace art::interface {
namespace {

using picture::Picture;
using picture::Trim;

constexpr double laurelResolution = 1.5;
constexpr double symbolResolution = 1.25;
constexpr double servedResolution = 5.12;

Picture ticket() {
    constexpr Colour stamp{0x7a3608};
    Canvas canvas = Canvas::centred(432, 240);
    // The large circles sit on the ticket's right-hand corners, and the six small ones run down
    // that edge from -60 to 60. Mirroring repeats them on the left before they are cut out of the
    // card.
    const Shape notches = circle(26).at(208, 110).mirroredDown() + circle(8).at(208, -60).repeated(6, {0, 24});
    canvas.draw(box(416, 220) - notches.mirrored(),
                gold(5).painted(slanted({0xffe070, 0xfff6c0, 0xffcc3c, 0xffe27a, 0xe89c1c})).outlined(3).raised(2));
    // Taking a smaller box from a larger one leaves a frame. The outer line is (350 - 343) / 2 =
    // 3.5 thick and the inner one 1.5.
    const Shape panel = box(350, 176, 16) - box(343, 169, 13) + (box(334, 160, 9) - box(331, 157, 8));
    canvas.draw(panel + star(5, 17, 8).at(134, 46).mirrored(), flat(stamp));
    const Style pressed = Style{.paint = down({0x8e3c08, stamp})}.outlined(1.5, {0xfffbe0, 0.7}).sunk(2);
    canvas.draw(script("Golden", 98).at(0, -26) + print("TICKET", 54).at(0, 46), pressed);
    drawSparkle(canvas, {-160, -76}, 26);
    return canvas.picture();
}

Picture coin() {
    Canvas canvas = Canvas::centred(128, 128);
    canvas.draw(coinFace(gold, star(5, 31, 15, 1), 120), Style{}.outlined(3));
    return canvas.picture();
}

Picture gems() {
    Canvas canvas = Canvas::centred(112, 88);
    const Style standing = Style{}.outlined(2, 0x022410);
    // The turned pair comes first, so that the large upright gem stands in front.
    canvas.draw(gem(Gem::emerald, 54).turned(24).at(29, 12).mirrored(), standing);
    canvas.draw(gem(Gem::emerald, 82), standing);
    drawSparkle(canvas, {-14, -18}, 13);
    return canvas.picture();
}

// Returns the canvas rather than a picture, so that a caller can still draw in the slot. The rim
// shows for 6 units around the lining, half of 100 - 88.
Canvas charmSlot(const Style& rim, Colour lining) {
    Canvas canvas = Canvas::centred(104, 104);
    canvas.draw(box(100, 100, 16), rim.outlined(1.5, 0x0a0f38));
    canvas.draw(box(88, 88, 11), enamel(lining, 0).sunk(3));
    return canvas;
}

Picture emptyCharmSlot() {
    Canvas canvas = charmSlot(enamel(0x2a58b0, 3), 0x10286a);
    canvas.draw(star(5, 26, 13, 2), flat({0x4a7ce0, 0.35}));
    return canvas.picture();
}

/// The game writes the level into the box at (70, 60), 151 by 130.
Picture laurels() {
    // This is close to the centre of the game's box, (145.5, 125), so the wreath surrounds the
    // number. Moving it means moving the box too.
    constexpr Point middle{146, 126};
    Canvas canvas(292, 260, laurelResolution);
    canvas.draw(circle(88).at(middle), {.paint = radial({0x2450c8, 0x142c88, {0x142c88, 0}})});
    const Line bough = arc(middle, 104, 186, 42);
    canvas.draw(stroke(bough, 5).mirrored(middle.x), gold(2.5).outlined(1.5));
    constexpr int pairs = 9;
    // Counting down draws the tip first, so that each pair of leaves overlaps the pair beyond it.
    for (int i = pairs; i >= 1; --i) {
        // The 1.0 forces a division in floating point; whole numbers would give 0 for every pair
        // but the last. The shares run from 1 at the tip down to a ninth, so no leaves grow at the
        // very start.
        const Station station = stationOn(bough, 1.0 * i / pairs);
        // Leaves shrink towards the tip, from 42.7 for the first pair to 32.3 for the last.
        const double size = 44 - 1.3 * i;
        // The tip gets a single leaf straight ahead between two smaller ones; the others are plain
        // pairs.
        const Shape leaves =
            i == pairs ? leaf(size) + leaf(size - 6).turned(45).mirrored() : leaf(size).turned(36).mirrored();
        canvas.draw(leaves.turned(station.heading).at(station.position).mirrored(middle.x),
                    gold(9).faceted().outlined(1.3).raised(2));
    }
    // The ruby lies on the circle of the boughs, as 126 + 104 = 230, and is drawn over them.
    canvas.draw(gem(Gem::ruby, 36).at(middle.x, 230), Style{}.outlined(1.5).raised(2));
    canvas.draw(star(5, 22, 11, 1).at(middle.x, 28), gold(12).faceted().outlined(1.5).raised(2));
    return canvas.picture();
}

/// One symbol's stretch of a reel. Its top and bottom match those of the others.
Canvas reelFace() {
    Canvas canvas = Canvas::centred(200, 200, symbolResolution);
    // The shading changes only from side to side, which is what lets one symbol's edge meet the
    // next.
    canvas.fill({.paint = across({0xd8c498, 0xfff6dc, 0xfffcf0, 0xfffcf0, 0xfff6dc, 0xd8c498})});
    return canvas;
}

Picture fruitSymbol(std::string_view cutoutName) {
    Canvas canvas = reelFace();
    canvas.draw(cutout(cutoutName, 148), figure(148));
    return canvas.picture();
}

Picture barSymbol() {
    Canvas canvas = reelFace();
    // Three stars at -42, 0 and 42, repeated below. At 60 from the middle their points end at 41,
    // just clear of the bar's edge at 38.
    canvas.draw(star(5, 19, 9, 1).at(-42, -60).repeated(3, {42, 0}).mirroredDown(),
                gold(10).faceted().outlined(1.8).raised(2));
    canvas.draw(box(166, 76, 14), gold(4).outlined(2.5).raised(4));
    canvas.draw(box(152, 62, 8), enamel(0x1a2c86, 0).outlined(1.2).sunk(3));
    // A size of 40 for letters of 62 gives a thinner outline, 2.8 instead of 4.3, so they stay
    // open.
    drawCaption(canvas, print("BAR", 62), 40);
    return canvas.picture();
}

} // namespace

void addPartnerPrizes(picture::Atlas& atlas) {
    atlas.add("ticket", ticket());
    atlas.add("torv_coin", coin());
    atlas.add("gem", gems());
    atlas.add("charm_bg", charmSlot(gold(3), 0x9cd8ff).picture());
    atlas.add("charmEmpty_bg", emptyCharmSlot());
    // Trimming would shift the place where the game writes the level.
    atlas.add("levelUp", laurels(), Trim::no, laurelResolution);
    atlas.add("first", barSymbol(), Trim::no, symbolResolution);
    atlas.add("second", fruitSymbol("banana"), Trim::no, symbolResolution);
    atlas.add("third", fruitSymbol("tangerine"), Trim::no, symbolResolution);
    atlas.add("fourth", fruitSymbol("cherries"), Trim::no, symbolResolution);
}

Picture partnerPortrait(std::string_view cutoutName) {
    // 100 units at 5.12 make a picture 512 pixels square.
    Canvas canvas = Canvas::centred(100, 100, servedResolution);
    drawMedallion(canvas, 46, colours::sky);
    canvas.draw(cutout(cutoutName, 66), figure(66));
    return canvas.picture();
}

Picture partnerCharm(std::string_view cutoutName) {
    Canvas canvas = Canvas::centred(100, 100, servedResolution);
    canvas.draw(cutout(cutoutName, 84).at(0, -2), figure(84));
    drawSparkle(canvas, {32, -33}, 13);
    return canvas.picture();
}

} // namespace art::interface
