/*
 * Builds a ship's cabin by moonlight and returns it as a Place. The hull and almost all its
 * contents are made inside one leaning frame, while two lanterns and the sea are placed outside it
 * and stay level. A few shared measurements tie the parts together: the curve of the deckhead
 * shapes the planks, the beams and the tops of the stern windows. Flags, quilt and chart get their
 * colours from pattern functions that are given a point on the cloth or paper.
 */
#include "art/scenes/kit/Cordage.hpp"
#include "art/scenes/kit/Curios.hpp"
#include "art/scenes/kit/Kit.hpp"
#include "art/scenes/kit/Smack.hpp"

namespace art::scenes {
namespace {

constexpr Material honey = paintedWood(0xb88448), ribs = paintedWood(0x74482c);
constexpr Material navy = cloth(0x2c446c), navyPaint = paintedWood(0x2c445c);
// The stern's depth also sets the room's depth, the end of the light shafts and the start of the
// sea, so these follow when it moves. The other measures are heights above the deck, save for half
// the cabin's breadth.
constexpr float stern = 4.9F, halfBeam = 2, sill = 1.15F, lintel = 2.5F, deckhead = 3.05F;
/// The ship leans to the wind, while the sea and whatever hangs stay true.
constexpr Turn heel{.yaw = 0.07F, .roll = 0.045F};
constexpr Stock stores{.books = 1, .bottles = 0.8F, .crockery = 0.3F, .gaps = 0.8F};

void setLight(Stage& stage) {
    stage.camera = {.height = 2.15F, .horizon = 560, .focal = 1230};
    stage.air = {.sunDirection{0.15, 0.5, 0.85},
                 .roomDepth = stern + 0.3F,
                 .ambient = 1.1F,
                 .bounceReach = 0.7F,
                 .fogStart = 20,
                 .fogRate = 0.002F,
                 .shafts = 1.5F,
                 .shaftStart = 3.4F,
                 .shaftEnd = stern,
                 .moon{578, 470, 42},
                 .playDepth = stern + 0.1F,
                 .crookedness = 0.025F};
    stage.fillLight({-0.2, 1.9, 4.2}, stage.mood.skyLight * 3.5F);
    stage.fillLight({0.2, 1.3, 1.2}, rgb(0xb0c4ff) * 0.2F);
}

// How far the deckhead rises above its height at the sides: 0.3 in the middle and 0 at x 2 on
// either side. Further out it turns slightly negative.
float camber(float x) {
    return 0.3F * (1 - square(x / halfBeam));
}

/// The ship's side, which bulges; `rise` runs from the deck to the deckhead.
Vec3 shipSide(float side, float rise, float z) {
    // The half-width is about 1.98 at the deck, swells to 2.08 a little over a third of the way up
    // and draws in to 1.83 at the deckhead.
    return {side * (halfBeam - 0.12F + 0.2F * std::sin(rise * 2.9F + 0.5F)), rise * deckhead, z};
}

void hull(Stage& stage) {
    planks(stage, {0, -0.03, 3.2}, {4.4, 0.06, 3.6}, 0, 26, honey.coloured(rgb(0x986c40)));
    // The planks are 0.165 wide at steps of 0.17, so narrow seams show between them. The dark
    // board added above closes the view through these seams.
    for (float x = -2.1F; x < 2.2F; x += 0.17F)
        box(stage, {x, deckhead + camber(x) + 0.06F, 3.3}, {0.165, 0.09, 3.6}, honey.varied(0.3F));
    box(stage, {0, deckhead + 0.5F, 3.3}, {4.6, 0.05, 3.6}, darkWood);
    // Dividing by 19 puts the first of the 20 strakes at the deck and the last at the deckhead.
    // They are 0.16 apart and 0.157 high, which leaves a thin seam.
    for (const float side : {-1, 1})
        for (int i = 0; i < 20; ++i)
            box(stage, shipSide(side, i / 19.0F, 3.3F), {0.08, 0.157, 3.6}, honey.varied(0.3F));
    for (const float z : {2.6F, 3.3F, 4.0F, 4.72F}) {
        // Eight straight pieces follow the curve of the deckhead. Each is 0.52 long at steps of
        // 0.5, and the overlap hides the bends.
        for (int i = 0; i < 8; ++i) {
            const float from = i * 0.5F - 2.01F, to = from + 0.52F;
            beam(stage, {from, deckhead + camber(from) - 0.07F, z}, {to, deckhead + camber(to) - 0.07F, z}, 0.15F,
                 ribs);
            blob(stage, {from, deckhead + camber(from) - 0.07F, z - 0.075F}, 0.018F, brass, 0, 4);
        }
        // The factors just under 1 bring the ribs inside the planking. The last two points leave
        // the ship's side and curve in under the beam like a knee.
        for (const float side : {-1, 1})
            tube(stage,
                 {shipSide(side * 0.97F, 0, z),
                  shipSide(side * 0.97F, 0.4F, z),
                  shipSide(side * 0.96F, 0.75F, z),
                  {side * 1.7F, deckhead - 0.2F, z},
                  {side * 1.3F, deckhead + 0.05F, z}},
                 0.08F, 0.08F, ribs, 0.04F);
    }
}

void sternWindows(Stage& stage) {
    constexpr float pitch = 0.72F, radius = 0.3F;
    // From here on z 0 is the window wall, and negative z comes into the cabin.
    const auto local = stage.move({0, 0, stern});
    // The arches start higher in the middle than at the sides, in step with the deckhead: 2.64 at
    // the centre window and about 2.52 at the outermost ones.
    const auto springing = [](float x) { return lintel - 0.1F + camber(x) * 0.8F; };
    // The function returns true where the wall is open. It looks only at the nearest window: x 0.5
    // rounds to the one at 0.72. The limit of 1.8, half a pitch beyond the last middle at 1.44,
    // keeps the number to five, which the loop below must match.
    wall(stage, {-2.2, 0}, {2.2, 3.6}, navyPaint, [&](float x, float y) {
        const float centre = std::round(x / pitch) * pitch;
        return std::abs(x) < 1.8F &&
               archway({centre, springing(centre)}, radius + 0.02F, springing(centre) - sill)(x, y);
    });
    for (int i = -2; i <= 2; ++i) {
        const Vec3 centre{i * pitch, springing(i * pitch), -0.06};
        Path head;
        // Nine points trace a half circle from right to left, a little wider than the opening so
        // that the moulding covers its edge.
        for (int j = 0; j <= 8; ++j)
            head.push_back(centre + Vec3{std::cos(j * pi / 8), std::sin(j * pi / 8), 0} * (radius + 0.03F));
        tube(stage, head, 0.042F, 0.042F, honey.withoutItems());
        blob(stage, centre + up * (radius + 0.1F), {0.06, 0.08, 0.04}, brass, 0.5F, 5);
        // Two uprights and five crossbars divide each window into small panes. The bars run past
        // the opening below the sill, where the wall hides them.
        for (const float x : {-0.1F, 0.1F})
            box(stage, {centre.x + x, 2, 0}, {0.012, 1.9, 0.02}, darkWood.withoutItems());
        for (float y = sill + 0.3F; y < 2.8F; y += 0.33F)
            box(stage, {centre.x, y, 0}, {radius * 2 + 0.04F, 0.012, 0.02}, darkWood.withoutItems());
        lathe(stage, {centre.x + pitch / 2, sill, -0.08}, 1,
              {{0.07, 0}, {0.04, 0.1}, {0.06, 0.25}, {0.04, 0.8}, {0.04, 1.3}, {0.075, 1.42}, {0, 1.45}},
              honey.withoutItems(), 10);
        box(stage, {centre.x, 0.88, -0.06}, {0.6, 0.34, 0.04}, honey, 0.02F);
    }
    box(stage, {0, sill - 0.03F, -0.14}, {4, 0.06, 0.3}, honey);
    laidRope(stage, {{-2, sill - 0.08F, -0.28}, {2, sill - 0.08F, -0.28}}, 0.02F);
    drawers(stage, {0, 0, -0.35}, {3.6, 0.52, 0.55}, 7, 2, honey);
    for (const float x : {-0.8F, 0.0F, 0.8F})
        box(stage, {x, 0.57, -0.37}, {0.78, 0.11, 0.55}, navy, 0.05F);
    plumpCushion(stage, {-0.75, 0.78, -0.26}, 0.42F, cloth(0xb04038), {.roll = 0.2F, .pitch = -1.1F});
    plumpCushion(stage, {0.85, 0.78, -0.26}, 0.42F, navy.patterned(patterns::stripes), {.roll = -0.1F, .pitch = -1.1F});
    // This frame shrinks the model boat to about a quarter and lasts until the function ends, so
    // anything added after it would be shrunk as well.
    const auto model = stage.move({-0.75, sill + 0.05F, -0.2}, {}, 0.26F);
    fishingSmack(stage, paintedWood(0xa04030));
}

// Colours one point of a quilt with eight patches to a unit, each split by a diagonal into two
// triangles.
Vec3 patchwork(Vec3 at, Vec3 colour) {
    const float x = at.x * 8, z = at.z * 8, fromSeam = std::min(x - std::floor(x), z - std::floor(z));
    // The seed is made from the square and from which side of the diagonal the point is on. All
    // points of a triangle therefore draw the same numbers and come out in one colour, with
    // nothing stored between calls.
    Random random(seedAt({std::floor(x), std::floor(z), x - std::floor(x) > z - std::floor(z)}));
    // The seam comes first and is a darker shade of the cloth. About a third of the triangles keep
    // the cloth's own colour, and the rest take one of three others.
    return fromSeam < 0.07F       ? colour * 0.3F
           : random.chance(0.35F) ? colour
                                  : random.colour({0x304878, 0xd8c8a0, 0xc09040});
}

void berth(Stage& stage) {
    // Nearly a quarter turn, so the berth's length runs along the ship's side and its negative z
    // faces the cabin.
    const auto local = stage.move({-1.55, 0, 3.75}, {pi / 2 - 0.15F});
    drawers(stage, {}, {1.5, 0.7, 0.6}, 3, 2, navyPaint);
    box(stage, up * 0.76F, {1.44, 0.14, 0.58}, cloth(0xe0d4b8), 0.06F);
    plumpCushion(stage, {0.5, 0.92, 0}, 0.46F, cloth(0xe8dcc0), {.roll = 0.5F});
    drapedCloth(stage, {{-0.25, 0.86, 0.3}, {-0.25, 0.87, -0.2}, {-0.25, 0.78, -0.38}, {-0.25, 0.4, -0.4}}, {0.9, 0, 0},
                cloth(0x983838).patterned(patchwork));
    curtain(stage, {0.2, 2.85, -0.2}, 0.65F, 2, navy, 1);
    for (const float y : {1.45F, 2.0F})
        wallShelf(stage, {-0.1, y, 0.22}, 1.1F, 0.28F, stores);
}

void compassRose(Stage& stage, Vec3 centre, float radius) {
    hoop(stage, centre, radius * 0.7F, 0.002F, darkWood);
    // Long and short points alternate, and their colours with them, so the count must stay even
    // for the star to close properly.
    for (int i = 0; i < 8; ++i)
        leaf(stage, centre + up * 0.003F, around(i * pi / 4), up + around(i * pi / 4) * -0.12F,
             radius * (i % 2 ? 0.65F : 1), 0.12F, rgb(i % 2 ? 0xa83028 : 0x283050));
}

void chartTable(Stage& stage) {
    const auto local = stage.move({0.1, 0, 2.95}, {-0.3F});
    table(stage, {}, {1.6, 0.82, 1.1}, honey);
    // A second frame, raised by the height of the table, makes y 0 the table top for everything
    // that follows. Change both figures together.
    const auto top = stage.move(up * 0.82F);
    stage.shows("Map");
    stage.shows("Compass");
    sheet(stage, 24, 16, paper.coloured(rgb(0xb4c8b0)).patterned(chartedSeas), [](float u, float v) {
        // The chart is lifted by 0.012 and gently rippled, so that it does not sink into the wood.
        // Its edges lie at x 0.525 on both sides, and the rolls at 0.54 hide them.
        const Vec3 at{(u - 0.5F) * 1.05F, 0.012F + 0.008F * noise({u * 4, v * 4, 0}), (v - 0.55F) * 0.8F};
        return SheetPoint{at, Vec3{at.x, at.z, 0.4} * 1.3F};
    });
    for (const float x : {-0.54F, 0.54F})
        tube(stage, {{x, 0.035, -0.45}, {x, 0.035, 0.37}}, 0.028F, 0.028F, paper.withoutItems());
    compassRose(stage, {-0.3, 0.028, -0.24}, 0.11F);
    // Dividing by 11 puts the first and last of the twelve dots exactly on the ends of the plotted
    // course.
    for (int i = 0; i < 12; ++i)
        blob(stage,
             along({{-0.15, 0.022, -0.35}, {0.1, 0.022, -0.25}, {0.15, 0.022, -0.05}, {0.4, 0.022, 0.1}}, i / 11.0F),
             {0.012, 0.004, 0.012}, cloth(0xc02820), 0, 3);

    constexpr Vec3 compass{0, 0.02, 0.16};
    lathe(stage, compass, 0.15F, {{0.9, 0}, {0.6, 0.15}, {0.95, 0.45}, {1, 0.7}, {0.9, 0.7}}, brass.withoutItems());
    {
        // The card is tipped about 17 degrees, apart from the bowl, and the braces end the tilt
        // before the candlestick is set down.
        const auto card = stage.move(compass + up * 0.125F, {.pitch = -0.3F});
        blob(stage, {}, {0.125, 0.004, 0.125}, china.glowing(0.25F).withoutItems());
        hoop(stage, {}, 0.13F, 0.012F, brass);
        compassRose(stage, up * 0.012F, 0.115F);
    }
    candlestick(stage, {-0.66, 0, 0.3}, 0.3F, 0.2F);
    stage.nook(bookPile(stage, {0.62, 0, 0.4}, 2, 0.24F));
    bottle(stage, {-0.42, 0, 0.45}, 0.26F, 0.25F);
    bottle(stage, {0.33, 0, 0.46}, 0.12F);
    // Both legs start from the same point and end apart, which makes a pair of open dividers.
    for (const float spread : {-0.04F, 0.04F})
        tube(stage, {{0.2, 0.03, -0.12}, {0.36F + spread, 0.025, -0.26F + spread}}, 0.007F, 0.003F, brass);
}

void spokedWheel(Stage& stage, Vec3 centre, float radius) {
    cartwheel(stage, centre, radius, ribs.withoutItems());
    hoop(stage, centre + towardsEye * 0.03F, radius * 0.95F, 0.012F, brass, towardsEye);
    for (int i = 0; i < 8; ++i) {
        // Each handle is made pointing straight up from the rim, and the frame rolls it round by
        // 45 degrees at a time.
        const auto handle = stage.move(centre, {.roll = i * pi / 4});
        lathe(stage, up * radius, 0.14F, {{0.14, 0}, {0.1, 0.3}, {0.19, 0.7}, {0, 1}}, honey.withoutItems(), 8);
    }
}

void signalFlags(Stage& stage, const Path& line) {
    // The three designs are a quartered field, a diagonal split and a pale square within a border.
    // They expect coordinates from -0.5 to 0.5, which the sheet below supplies.
    constexpr Pattern designs[]{
        [](Vec3 at, Vec3 own) { return at.x * at.y > 0 ? own : rgb(0xe8dcc0); },
        [](Vec3 at, Vec3 own) { return at.x > at.y ? own : rgb(0xe8b838); },
        [](Vec3 at, Vec3 own) { return std::max(std::abs(at.x), std::abs(at.y)) > 0.25F ? own : rgb(0xe8dcc0); },
    };
    tube(stage, line, 0.005F, 0.005F, twine);
    // Three designs and two colours share no factor, so the flags run through six different
    // combinations before they repeat.
    for (int i = 0; i < 13; ++i)
        sheet(stage, 6, 3, cloth(i % 2 ? 0xc03830 : 0x3058a8).patterned(designs[i % 3]).withoutItems(),
              [&](float u, float v) {
                  // A flag fills 0.7 of its share of the line and leaves the rest as a gap. Both
                  // the drop and the flutter are multiplied by v, so the upper edge stays on the
                  // line.
                  return SheetPoint{along(line, (i + u * 0.7F) / 13) +
                                        Vec3{0, -0.15F * v, 0.02F * v * std::sin(u * 6 + i)},
                                    {u - 0.5F, v - 0.5F, 0}};
              });
}

/// A hammock slung under the beams, with a blanket trailing from it.
void hammock(Stage& stage, Vec3 from, Vec3 to) {
    const Path keel = slackLine(from, to, 0.42F);
    sheet(stage, 30, 24, cloth(0x385088).patterned(patterns::stripes).withoutItems(), [&](float u, float v) {
        // The sine gathers the cloth to a quarter of its width at both ends and leaves it full in
        // the middle, while the angle bends it into a trough about 0.11 deep.
        const float spread = std::sin(pi * (0.08F + u * 0.84F)), angle = (v - 0.5F) * 2.8F;
        const Vec3 across{0, 0.13F * (1 - std::cos(angle)) - 0.06F, 0.16F * std::sin(angle)};
        return SheetPoint{along(keel, 0.1F + u * 0.8F) + across * spread, {v * 2.2F, u, 0}};
    });
    // The cloth covers the line from 0.1 to 0.9, and the ropes reach in to 0.12 and 0.88, so no
    // gap opens between them.
    laidRope(stage, {from, along(keel, 0.12F)}, 0.016F);
    laidRope(stage, {to, along(keel, 0.88F)}, 0.016F);
    const Vec3 hem = along(keel, 0.62F) + Vec3{0, 0.07, -0.17};
    drapedCloth(stage, {hem + Vec3{0, 0, 0.1}, hem, hem + Vec3{0, -0.22, -0.02}}, {0.24, 0.05, 0},
                cloth(0xb04038).withoutItems());
}

/// Spare charts, stowed in two loops of rope.
void chartSling(Stage& stage, Vec3 centre) {
    for (int i = 0; i < 5; ++i) {
        // Steps of 1.26 radians are a fifth of a turn, which packs the five rolls in a ring. The
        // remainder staggers their ends.
        const Vec3 at = centre + Vec3{i % 3 * 0.04F, std::sin(i * 1.26F) * 0.05F, std::cos(i * 1.26F) * 0.05F};
        rolledChart(stage, at - Vec3{0.36, 0, 0.1}, at + Vec3{0.3, 0, 0.1}, 0.028F);
    }
    for (const float x : {-0.18F, 0.22F}) {
        // The loops shift by 0.3 in z for each unit of x, the same slant as the charts have, and
        // face along it. Their radius of 0.088 just clears the bundle's 0.078.
        const Vec3 loop = centre + Vec3{x, 0, x * 0.3F};
        hoop(stage, loop, 0.088F, 0.01F, hemp, {1, 0, 0.3});
        laidRope(stage, {loop, loop + up * 0.4F}, 0.011F);
    }
}

void gear(Stage& stage) {
    borderedRug(stage, {0, 0, 2.7}, 2.2F, 1.8F, -0.1F, rgb(0x2c4070), rgb(0x903830));
    {
        const auto side = stage.move({1.68, 0, 4.05}, {-0.85F});
        bookcase(stage, {}, {0.85, 2.3, 0.3}, 5, stores, ribs);
    }
    standingGlobe(stage, {1.15, 0, 3.85}, 0.3F);
    chartTub(stage, {1.32, 0, 2.9}, 0.48F);
    {
        const auto chest = stage.move({-1.2, 0, 2.65}, {0.6F});
        trunk(stage, {}, {0.62, 0.44, 0.4}, honey);
    }
    stage.nook(barrel(stage, {0.95, 0, 2.2}, 0.42F));
    lantern(stage, {-0.62, 0.02, 2.62}, 0.24F, 0, 0.12F);
    ropeCoil(stage, {0.45, 0.02, 2.55}, 0.12F);
    stage.nook(stool(stage, {-0.15, 0, 2.3}, 0.4F, honey));
    stage.nook(crate(stage, {0.2, 0, 3}, {0.5, 0.24, 0.36}, -0.2F));
    {
        const auto leaning = stage.move({-0.95, 0.42, 3.35}, {.yaw = 0.4F, .pitch = 0.2F});
        spokedWheel(stage, {}, 0.3F);
    }
    hangingNet(stage, {0.55, 3.18, 3.2}, {1.65, 2.95, 3.2}, 0.55F);
    hammock(stage, {-1.6, 3.2, 2.75}, {-0.1, 3.36, 2.75});
    chartSling(stage, {0.55, 3.03, 2.7});
    stage.fillLight({-0.3, 2.6, 2.1}, candlelight * 0.16F);
    signalFlags(stage, slackLine({-1.6, 3.02, 3.9}, {1.6, 3.02, 3.9}, 0.06F));
    for (const Vec3 hook : {Vec3{0.3, 3.18, 3.2}, Vec3{-1.1, 3.05, 3.9}})
        stage.nook(hook, Rest::Hanging);
}

void sea(Stage& stage) {
    constexpr float level = -1.5F;
    // The water begins behind the stern, so none of it lies inside the cabin, although its level
    // is below the deck.
    lake(stage, level, stern + 0.6F, 600, water.coloured(rgb(0x184878)));
    Random random(2);
    // Glints of moonlight are laid only when the mood is a night one.
    for (int i = 0; i < 260 && stage.mood.night > 0; ++i) {
        // The path of light widens from 14 to 84 picture units as it comes nearer. Squaring `down`
        // crowds the glints towards the horizon, and the second random factor on the spread
        // gathers them under the moon.
        const float down = random(), spread = random(-1, 1) * (14 + down * 70);
        // The lowest y, 570, stays under the horizon at 560, as it must for a line of sight to
        // meet the water.
        const Vec3 at = stage.camera.onLevel(stage.air.moon.x + spread * random(), 570 + down * down * 220, level);
        // Multiplying the size by the distance keeps the glints about equally large in the
        // picture.
        blob(stage, at, Vec3{random(0.003F, 0.011F), 0.0007, 0.002} * at.z, glow(0xd8e8ff, 2), 0, 3);
    }
    // Twelve overlapping rocks form a far coast to the left, tending lower towards the right. The
    // light below stands a little in front of them.
    for (int i = 0; i < 12; ++i)
        boulder(stage, {i * 3.4F - 66, level, 150}, 1.5F + (12 - i) * 0.4F + i % 3 * 0.8F,
                granite.coloured(rgb(0x283048)));
    stage.sprite({Sprite::Kind::Spark, {-45, 5, 140}, {4, 2.8, 1.2}, 0.8F, 1});
}

void build(Stage& stage) {
    setLight(stage);
    {
        // The offset and the lean apply to all that is made within the braces. The lanterns and
        // the sea come after them, so a new angle moves the beams but not the lanterns, whose
        // places must then be matched by hand.
        const auto ship = stage.move({0.3, 0, 0}, heel);
        hull(stage);
        sternWindows(stage);
        berth(stage);
        chartTable(stage);
        gear(stage);
    }
    lantern(stage, {-0.62, 2.05, 3.25}, 0.34F, 0.85F, 0.75F);
    lantern(stage, {1.2, 2.1, 3.75}, 0.24F, 0.75F, 0.3F);
    stage.fillLight({0.2, 0.5, 2.2}, candlelight * 0.1F);
    stage.fillLight({0.1, 1.5, 2.8}, candlelight * 0.24F);
    sea(stage);
    // These areas are given in picture coordinates, so they do not follow the camera or the
    // furniture when either is moved.
    stage.keepClear({290, 670, 470, 840});
    stage.keepClear({590, 960, 750, 1090});
    stage.keepClear({0, 0, 480, 290});
    stage.keepClear({520, 410, 640, 530});
}

// The night value that the glints in sea depend on is not set here; it comes from the moonlight
// mood this one starts from.
Mood brightMoon() {
    Mood mood = moods::moonlight();
    mood.zenith = {0.006, 0.025, 0.13};
    mood.horizon = {0.04, 0.13, 0.36};
    mood.sunlitFog = {0.1, 0.22, 0.45};
    mood.driftAmount = 0;
    mood.brightness = 0.88F;
    return mood;
}

} // namespace

Place describeShipCabin() {
    using namespace themes;
    // Place holds the function itself, and the cabin takes shape when build is called with a
    // stage.
    return {.build = build,
            .mood = brightMoon(),
            .story =
                "All night the timbers creak, and the moon follows behind the ship. The captain taps his compass "
                "and frowns, for it has given up pointing north. It is pointing after the wind, so that is the way "
                "you sail.",
            .themes = {Travel, Treasure, Sea},
            .favourites = {"Parrot", "Telescope", "Tankard", "Dagger", "Accordion", "Money Bag", "Hook"},
            .unwanted = {"Whale",      "Dolphin",       "Shark",   "Seal",       "Jellyfish", "Camel",
                         "Aeroplane",  "Tent",          "Canoe",   "Bicycle",    "Scooter",   "Rocket",
                         "Flamingo",   "Elephant",      "Guitar",  "Otter",      "Peacock",   "Torch",
                         "Frying Pan", "Bow and Arrow", "Penguin", "Stone Head", "Giraffe"},
            .focus = {600, 800, 0}};
}

} // namespace art::scenes
