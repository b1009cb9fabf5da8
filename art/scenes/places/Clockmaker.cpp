/*
 * Models a clockmaker's shop and returns it as a Place with a mood, a story and item lists. Small
 * builders for a hood, a pendulum and a finial are combined at many sizes into the wall, longcase
 * and counter clocks. Lights and camera are set first, then come the room, the great clock, the
 * counter and the workbench, which stands nearest the eye. A frame from stage.move lasts as long
 * as the local that holds it, so whatever is placed later in the same scope is moved with it.
 */
#include "art/scenes/kit/Clockwork.hpp"
#include "art/scenes/kit/Kit.hpp"

namespace art::scenes {
namespace {

constexpr float backWall = 4.7F;
// The great clock's own frame starts here, 0.5 in front of the back wall, which leaves depth for
// the wheels behind the dial.
constexpr Vec3 greatDial{0.05, 2.72, 4.2};
constexpr Material teal = paintedWood(0x1f5c64), walnut = paintedWood(0x74402a);
constexpr Material gilt = brass.coloured(rgb(0xb08438)).withoutItems();
constexpr Stock oddments{.books = 0.9F, .bottles = 0.5F, .crockery = 0.05F, .gaps = 1};

void setLight(Stage& stage) {
    stage.camera = {.height = 2, .horizon = 680, .focal = 1300};
    // The sun, moon and fog are not named, so they take the defaults of air.
    stage.air = {.roomDepth = 5.5F, .bounceReach = 0.6F, .playDepth = 5, .brightness = 1.04F, .crookedness = 0.015F};
    stage.fillLight({0.2, 2.4, 2.4}, rgb(0xffc890) * 0.08F);
    stage.fillLight({-1, 3.3, 2.6}, rgb(0x50c0d8) * 0.4F);
    stage.fillLight({0.9, 1.1, 2.9}, rgb(0x50c0d8) * 0.12F);
}

// The rod is 0.11 of the bob's size and the bob is flattened to 0.3 of its width in depth, so one
// number scales both.
void pendulum(Stage& stage, Vec3 pivot, float length, float bob) {
    tube(stage, {pivot, pivot - up * length}, bob * 0.11F, bob * 0.11F, gilt);
    blob(stage, pivot - up * length, {bob, bob, bob * 0.3F}, gilt, 0, 12);
}

// The profile pairs a radius with a height from 0 to 1, and ends at radius 0 to close the tip.
void finial(Stage& stage, Vec3 base, float height) {
    lathe(stage, base, height, {{0.25, 0}, {0.1, 0.2}, {0.26, 0.45}, {0.06, 0.7}, {0, 1}}, gilt, 10);
}

/// A case with a pediment around a dial of the given radius.
void clockHood(Stage& stage, Vec3 centre, float radius, const Material& wood) {
    // The frame is scaled by the radius, so the numbers below are in dial radii. The sill's
    // underside is at -1.51 and the top finial's tip at 2.85; at a radius of 0.1 the hood
    // therefore reaches 0.151 below centre and 0.285 above.
    const auto local = stage.move(centre, {}, radius);
    box(stage, {}, {2.6, 2.6, 1}, wood.withoutItems(), 0.1F);
    slab(stage, up * 1.3F, {{-1.5, 0}, {1.5, 0}, {1.5, 0.2}, {0, 0.9}, {-1.5, 0.2}}, 1.25F, wood.withoutItems());
    box(stage, -up * 1.4F, {3, 0.22, 1.3}, wood, 0.06F);
    for (const float side : {-1, 1}) {
        tube(stage, {{side * 1.27F, -1.3, -0.55}, {side * 1.27F, 1.3, -0.55}}, 0.09F, 0.08F, gilt);
        finial(stage, {side * 1.3F, 1.5, -0.4}, 0.6F);
    }
    finial(stage, {0, 2.15, -0.4}, 0.7F);
    clockDial(stage, towardsEye * 0.54F, 0.98F);
}

void wallClock(Stage& stage, Vec3 centre, float radius, const Material& wood) {
    clockHood(stage, centre, radius, wood);
    // The pivot is one radius below the centre, hidden by the hood, which reaches 1.51 radii down.
    // The bob hangs 3.3 radii below the centre, or 0.33 for a radius of 0.1.
    pendulum(stage, centre - up * radius, radius * 2.3F, radius * 0.42F);
}

void roundClock(Stage& stage, Vec3 centre, float radius, const Material& wood) {
    hoop(stage, centre, radius * 1.2F, radius * 0.2F, wood.withoutItems(), towardsEye);
    clockDial(stage, centre, radius);
}

// The trunk is left open between two posts, with a dark board behind, so that the weights and
// pendulum show. The hood at 2.1 reaches down to about 1.81 and so overlaps the posts, which end
// at 1.875.
void longcaseClock(Stage& stage, Vec3 base, float yaw) {
    const auto local = stage.move(base, {yaw});
    box(stage, up * 0.3F, {0.52, 0.6, 0.3}, walnut);
    box(stage, up * 0.62F, {0.57, 0.05, 0.34}, walnut);
    box(stage, {0, 1.25, 0.1}, {0.4, 1.25, 0.04}, darkWood.withoutItems());
    for (const float side : {-1, 1}) {
        box(stage, {side * 0.18F, 1.25, 0}, {0.06, 1.25, 0.24}, walnut);
        // The weights hang unevenly, and each chain ends on its weight's top. On the left that is
        // 1.5 - 0.08 = 1.42, which equals the cylinder's base of 1.2 plus its height of 0.22; on
        // the right both come to 1.58. Change the two lines together.
        chain(stage, {side * 0.08F, 1.85, -0.04}, {side * 0.08F, 1.5F + side * 0.08F, -0.04}, 0.025F);
        cylinder(stage, {side * 0.08F, 1.28F + side * 0.08F, -0.04}, 0.03F, 0.22F, gilt);
    }
    pendulum(stage, up * 1.85F, 0.95F, 0.1F);
    clockHood(stage, up * 2.1F, 0.19F, walnut);
}

void cuckooClock(Stage& stage, Vec3 centre) {
    const auto local = stage.move(centre);
    slab(stage, {}, {{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.18}, {0, 0.38}, {-0.2, 0.18}}, 0.2F, oak.withoutItems());
    {
        // The roof has a scaled frame of its own, and the block ends it before the dial is placed
        // at full scale.
        const auto small = stage.move({0, 0.42, -0.15}, {}, 0.25F);
        roof(stage, {}, 1.2F, 1.15F, 1.1F, walnut);
    }
    clockDial(stage, {0, -0.03, -0.11}, 0.125F);
    box(stage, {0, 0.2, -0.1}, {0.09, 0.11, 0.02}, iron);
    note(stage, {0.01, 0.22, -0.14}, 0.07F, 0.08F, {.roll = 0.3F});
    for (int i = 0; i < 14; ++i) {
        // The wreath is a ring of 0.17 around the dial's centre at y -0.03. Crossing the outward
        // direction with the line to the eye gives the direction along the ring, so the leaves
        // follow one another round it.
        const Vec3 out{std::cos(i * pi / 7), std::sin(i * pi / 7), 0}, at = Vec3{0, -0.03, -0.125} + out * 0.17F;
        leaf(stage, at, cross(out, towardsEye), towardsEye, 0.08F, 0.3F, rgb(0x487038));
        // Odd leaves carry a bloom, and the remainder by 4 alternates the two colours: 1, 5, 9 and
        // 13 take the first, 3, 7 and 11 the second.
        if (i % 2)
            bloom(stage, at + towardsEye * 0.015F, towardsEye, 0.028F, rgb(i % 4 == 1 ? 0xd84038 : 0xf0e0c0));
    }
    for (int i = -5; i <= 5; ++i)
        leaf(stage, {i * 0.035F, -0.17, -0.12}, {i * 0.25F, -1, 0}, towardsEye, 0.12F, 0.3F, rgb(0x687c38));
    for (const float side : {-1, 1}) {
        // One weight hangs at -0.63 and the other at -0.47, as in a clock that has partly run
        // down.
        const Vec3 weight{side * 0.08F, side * 0.08F - 0.55F, -0.04};
        chain(stage, {weight.x, -0.2, weight.z}, weight, 0.025F);
        blob(stage, weight, {0.028, 0.08, 0.028}, gilt, 0.2F);
    }
}

void panelling(Stage& stage, float width) {
    // The board count is cut to a whole number: 2.7 gives 15 and 1.6 gives 9. A width under 0.17
    // would give none.
    planks(stage, up * 2.3F, {width, 4.6, 0.06}, 0, int(width / 0.17F), teal);
    for (const float y : {1.05F, 3.85F})
        box(stage, {0, y, -0.04}, {width, 0.07, 0.08}, walnut);
    for (const float side : {-0.5F, 0.5F})
        beam(stage, {side * width, 0, -0.06}, {side * width, 4.6, -0.06}, 0.12F, walnut);
}

void room(Stage& stage) {
    planks(stage, {0, -0.03, 3.2}, {5, 0.06, 3.4}, 0, 28, darkWood);
    box(stage, {0, 4.6, 2}, {7, 0.1, 7}, darkWood);
    roundRug(stage, {0, 0, 3.3}, 0.85F, rgb(0x80342e));
    {
        const auto back = stage.move({0, 0, backWall});
        panelling(stage, 2.7F);
    }
    for (const float side : {-1, 1}) {
        box(stage, {side * 2.5F, 2.3, 1}, {0.1, 4.6, 5}, teal);
        // The wings close the corners of the back wall. Half of their 1.6 width turned by 0.9
        // covers about 0.50 across and 0.63 in depth, so the inner edge comes to x 1.35, the end
        // of the 2.7 wide back panel, and to z 4.7. A new angle or width needs a new position too.
        const auto wing = stage.move({side * 1.85F, 0, backWall - 0.62F}, {-side * 0.9F});
        panelling(stage, 1.6F);
        wallShelf(stage, {-side * 0.3F, 0.62, -0.15}, 0.8F, 0.26F, oddments);
        // Taking the sign from -side keeps the round clock on the end of the wing nearer the
        // middle of the room.
        const float inner = -side * 0.36F;
        roundClock(stage, {inner, side < 0 ? 3.42 : 3.58, -0.08}, 0.15F, side < 0 ? walnut : paintedWood(0x9c3428));
        if (side < 0) {
            wallShelf(stage, {0.2, 2.85, -0.15}, 1.1F, 0.24F, oddments);
        } else {
            for (const float y : {1.15F, 1.62F})
                wallShelf(stage, {-0.15, y, -0.15}, 1.2F, 0.26F, oddments);
        }
    }
    stage.lamp({-1.15, 1.3, 3.1}, candlelight * 0.12F, 0.15F, 0);
    longcaseClock(stage, {-1.38, 0, 3.7}, 0.45F);
    // This frame stays open until the function ends, so the cuckoo clock comes last; anything
    // added after it would be turned and enlarged as well.
    const auto turned = stage.move({1.48, 2.7, 4}, {-0.5F}, 1.15F);
    cuckooClock(stage, {});
}

/// The middle of the great dial: a gilt sun and stars on deep enamel.
void enamelSky(Stage& stage) {
    // Rays alternate between full length and 0.65 of it. The count should be even, as 20 and 8
    // are, or two long rays would meet where the circle closes.
    const auto star = [&](Vec3 centre, float reach, int rays) {
        for (int i = 0; i < rays; ++i) {
            const auto ray = stage.move(centre, {.roll = 2 * pi * i / rays}, reach * (i % 2 ? 0.65F : 1));
            slab(stage, {}, {{-0.16, 0}, {0.16, 0}, {0, 1}}, 0.02F, gilt.glowing(0.6F));
        }
    };
    blob(stage, towardsEye * 0.02F, {0.4, 0.4, 0.006}, china.coloured(rgb(0x145868)).glowing(0.2F).withoutItems(), 0,
         16);
    hoop(stage, towardsEye * 0.03F, 0.4F, 0.014F, gilt, towardsEye);
    star(towardsEye * 0.035F, 0.25F, 20);
    // Small stars alternate between two rings. The inner ones reach in to 0.29 - 0.022 = 0.268,
    // clear of the sun's 0.25, and the outer ones out to 0.378, inside the enamel's 0.4. The -0.11
    // is scaled too, and puts them 0.03 to 0.04 in front.
    for (int i = 0; i < 18; ++i)
        star(Vec3{std::cos(i * pi / 9), std::sin(i * pi / 9), -0.11} * (i % 2 ? 0.29F : 0.34F), i % 2 ? 0.022F : 0.038F,
             8);
}

void greatClock(Stage& stage) {
    const auto local = stage.move(greatDial);
    // Each wheel is a position and a radius.
    constexpr Vec3 wheels[] = {{-0.72, 0.72, 0.46}, {0.02, 1.12, 0.4},  {0.76, 0.74, 0.44},   {0.95, 0.05, 0.27},
                               {0.78, -0.58, 0.39}, {0.3, -0.95, 0.24}, {-0.62, -0.72, 0.42}, {-0.96, -0.02, 0.33},
                               {-0.62, 1.4, 0.25},  {0.7, 1.42, 0.27},  {-1.12, 1.3, 0.28},   {1.15, 1.25, 0.2}};
    int count = 0;
    for (const Vec3 wheel : wheels) {
        // Here wheel.z is the radius and not a depth. Depth alternates between 0.14 and 0.2 by
        // place in the table, so wheels that follow each other there stand in different planes.
        const Vec3 centre{wheel.x, wheel.y, 0.14F + count % 2 * 0.06F};
        // The count goes up inside this call, after the depth has used it, and makes wheels 3, 6,
        // 9 and 12 copper. Reordering the table changes both depth and metal.
        gearWheel(stage, centre, wheel.z, 0.085F, ++count % 3 ? gilt : copper);
        tube(stage, {centre, centre - towardsEye * 0.4F}, 0.025F, 0.025F, iron);
    }
    clockDial(stage, {}, 0.7F, Material{Surface::Plaster, rgb(0xffb858)}.glowing(0.62F));
    hoop(stage, {}, 0.8F, 0.035F, teal, towardsEye);
    for (int i = 0; i < 48; ++i)
        blob(stage, Vec3{std::cos(i * pi / 24), std::sin(i * pi / 24), -0.04} * 0.8F, 0.02F, gilt, 0, 4);
    enamelSky(stage);
    pendulum(stage, {-0.08, -0.5, 0.05}, 0.78F, 0.17F);
    for (const Vec3 at : {Vec3{-0.6, 0.9, -0.45}, Vec3{0.75, 0.75, -0.45}, Vec3{0, -0.85, -0.5}})
        stage.lamp(at, candlelight * 0.1F, 0.15F, 0);
    stage.keepClear({200, 0, 1000, 560});
    stage.keepClear({380, 220, 850, 700});
    stage.keepClear({30, 550, 210, 720});
}

void counter(Stage& stage) {
    drawers(stage, {0.1, 0, 4.3}, {2.3, 1, 0.6}, 9, 4, paintedWood(0x9c6438));
    // Hoods stand on the counter's top at 1 by their sill, 1.51 radii under the centre: 1.16 -
    // 1.51 * 0.105 is just over 1. A new radius needs a new height.
    clockHood(stage, {-0.8, 1.16, 4.2}, 0.105F, paintedWood(0x9c3428));
    clockHood(stage, {0.62, 1.14, 4.2}, 0.09F, darkWood);
    candlestick(stage, {-0.5, 1, 4.12}, 0.26F, 0.1F);
    // The pile returns the spot on its top, which goes straight to the nook.
    stage.nook(bookPile(stage, {0.98, 1, 4.15}, 3, 0.25F));
    stage.nook({0.3, 1, 4.08});
    stage.nook({-0.28, 1, 4.06});
    wallClock(stage, {-1.02, 1.78, 4.52}, 0.085F, paleWood);
    roundClock(stage, {-0.5, 1.42, 4.62}, 0.11F, darkWood);
    roundClock(stage, {0.42, 1.42, 4.62}, 0.085F, walnut);
    wallClock(stage, {1, 1.52, 4.52}, 0.1F, walnut);
    lantern(stage, {-1.2, 3.22, 3}, 0.22F, 1.2F, 0.25F);
    lantern(stage, {1.3, 3.3, 3}, 0.2F, 1.2F, 0.25F);
    stage.nook(stool(stage, {0.95, 0, 3.3}, 0.6F, walnut));
    trunk(stage, {-0.62, 0, 3.6}, {0.6, 0.42, 0.36}, teal);
    const auto leaning = stage.move({0.3, 0.3, 3.8}, {.pitch = 0.3F});
    gearWheel(stage, {}, 0.32F, 0.08F, copper);
}

void oilLamp(Stage& stage, Vec3 base) {
    const auto local = stage.move(base);
    lathe(stage, {}, 1, {{0.08, 0}, {0.06, 0.02}, {0.015, 0.05}, {0.02, 0.12}, {0.06, 0.17}, {0.02, 0.22}, {0.02, 0.3}},
          gilt);
    // The shade starts at 0.29, a little under the stem's top at 0.3, and the glowing chimney at
    // 0.41 pokes out of its narrow upper end at 0.415.
    lathe(stage, up * 0.29F, 1, {{0.14, 0}, {0.125, 0.06}, {0.06, 0.115}, {0.03, 0.125}}, glow(0x18906c, 1.2F), 24);
    hoop(stage, up * 0.29F, 0.14F, 0.006F, gilt);
    cylinder(stage, up * 0.41F, 0.024F, 0.06F, glow(0xffc070, 2));
    stage.lamp({0.08, 0.3, -0.08}, candlelight * 0.1F, 0.06F);
    stage.lamp({0.45, 0.42, -0.2}, candlelight * 0.2F, 0.1F, 0);
}

/// A clock's works, out of their case.
void movement(Stage& stage, Vec3 base) {
    const auto local = stage.move(base, {-0.3F});
    box(stage, up * 0.015F, {0.32, 0.03, 0.15}, walnut.withoutItems());
    for (const float side : {-1, 1})
        tube(stage, {{side * 0.13F, 0.03, 0.02}, {side * 0.11F, 0.2, 0.02}, {0, 0.34, 0.02}}, 0.009F, 0.007F, gilt);
    gearWheel(stage, {-0.03, 0.12, 0}, 0.085F, 0.02F, gilt);
    gearWheel(stage, {0.08, 0.16, -0.02}, 0.05F, 0.02F, copper);
    clockDial(stage, {0, 0.26, -0.03}, 0.06F);
    finial(stage, {0, 0.33, 0.02}, 0.06F);
}

void workbench(Stage& stage) {
    const auto local = stage.move({0, 0, 2.08}, {-0.1F});
    table(stage, {}, {2.3, 0.85, 0.85}, paintedWood(0x6c4c30));
    // Set 0.005 above the table's 0.85, so the 0.008 thick mat, centred on this level, has its
    // underside at 0.851 and does not sink into the wood.
    const auto top = stage.move(up * 0.855F);
    box(stage, {0.02, 0, -0.1}, {0.72, 0.008, 0.44}, cloth(0x1c5c58));
    oilLamp(stage, {-0.62, 0, 0.18});
    movement(stage, {0.42, 0, 0.25});
    note(stage, {-0.42, 0.008, -0.06}, 0.22F, 0.28F, {.yaw = 0.3F, .pitch = pi / 2});
    candle(stage, bookPile(stage, {0.82, 0, 0.22}, 2, 0.22F), 0.09F, 0.08F);
    bottle(stage, {-0.36, 0, 0.32}, 0.15F);
    bottle(stage, {-0.28, 0, 0.36}, 0.1F);
    cylinder(stage, {-0.86, 0, 0.25}, 0.045F, 0.1F, copper.withoutItems());
    for (int i = 0; i < 6; ++i)
        tube(stage, {{-0.86, 0.03, 0.25}, Vec3{-0.86, 0.17F + i * 0.01F, 0.25} + around(i) * 0.05F}, 0.004F, 0.007F,
             i % 2 ? walnut : gilt);
    for (int i = 0; i < 16; ++i) {
        // Seeding by index gives each loose wheel its own draw, so adding one at the end leaves
        // the others where they are.
        Random random(i + 7);
        // Each wheel lies 0.0005 higher than the last, so overlapping ones do not share a plane.
        // The zero in the spread leaves that height alone.
        const auto flat =
            stage.move(Vec3{0.1, 0.012F + i * 0.0005F, -0.05} + random.within({0.55, 0, 0.3}), {.pitch = pi / 2});
        gearWheel(stage, {}, random(0.02F, 0.055F), 0.018F, i % 3 ? gilt : copper);
    }
    for (const Vec3 at : {Vec3{0.02, 0.02, -0.14}, Vec3{0.6, 0.02, -0.2}}) {
        // The watch's x also sets its turn and size: 0.02 gives a dial of about 0.074, and 0.6 one
        // of 0.051.
        const auto flat = stage.move(at, {.yaw = at.x, .pitch = 1.35F});
        clockDial(stage, {}, 0.075F - at.x * 0.04F);
        chain(stage, up * 0.08F, {0.14, 0.14, 0.03}, 0.014F);
    }
    for (int i = 0; i < 8; ++i) {
        // Four tins to a row, in two rows.
        const Vec3 tin{i % 4 * 0.075F - 0.8F, 0, i / 4 * 0.075F - 0.16F};
        bowl(stage, tin, 0.035F, iron);
        heap(stage, tin + up * 0.012F, 0.02F, 0.006F, i % 3 ? gilt : china.coloured(rgb(0xc02040)));
    }
    Path spring;
    // The radius grows from 0.008 to 0.07 while the angle runs through 24.8 radians, nearly four
    // turns of a flat coil.
    for (int i = 0; i < 32; ++i)
        spring.push_back(Vec3{-0.1, 0.012, 0.22} + around(i * 0.8F) * (0.008F + i * 0.002F));
    tube(stage, spring, 0.003F, 0.003F, gilt);
}

void build(Stage& stage) {
    setLight(stage);
    room(stage);
    greatClock(stage);
    counter(stage);
    workbench(stage);
    for (const char* name :
         {"Cog", "Mantel Clock", "Alarm Clock", "Stopwatch", "Wristwatch", "Compass", "Pencil", "Paintbrush"})
        stage.shows(name);
}

// Only the room light, shadow tint and brightness differ from the moonlight preset.
Mood lamplight() {
    Mood mood = moods::moonlight();
    mood.roomLight = {0.07, 0.15, 0.19};
    mood.shadowTint = {0.012, 0.05, 0.075};
    mood.brightness = 0.95F;
    return mood;
}

} // namespace

Place describeClockmaker() {
    using namespace themes;
    return {.build = build,
            .mood = lamplight(),
            .story =
                "Not a tick, not a tock. Every clock in the shop stopped at the moment that the wind came. But the "
                "cuckoo's door is ajar, and in it is a note in Aunt Bryony's hand, which says only: the orchard.",
            .themes = {Workshop, Toys, Music, Study},
            .favourites = {"Screwdriver", "Toy Train", "Magnifying Glass", "Glasses", "Hourglass", "Bell", "Key"},
            .unwanted = {"Crocodile", "Scooter", "Whale", "Rhino", "Football", "Rugby Ball", "Hippo", "Axe"},
            .focus = {615, 520, 0}};
}

} // namespace art::scenes
