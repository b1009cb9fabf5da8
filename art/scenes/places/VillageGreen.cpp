/*
 * Builds an evening fair as a 3D scene and offers it as a Place whose build member points to the
 * local build function. Control starts there: the light and camera come first, because several
 * later helpers work out points from stage.camera, then the land, the large pieces and the small
 * props. The drawing helpers share one Stage. Those that model a thing around its own origin call
 * stage.move and keep the result in a local variable, so the moved frame lasts for that variable's
 * scope. Ivy, meadow and litter come last, as they are given areas instead of positions.
 */
#include "art/scenes/kit/Kit.hpp"
#include "art/scenes/kit/Kites.hpp"

namespace art::scenes {
namespace {

constexpr Material gilt = Material{Surface::Metal, rgb(0xe0a840)}.glowing(0.15F).withoutItems();
constexpr Material bulb = glow(0xffc870, 9);
// Indexed by remainders: kites and maypole use i % 6, the carousel i % 3 * 2 (0, 2 or 4) and the
// canopy i % 2 * 3 (0 or 3). A shorter list would put the first two out of range.
constexpr std::array<unsigned, 6> fairColours{0xe03838, 0xf8c038, 0x3898d0, 0xf8ecd8, 0x48b060, 0xe868a8};

constexpr Material enamel(unsigned hex) {
    return Material{Surface::Glaze, rgb(hex)}.varied(0.05F).withoutItems();
}

// Beyond depth 13 the land climbs 0.05 per unit, so at z = 19 it has risen 0.3, the foot height
// given to the house there. The houses carry their heights as plain numbers, so a new slope needs
// new ones.
float ground(float x, float z) {
    return 0.08F * (fractal({x, 0, z}) - 0.5F) + 0.05F * std::max(0.0F, z - 13);
}

void setLight(Stage& stage) {
    stage.camera = {.height = 3.1F, .horizon = 770};
    // The dapple adds a noise term and a depth term to a base of 0.1, which makes 0.6 where both
    // ramps stand at 1. The depth term looks at z alone, between 7 and 13.
    stage.air = {
        .sunDirection{-0.75, 0.7, -0.42},
        .dapple = [](Vec3 at) { return 0.1F + 0.3F * ramp(0.4F, 0.6F, noise(at * 0.7F)) + 0.2F * ramp(7, 13, at.z); },
        .ambient = 1,
        .fogStart = 11,
        .fogRate = 0.02F,
        .moon{640, 150, 42},
        .playDepth = 11.5F};
    stage.fillLight({0, 2.6, 4.5}, rgb(0xffc8a0) * 1.4F, 0.7F);
}

/// A galloper that faces +x, about a metre long.
void horse(Stage& stage, Vec3 centre, float yaw, unsigned coat, unsigned saddle) {
    // From tail tip to nose the parts below span about 1.03 units, which the scale of 0.95 brings
    // to just under a metre.
    const auto local = stage.move(centre, {yaw, 0.12F}, 0.95F);
    const Material hide = enamel(coat);
    blob(stage, {}, {0.3, 0.13, 0.12}, hide);
    blob(stage, {-0.18, 0.01, 0}, 0.14F, hide);
    tube(stage, {{0.17, 0, 0}, {0.28, 0.17, 0}, {0.33, 0.33, 0}}, 0.125F, 0.06F, hide);
    blob(stage, {0.35, 0.33, 0}, 0.072F, hide);
    tube(stage, {{0.35, 0.34, 0}, {0.49, 0.22, 0}}, 0.066F, 0.04F, hide);
    blob(stage, {0.49, 0.22, 0}, 0.042F, hide);
    // Adding z to some x and y values, besides using it as the sideways offset, puts the left and
    // right legs out of step: the front hooves end at heights -0.34 and -0.22, the hind ones at x
    // = -0.51 and -0.39.
    for (const float z : {-0.06F, 0.06F}) {
        tube(stage, {{0.19, -0.04, z}, {0.39, -0.08F + z, z}, {0.38, -0.28F + z, z}}, 0.05F, 0.022F, hide);
        tube(stage, {{-0.2, -0.03, z}, {-0.26, -0.2, z}, {-0.38F + z, -0.25, z}, {-0.45F + z, -0.38, z}}, 0.07F, 0.022F,
             hide);
        tube(stage, {{0.33, 0.37, z / 2}, {0.32, 0.47, z / 2}}, 0.022F, 0.003F, hide);
        blob(stage, {0.39, 0.34, z}, 0.013F, enamel(0x201818), 0, 3);
    }
    tube(stage, {{0.3, 0.4, 0}, {0.21, 0.27, 0}, {0.12, 0.12, 0}}, 0.04F, 0.04F, gilt);
    tube(stage, {{-0.29, 0.07, 0}, {-0.43, 0.09, 0}, {-0.5, -0.14, 0}}, 0.05F, 0.015F, gilt);
    blob(stage, {-0.02, 0.04, 0}, {0.13, 0.12, 0.135}, enamel(saddle));
    hoop(stage, {0.25, 0.12, 0}, 0.1F, 0.018F, enamel(saddle), {0.6, 1, 0});
}

void canopy(Stage& stage, Vec3 eaves, float reach) {
    constexpr int gores = 20;
    const auto local = stage.move(eaves);
    // A point on the roof, with gore as a fractional index round the circle and v running from
    // eaves to peak. With reach 2.1, v = 0 gives radius 2.1 at height 0.2, v = 0.5 gives 1.05 at
    // 0.65, and v = 1 closes to the axis at 1.55. The cubic term makes the slope steeper near the
    // top.
    const auto cone = [&](float gore, float v) {
        return around(gore * 2 * pi / gores) * (reach * (1 - v)) + up * (0.2F + 0.75F * v + 0.6F * v * v * v);
    };
    // The cloth sags by a sine that is zero at u = 0 and u = 1, so neighbouring gores share an
    // edge without a gap. The factor 1 - v takes the sag away towards the peak.
    for (int i = 0; i < gores; ++i) {
        sheet(stage, 4, 10, cloth(i % 2 ? 0xf8e8c8 : 0xd82c30).varied(0.04F).glowing(0.14F).withoutItems(),
              [&](float u, float v) { return cone(i + u, v) - up * (0.05F * std::sin(pi * u) * (1 - v)); });
        // The test on i % 2 sits in the loop condition, so even seams get no bulbs at all. Odd
        // seams get nine, from v = 0.08 to 0.88.
        for (float v = 0.08F; v < 0.95F && i % 2; v += 0.1F)
            blob(stage, cone(i, v) + up * 0.02F, 0.02F, bulb, 0, 3);
        // Here half is half the arc that one gore takes up on the rim, about 0.33 for reach 2.1.
        // Flat panels touching that circle need a width of 0.665 to meet, and half * 2.04 gives
        // 0.673, so the corners close.
        const float bearing = (i + 0.5F) * 2 * pi / gores, half = reach * pi / gores;
        const auto panel = stage.move(around(bearing) * reach, {bearing + pi / 2});
        box(stage, up * 0.08F, {half * 2.04F, 0.32, 0.04}, enamel(0x207888));
        blob(stage, {0, 0.1, -0.02}, {half * 0.55F, 0.09, 0.03}, gilt);
        blob(stage, {0, 0.1, -0.04}, {half * 0.36F, 0.055, 0.025}, enamel(fairColours[i % 2 * 3]));
        blob(stage, {0, -0.08, 0.01}, {half, 0.16, 0.012},
             cloth(i % 2 ? 0xd82c30 : 0xf8e8c8).glowing(0.4F).withoutItems());
        blob(stage, {half, 0.31, 0}, {0.04, 0.08, 0.04}, gilt);
        // The spacing is a third of the panel's width. There is no light at +half, because the
        // neighbouring panel puts one on that shared edge.
        for (const float x : {-half, -half / 3, half / 3})
            stage.sprite({Sprite::Kind::Spark, {x, -0.06, -0.09}, {4, 2.6, 1}, 0.042F, 1});
    }
    hoop(stage, up * 0.24F, reach + 0.02F, 0.025F, gilt);
    lathe(stage, up * 1.45F, 1, {{0.12, 0}, {0.05, 0.12}, {0.11, 0.22}, {0.02, 0.34}, {0.012, 0.8}}, gilt);
    streamer(stage, {up * 2.15F, {0.25, 2.2, 0}, {0.5, 2.1, 0}, {0.75, 2.16, 0}}, 0.15F, rgb(0xf8c038));
}

void carousel(Stage& stage) {
    const auto local = stage.move({0.95, 0, 9.6});
    cylinder(stage, {}, 2.2F, 0.14F, paleWood, 48);
    // The layers are stacked by number: the lower step ends at 0.14, this one at 0.32, and the
    // floorboards lie at 0.33, just clear of its top face. Changing one height means changing
    // those above it.
    cylinder(stage, up * 0.14F, 1.95F, 0.18F, paintedWood(0xb83830), 48);
    for (int i = 0; i < 40; ++i)
        sheet(stage, 1, 4, i % 2 ? paleWood : paintedWood(0xd0b080), [&](float u, float v) {
            return SheetPoint{around((i + u) * pi / 20) * (1.92F * v) + up * 0.33F, {u * 0.2F + i, 0, v * 0.14F}};
        });
    hoop(stage, up * 0.32F, 1.94F, 0.025F, gilt);
    cylinder(stage, up * 0.3F, 0.5F, 2.5F, enamel(0x207888), 24);
    // Ten horses stand pi / 5 apart. The even count lets the heights 1.0 and 1.3 alternate all the
    // way round; an odd one would leave two equal neighbours.
    for (int i = 0; i < 10; ++i) {
        const float bearing = i * pi / 5 + 0.28F;
        const Vec3 out = around(bearing);
        tube(stage, {out * 1.6F + up * 0.3F, out * 1.6F + up * 2.7F}, 0.026F, 0.026F, gilt);
        // The quarter turn added to the bearing points the horse along the ring instead of out
        // from the centre.
        horse(stage, out * 1.6F + up * (1.0F + i % 2 * 0.3F), bearing + pi / 2, i % 3 == 2 ? 0xb87040 : 0xf8f0e0,
              fairColours[i % 3 * 2]);
        tube(stage, {out * 0.52F + up * 0.3F, out * 0.52F + up * 2.7F}, 0.03F, 0.03F, gilt);
        blob(stage, around(bearing + pi / 10) * 0.47F + up * 1.7F, {0.1, 0.36, 0.1}, glow(0xffa040, 3));
        if (i % 2)
            stage.lamp(out * 1.75F + up * 2.2F, candlelight * 1.3F, 0.15F, 1);
    }
    canopy(stage, up * 2.7F, 2.1F);
    // These spots sit on the canopy's gilt hoop, whose radius is 2.1 + 0.02 = 2.12 and whose
    // height is 2.7 + 0.24 = 2.94. They must follow if the canopy call above changes.
    for (const float bearing : {3.9F, 5.1F})
        stage.nook(around(bearing) * 2.12F + up * 2.96F);
    stage.shows("Carousel Horse");
    stage.shows("Horse");
    stage.keepClear({520, 880, 1020, 1230});
}

void maypole(Stage& stage) {
    constexpr Vec3 foot{-2.15, 0, 9.2}, top = foot + up * 5;
    tube(stage, {foot, top}, 0.08F, 0.05F, enamel(0xf8ecd8));
    blob(stage, top + up * 0.08F, 0.11F, gilt);
    // Twelve ribbons over six colours use each colour twice, and since i and i + 6 lie half a turn
    // apart, the pair faces each other across the pole.
    for (int i = 0; i < 12; ++i) {
        const Vec3 out = around(i * pi / 6 + 0.2F), colour = rgb(fairColours[i % 6]),
                   wreath = top + out * 0.36F - up * 0.5F;
        bush(stage, wreath, 0.11F, 50, 0.08F);
        // The flower is pushed 0.13 forward, further than the wreath's 0.11 radius, so that the
        // leaves don't bury it.
        bloom(stage, wreath + towardsEye * 0.13F, towardsEye, 0.08F, colour);
        streamer(stage, {top, wreath, foot + out * 0.5F + up * 2.8F, foot + out * 0.8F + up * 1.2F, foot + out * 1.15F},
                 0.06F, colour);
    }
    stage.nook(top + Vec3{0.1, -0.62, -0.5}, Rest::Hanging);
    garland(stage, top - up * 0.7F, stage.camera.at(1200, 500, 7.5F), 0.3F, 0.2F);

    garland(stage, top - up * 0.7F, stage.camera.at(-30, 560, 7), 0.25F, 0.18F);
}

void stringOfLights(Stage& stage, Vec3 from, Vec3 to, float sag) {
    const Path cord{from, mix(from, to, 0.33F) - up * sag, mix(from, to, 0.67F) - up * sag, to};
    tube(stage, cord, 0.007F, 0.007F, iron.withoutItems());
    // The step turns a spacing of 0.3 along the straight line into a share of the cord. Ends 1.36
    // apart give a step of 0.22 and five lights, at t = 0 to 0.88. The sag isn't counted, so a
    // slack cord has wider gaps.
    for (float t = 0; t < 1; t += 0.3F / length(to - from))
        stage.sprite({Sprite::Kind::Spark, along(cord, t) - up * 0.04F, {4, 2.4, 0.8}, 0.04F, 1});
}

/// An old lime tree leans in from the right, with lanterns in its boughs.
void limeTree(Stage& stage) {
    const Camera& camera = stage.camera;
    const Path bough{camera.at(1260, 520, 7.4F), camera.at(1150, 370, 7.3F), camera.at(1040, 310, 7.2F),
                     camera.at(930, 210, 7.3F), camera.at(900, 60, 7.6F)};
    tube(stage, {{3.45, -0.1, 7.8}, camera.at(1215, 700, 7.7F), camera.at(1205, 350, 7.6F), camera.at(1150, -40, 7.8F)},
         0.3F, 0.16F, bark, 0.2F);
    tube(stage, bough, 0.14F, 0.03F, bark, 0.2F);
    // Each clump is seeded from its index, so its place doesn't depend on the others. The height
    // range shrinks as inwards grows: at 0, y runs from -10 to 276, at 1 only to 16, so the
    // foliage tapers off towards the middle.
    for (int i = 0; i < 22; ++i) {
        Random random(i + 3);
        const float inwards = random(), y = (1.1F - inwards) * random(0, 260) - 10;
        bush(stage, camera.at(1230 - inwards * 340, y, random(7.4F, 8.2F)), {0.42, 0.26, 0.35}, 420, 0.11F);
    }
    for (const float t : {0.55F, 0.8F, 0.9F, 1.0F})
        bush(stage, along(bough, t) + Vec3{t - 0.8F, 0.3, 0.25}, {0.36, 0.22, 0.25}, 320, 0.11F);

    lantern(stage, along(bough, 0.5F) - up * 0.72F, 0.32F, 0.35F, 0.9F);
    stage.nook(along(bough, 0.42F) + Vec3{0, 0.02, -0.12});
    stage.nook(along(bough, 0.72F) + Vec3{0, -0.04, -0.08}, Rest::Hanging);
    stage.nook(along(bough, 0.24F) + Vec3{0, -0.08, -0.14}, Rest::Hanging);
}

void house(Stage& stage, Vec3 foot, float yaw, float height, unsigned wash, const Material& tiles) {
    const auto local = stage.move(foot, {yaw});
    const Material walls = plaster.coloured(rgb(wash));
    // The walls reach from 0.4 below the foot up to height, which hides the gap where the ground
    // slopes. The front face lies at z = 0, so timbers and windows use a slightly negative z to
    // stand out from it.
    box(stage, {0, height / 2 - 0.2F, 1.2}, {2.3, height + 0.4F, 2.4}, walls);
    slab(stage, {0, height, 0.05}, {{-1.15, 0}, {1.15, 0}, {0, 1.4}}, 0.1F, walls);
    for (const float x : {-1.12F, 0.0F, 1.12F})
        beam(stage, {x, 0, -0.02}, {x, height, -0.02}, 0.11F, darkWood);
    // Storeys are counted down from the eaves: a height of 3.6 gives rows at 3.6, 2.35 and 1.1,
    // while 2.7 gives just 2.7 and 1.45.
    for (float y = height; y > 1; y -= 1.25F) {
        beam(stage, {-1.2, y, -0.03}, {1.2, y, -0.03}, 0.12F, darkWood);
        for (const float x : {-0.56F, 0.56F})
            shutteredWindow(stage, {x, y - 0.6F, -0.03}, 0.38F, 0.55F, paintedWood(0x387880), 0);
    }
    roundWindow(stage, {0, height + 0.5F, -0.03}, 0.2F, 0);
    roof(stage, {0, height + 1.5F, -0.25}, 1.45F, 1.65F, 2.8F, tiles, 0.3F);
    chimney(stage, {0.5, height + 0.7F, 1.2}, 0.36F, 1.1F, brick);
}

void village(Stage& stage) {
    house(stage, {-5.6, 0, 14.5}, 0.45F, 3.6F, 0xf0d0a0, roofTile);
    house(stage, {-3.4, 0.1, 17}, 0.15F, 2.7F, 0xf0b8a8, slate);
    house(stage, {-0.9, 0.3, 19}, -0.1F, 2.8F, 0xf0e0c0, roofTile);
    house(stage, {3.4, 0.2, 17.5}, -0.2F, 2.9F, 0xc8d8c0, roofTile);
    house(stage, {5.5, 0, 14.5}, -0.45F, 3.7F, 0xf0dcb4, slate);
    roundWall(stage, {-3.2, 0, 27}, 0.85F, 6.4F, 0.32F, sandstone);
    turretRoof(stage, {-3.2, 6.4, 27}, 1.15F, 2.8F, slate, 0.35F);
    roundWindow(stage, {-3.2, 5.5, 26}, 0.36F, 0);
    for (const float x : {-9.5F, -6.0F, 1.5F, 7.0F, 10.0F})
        tree(stage, onGround(ground, x, 24), 5.2F, 0.5F);
    hills(stage, 90, 15, 0.8F, granite.coloured(rgb(0x606088)));
    for (const float x : {-4.6F, -2.6F, -0.6F, 3.4F, 5.0F}) {
        bush(stage, {x, 0.4, 13.4}, {0.8, 0.6, 0.5}, 900, 0.13F);
        lampPost(stage, {x + 0.9F, 0, 12.8}, 1.9F, 1);
    }
    // The ends repeat positions from elsewhere: x = -2.15, z = 9.2 is the maypole, and x = 0.95, z
    // = 9.6 is the carousel's axis, where 4.3 lies just above the canopy's peak at 4.25. Move
    // either of them and these cords hang in the air.
    stringOfLights(stage, {-2.15, 3.5, 9.2}, {-0.95, 3, 8.8}, 0.2F);
    stringOfLights(stage, {-2.15, 3.5, 9.2}, stage.camera.at(-20, 720, 7), 0.3F);
    stringOfLights(stage, {0.95, 4.3, 9.6}, stage.camera.at(1200, 640, 7.6F), 0.25F);
    stringOfLights(stage, {0.95, 4.3, 9.6}, {-2.15, 3.9, 9.2}, 0.35F);
}

void kites(Stage& stage) {
    // The pixel of each, and its depth.
    constexpr Vec3 flock[] = {{470, 150, 9.5}, {740, 225, 12}, {205, 200, 15}, {610, 370, 21},
                              {860, 400, 22},  {655, 65, 22},  {90, 370, 24},  {480, 500, 34},
                              {70, 80, 22},    {850, 530, 38}, {340, 50, 30},  {960, 560, 36}};
    for (int i = 0; const Vec3 pixel : flock) {
        const Vec3 at = stage.camera.at(pixel.x, pixel.y, pixel.z), held{at.x - 3.5F, 1, at.z + 4};
        kite(stage, at, 1.25F, {0.3F * std::sin(i * 2.0F), 0.55F * std::cos(i * 1.3F)}, rgb(fairColours[i % 6]),
             rgb(fairColours[(i + 1) % 6]), 1.6F);
        // The string starts 0.2 behind the kite so that it doesn't cross its face, then drops to
        // height 1, further back and to the left.
        tube(stage, {at - towardsEye * 0.2F, mix(at, held, 0.5F) + Vec3{0.4, -0.4, 0}, held}, 0.007F, 0.007F,
             {Surface::Leaf, rgb(0xf0e0d0)});
        ++i;
    }
}

void tieredCake(Stage& stage, Vec3 base, float size) {
    for (int tier = 0; tier < 3; ++tier) {
        // For size 0.16 the radii are 0.16, 0.115 and 0.07. The cherries sit at 0.88 of a tier's
        // radius, which leaves them just outside the tier above. A fifth tier would have a
        // negative radius.
        const float reach = size * (1 - tier * 0.28F);
        cylinder(stage, base + up * (tier * size * 0.55F), reach, size * 0.55F, enamel(tier % 2 ? 0xf8ecd8 : 0xf098a8));
        for (int i = 0; i < 10; ++i)
            blob(stage, base + around(i * pi / 5) * (reach * 0.88F) + up * ((tier + 1) * size * 0.55F), size * 0.1F,
                 enamel(0xc82030), 0, 3);
    }
    stage.shows("Birthday Cake");
}

void stall(Stage& stage, Vec3 base, float yaw, unsigned colour) {
    const auto local = stage.move(base, {yaw}, 0.85F);
    planks(stage, up * 0.38F, {1.4, 0.76, 0.6}, 0, 9, paintedWood(colour));
    box(stage, up * 0.78F, {1.55, 0.05, 0.75}, paleWood);
    // The post height depends on z: 1.93 at the front and 2.25 at the back, so the awning slopes
    // towards the customers.
    for (const float x : {-0.72F, 0.72F})
        for (const float z : {-0.3F, 0.5F})
            beam(stage, {x, 0, z}, {x, 2.05F + z * 0.4F, z}, 0.06F, paleWood);
    awning(stage, {0, 2.35, 0.55}, 1.65F, 0.95F, rgb(colour));
    planks(stage, {0, 1.45, 0.55}, {1.4, 1.5, 0.04}, 0, 8, oak);
    wallShelf(stage, {0, 1.2, 0.42}, 1.3F, 0.22F, {.books = 0, .bottles = 1, .crockery = 1, .gaps = 0.7F}, 0.3F);
    garland(stage, {-0.75, 0.72, -0.4}, {0.75, 0.72, -0.4}, 0.12F, 0.13F);
    // The sign of yaw picks the side. The left stall has a positive yaw and the right one a
    // negative, so both lanterns hang towards the middle of the green.
    lantern(stage, {yaw > 0 ? 0.6 : -0.6, 1.42, -0.42}, 0.26F, 0.2F, 0.6F);
    heap(stage, {0.1, 0.8, 0.05}, 0.18F, 0.045F, enamel(0xf09020));
    stage.nook({-0.45, 0.81, -0.2});
    stage.nook({0.45, 0.81, -0.2});
}

void hayBale(Stage& stage, Vec3 base, float yaw) {
    const auto local = stage.move(base, {yaw});
    box(stage, up * 0.16F, {0.68, 0.32, 0.38}, straw, 0.06F, 0.02F);
    for (const float x : {-0.18F, 0.18F})
        box(stage, {x, 0.16, 0}, {0.018, 0.345, 0.405}, darkWood, 0.06F);
    // Steps of 2.4 radians, close to the golden angle, scatter the tufts round the bale without
    // visible rows.
    for (int i = 0; i < 14; ++i)
        tuft(stage, around(i * 2.4F) * Vec3{0.36, 0, 0.22} + up * (i % 2 * 0.28F), 0.09F, straw.colour);
    stage.nook(up * 0.33F);
}

void feast(Stage& stage) {
    {
        const auto local = stage.move({-0.85, 0, 5}, {0.22F}, 0.85F);
        table(stage, {}, {1.7, 0.7, 0.75}, paleWood);
        box(stage, up * 0.64F, {1.76, 0.16, 0.8}, cloth(0xd04040).patterned(patterns::gingham), 0.02F, 0.006F);
        bench(stage, {0.1, 0, -0.62}, 1.4F);
        // A second frame inside the table's own puts y = 0 on the cloth, whose top is 0.64 + 0.08
        // = 0.72. Both frames end with the braces, before the bales, which use the green's
        // coordinates.
        const auto top = stage.move(up * 0.72F);
        tieredCake(stage, {0.1, 0, 0.15}, 0.16F);
        lantern(stage, {0.66, 0, 0.22}, 0.3F, 0, 0.4F);
        crock(stage, {-0.3, 0, 0.25}, 0.22F);
        flowers(stage, {-0.3, 0.15, 0.25}, 0.3F, rgb(0xf8d040));
        heap(stage, {-0.66, 0, 0.2}, 0.13F, {0.05, 0.035, 0.05}, terracotta.coloured(rgb(0xd89848)));
        bottle(stage, {0.42, 0, 0.28}, 0.24F);
        stage.nook({-0.4, 0, -0.18});
        stage.nook({0.42, 0, -0.18});
    }
    hayBale(stage, {1.45, 0, 5.1}, -0.4F);
    hayBale(stage, {1.85, 0, 5.6}, -0.2F);
    hayBale(stage, {-0.8, 0, 7.2}, 0.3F);
    stage.nook(barrel(stage, {0.85, 0, 4.9}, 0.45F));
    lantern(stage, {1.85, 0.32, 5.7}, 0.28F, 0, 0.4F);

    stage.nook(crate(stage, {1.45, 0, 6.5}, {0.4, 0.3, 0.35}, 0.5F));

    steppingStones(stage, ground, {{0.35, 0, 4.6}, {0.55, 0, 5.6}, {0.85, 0, 6.6}, {0.7, 0, 7.4}}, 0.6F, 26);
}

void build(Stage& stage) {
    setLight(stage);
    terrain(stage, ground, 3.8F, 50);
    village(stage);
    limeTree(stage);
    carousel(stage);
    maypole(stage);
    kites(stage);
    stall(stage, {-2.35, 0, 6.7}, 0.5F, 0x3080a8);
    stall(stage, {2.85, 0, 6.9}, -0.6F, 0x489058);
    feast(stage);
    ivy(stage, {1080, 250, 1200, 950}, 0.5F);
    meadow(stage, {-40, 950, 1240, 1720}, 0.7F);
    litter(stage, {0, 1150, 1200, 1648}, 300, 0.04F, {0xf06080, 0xf8d040, 0xf8f0e0});
}

} // namespace

Place describeVillageGreen() {
    using namespace themes;
    // Starts from the dusk preset and changes single values, so whatever isn't set here still
    // follows that preset.
    Mood mood = moods::dusk();
    mood.sun = {4.6, 2.4, 1};
    mood.skyLight = {0.2, 0.27, 0.52};
    mood.zenith = {0.08, 0.2, 0.56};
    mood.horizon = {2, 0.85, 0.3};
    mood.lamps = 1.7F;
    mood.clouds = 0.42F;
    mood.brightness = 1.12F;
    return {.build = build,
            .mood = mood,
            .story =
                "That evening, the whole valley comes out on the green with paper and string. Up go the kites, and "
                "the wind dances among them, happy at last. Then, very gently, it gives everything back.",
            .themes = {Festival, Music, Toys, Town},
            .favourites = {"Balloon", "Drum", "Popcorn", "Teddy Bear", "Accordion", "Pie"},
            .unwanted = {"Briefcase", "Whale", "Crocodile", "Hook", "Baby Bottle", "Zebra", "Magic Wand", "Boomerang"},
            .focus = {700, 860, 0}};
}

} // namespace art::scenes
