/*
 * Builds a mill pond in morning light and offers it as a Place. The function ground shapes the
 * whole valley: the water is one flat sheet at height 0, and the pond appears wherever ground dips
 * below it. The mill sets up a moved frame and calls wheel and flume inside it, so the shared
 * constants for axle and flume level count from the mill's foot. The build order matters: light
 * and camera come first, because later points are worked out from the camera, and overgrow comes
 * last, because its scattered plants look at the surfaces already there.
 */
#include "art/scenes/kit/Kit.hpp"
#include "art/scenes/kit/Townscape.hpp"

namespace art::scenes {
namespace {

constexpr Material millWater = water.coloured(rgb(0x1c6c94));
constexpr Material weathered = paintedWood(0x9c7c58).mossy(0.08F);
// The axle is measured in the mill's frame, millFoot in the scene's. Paddle tips reach 1.73 from
// the axle, so they run from -0.28, under the water but above the pond bed at -0.3, up to 3.18,
// just below flumeLevel. Change one of these numbers and the others need checking.
constexpr Vec3 millFoot{1.1, 0, 10.7}, axle{-0.85, 1.45, -0.7};
constexpr float millYaw = 0.42F, wheelRadius = 1.62F, flumeLevel = 3.25F;

/// A pond between two banks, with the hill that feeds the flume behind it on the left.
float ground(float x, float z) {
    // Each of the three lengths is a distance scaled so that 1 lies on the rim of an ellipse: the
    // pond, the race under the wheel and the outflow towards the viewer. The noise roughens the
    // pond's rim alone.
    const float shore = length(Vec3{(x - 0.15F) / 2.15F, 0, (z - 7.4F) / 3.3F}) + 0.3F * (fractal({x, 3, z}) - 0.5F);
    const float race = length(Vec3{(x + 0.6F) / 1.7F, 0, (z - 9.2F) / 1.4F});
    const float outflow = length(Vec3{x - 0.2F, 0, (z - 4.5F) / 2}) / 1.1F;
    // Taking the smallest distance joins the three basins into one, so a point is low if it lies
    // in at least one of them.
    const float bank = ramp(0.8F, 1.15F, std::min({shore, race, outflow}));
    // The second and third ramps have their edges in falling order: the hill grows as x goes from
    // -0.5 to -3 and fades out as z goes from 15 to 26.
    const float hill = 2.7F * ramp(8.3F, 11.5F, z - 0.25F * (x + 3)) * ramp(-0.5F, -3, x) * ramp(26, 15, z);
    // With bank at 0 the bed lies at -0.3, whatever the hill does. With bank at 1 and no hill the
    // land stands at 0.2 plus the noise, above the water.
    return -0.3F + bank * (0.5F + 0.25F * fractal({x, 0, z}) + hill);
}

// Points taken through here follow any change to ground, whereas fixed heights, such as the
// landing's 0.4, don't.
Vec3 on(float x, float z) {
    return onGround(ground, x, z);
}

void setLight(Stage& stage) {
    stage.camera = {.height = 4.1F, .horizon = 520};
    stage.air = {.sunDirection{-0.3, 0.62, -0.62},
                 .shadowReach = 3,
                 .dapple =
                     [](Vec3 at) {
                         // Light opens up with depth, and the near sides are darkened by their
                         // distance from the middle. Where the first ramp is at 1 and the second
                         // at 0, open is 0.4, which with 0.13 makes 0.53 before any noise, already
                         // past the lower edge of the threshold.
                         const float open = ramp(5, 9, at.z) * 0.4F - 0.03F * std::abs(at.x) * ramp(10, 7, at.z);
                         return ramp(0.5F, 0.6F, noise(at * 1.3F) * 0.7F + noise(at * 4) * 0.2F + open + 0.13F);
                     },
                 .fogStart = 12,
                 .fogRate = 0.011F,
                 .playDepth = 11.8F};
    // Reads stage.mood, so the mood has to be on the stage before build is called.
    stage.fillLight({-2, 2, 7.6}, stage.mood.sun * 0.35F, 0.6F);
    stage.keepClear({300, 0, 1200, 400});
    stage.keepClear({420, 700, 880, 1150});
}

/// A curtain of water from a lip that runs along z, thrown along x.
void spill(Stage& stage, Vec3 lip, float width, float reach, float drop) {
    sheet(stage, 14, 24, millWater.withoutItems(), [&](float u, float v) {
        const float across = (u - 0.5F) * width * (1 + 0.3F * v);
        // The throw grows with v and the fall with v squared, which gives the curve of falling
        // water: with reach and drop both 0.6, halfway down it is 0.3 out (plus the bulge in the
        // middle) but just 0.15 lower. A negative reach throws it the other way.
        return SheetPoint{lip + Vec3{reach * v + 0.2F * v * std::sin(u * pi), -drop * v * v, across},
                          {across, 0.25F, v * 1.6F}};
    });
}

void wheel(Stage& stage) {
    constexpr int paddles = 24;
    constexpr Material wet = paintedWood(0x70482e).mossy(0.12F).withoutItems();
    const auto hub = stage.move(axle);
    for (int i = 0; i < paddles; ++i) {
        // Every part is modelled at the top of the wheel and rolled into place, 15 degrees per
        // paddle. The frame ends with each pass, so the turns don't add up.
        const auto turned = stage.move({}, {.roll = 2 * pi * i / paddles + 0.1F});
        box(stage, {0, wheelRadius - 0.1F, 0}, {0.05, 0.42, 0.86}, wet.varied(0.35F));
        box(stage, {0, wheelRadius - 0.3F, 0}, {0.36, 0.04, 0.7}, darkWood.withoutItems());
        for (const float z : {-0.38F, 0.38F}) {
            // The rim is made of straight blocks, so their width depends on the paddle count. At
            // the outer radius of 1.555, 24 blocks need 0.409 each to close the ring, and 0.41
            // just covers it. Fewer paddles would leave gaps.
            box(stage, {0, wheelRadius - 0.19F, z}, {0.41, 0.25, 0.08}, wet.varied(0.3F));
            box(stage, {0, 0.72, z}, {0.21, 0.09, 0.06}, wet);
            blob(stage, {0, wheelRadius - 0.19F, z - 0.045F}, 0.026F, iron, 0, 3);
            // Every third paddle carries a spoke on each side, which makes eight, 45 degrees
            // apart.
            if (i % 3 == 0)
                beam(stage, {0, 0, z - 0.04F}, {0, wheelRadius - 0.15F, z - 0.04F}, 0.115F, wet);
        }
    }
    hoop(stage, towardsEye * 0.42F, wheelRadius - 0.07F, 0.022F, iron, towardsEye);
    sawnLog(stage, towardsEye * 0.7F, {0, 0, 0.7}, 0.17F);
    hoop(stage, towardsEye * 0.5F, 0.24F, 0.06F, iron, towardsEye);
}

void flume(Stage& stage) {
    // The lip becomes the origin: the trough runs from x = 0 to -4.4, and the mill's foot lies at
    // -flumeLevel.
    const Vec3 lip{axle.x - 1.45F, flumeLevel, axle.z};
    const auto local = stage.move(lip);
    planks(stage, {-2.2, -0.16, 0}, {4.4, 0.06, 0.72}, 2, 3, weathered);
    for (const float z : {-0.36F, 0.36F}) {
        planks(stage, {-2.2, -0.05, z}, {4.4, 0.28, 0.05}, 1, 2, weathered);
        for (float x = -0.25F; x > -4; x -= 0.55F)
            beam(stage, {x, -0.25, z * 1.13F}, {x, 0.17, z * 1.13F}, 0.07F, darkWood);
        // The legs stand at two of the x values where the loop above puts an upright, splay
        // outwards and end at -3.4, which is 0.15 below the mill's foot.
        for (const float x : {-0.8F, -1.9F})
            beam(stage, {x, -0.2, z}, {x, -3.4, z * 1.6F}, 0.13F, oak.mossy(0.3F));
        beam(stage, {-0.8, -1.7, z * 1.3F}, {-1.9, -0.3, z}, 0.08F, oak);
    }
    sheet(stage, 4, 8, millWater, [](float u, float v) {
        return SheetPoint{{-4.4F * v, 0.02, (u - 0.5F) * 0.68F}, {u * 0.7F, 0.45, v * 3}};
    });
    spill(stage, up * 0.02F, 0.62F, 0.6F, 0.6F);
    // Starting at -0.3 and falling 3.0, this sheet ends at -3.3, or 0.05 below the pond's surface,
    // so no gap shows at its foot.
    spill(stage, {0.2, -0.3, -0.12}, 0.75F, -0.62F, flumeLevel - 0.25F);
    const Vec3 mist = stage.mood.skyLight + stage.mood.sun * 0.12F;
    smoke(stage, {-0.7, 0.15F - flumeLevel, -0.6}, {2.2, 0, -0.1}, 0.22F, mist, 0.4F);
    sparkles(stage, {-0.2, -2.5, -0.6}, {0.6, 0.8, 0.2}, 70, mist * 2);
    spill(stage, {-1.35, -0.15, -0.3}, 0.25F, 0.1F, flumeLevel);
    for (float x = -0.5F; x > -3; x -= 0.21F)
        vine(stage, {x, -0.1, -0.45}, 0.9F * noise({x * 5, 0, 0}), 0.08F, leafColour(stage, x));
}

void mill(Stage& stage) {
    const auto local = stage.move(millFoot, {millYaw});
    townHouse(stage, {0.1, 0, 0}, {.width = 3.9F, .depth = 3.2F, .stoneHeight = 3.1F, .tiles = roofTile.mossy(0.25F)});
    chimney(stage, {-1.2, 5.2, 1.7}, 0.55F, 1.5F, sandstone);
    // Wheel and flume have to be drawn while local is alive, or they would stand at the scene's
    // origin without the mill's turn.
    wheel(stage);
    flume(stage);
    door(stage, {1.42, 1, -0.06}, 0.72F, 1.5F, paintedWood(0x2f7890));
    wallLantern(stage, {2.05, 2.6, -0.05}, 0.32F, 0.2F);
    box(stage, {1.95, 0.45, -0.5}, {2, 0.9, 1}, granite);
    // The deck's top is 0.96 + 0.04 = 1, the height shared by the door, railing, sack and nook
    // around it.
    planks(stage, {1.95, 0.96, -0.55}, {2.1, 0.08, 1.15}, 0, 11, weathered);
    stairs(stage, {1.45, 0.15, -2.25}, 0.95F, 5, sandstone.mossy(0.12F), 0.16F, 0.23F);
    railing(stage, {{2.05, 1, -1.05}, {2.55, 1, -1.05}, {3, 1, -1.05}}, 0.55F, weathered);
    tiedSack(stage, {2.3, 1, -0.35}, 0.65F);
    stage.nook({1.4, 1, -0.7});
    roundWall(stage, {3.2, 0, 0.9}, 0.95F, 5.3F, 0.22F, sandstone.mossy(0.15F));
    // Set 0.05 below the top of the wall, so that no slit shows between the two.
    turretRoof(stage, {3.2, 5.25, 0.9}, 1.2F, 2.2F, slate.mossy(0.15F));
    casement(stage, {3, 3.7, -0.08}, 0.4F, 0.6F, 0x2f7890);
}

/// White water that spreads from the foot of the wheel.
void pond(Stage& stage) {
    sheet(stage, 60, 60, millWater, [](float u, float v) {
        const Vec3 at{u * 8 - 4, 0, 4 + v * 8};
        // Churn is strongest within 0.2 of the wheel's foot and gone beyond 1.9. The vector
        // multiplied in stretches the patch along x and squeezes it along z.
        const float churn = ramp(1.9F, 0.2F, length((at - Vec3{-0.6, 0, 8.9}) * Vec3{0.8, 1, 1.1}));
        return SheetPoint{at, {at.x * 0.5F, churn, at.z * 1.4F}};
    });
    for (float angle = 0; angle < 2 * pi; angle += 0.115F) {
        Random random = stage.random(angle);
        // The centre and radii repeat those of shore in ground, so the stones follow the pond's
        // rim only while the numbers agree. The test below drops stones where the race or the
        // outflow has lowered the bank under -0.15.
        const Vec3 at = Vec3{0.15, 0, 7.4} + around(angle) * Vec3{2.15, 0, 3.3} * random(0.95F, 1.08F);
        if (ground(at.x, at.z) > -0.15F)
            boulder(stage, on(at.x, at.z), random(0.14F, 0.3F));
    }
    for (int i = 0; i < 26; ++i) {
        Random random(i + 40);
        const Vec3 at = on(random(-4.2F, -1.4F), 9.3F + i * 0.07F);
        boulder(stage, at, random(0.25F, 0.5F));
    }
    for (const Vec3 at : {Vec3{-1.55, 0, 7.3}, Vec3{-1.2, 0, 5.6}, Vec3{1.95, 0, 8.3}, Vec3{-1.7, 0, 7.9}})
        reeds(stage, at, 0.75F);
}

void skiff(Stage& stage, Vec3 at, float yaw) {
    stage.shows("Canoe");
    const auto local = stage.move(at, {yaw});
    const auto hull = [](float t, float rise, float side) {
        // The clamp keeps rounding at the tips from passing a negative base to pow, which with a
        // fractional exponent gives NaN. Amidships the half width goes from 0.26 at the bottom to
        // 0.4 at the rim, and at both tips it is zero, so the two sides meet.
        const float beamAt = 0.4F * std::pow(std::max(0.0F, 1 - t * t), 0.6F);
        return Vec3{t * (0.78F + 0.14F * rise), rise * (0.27F + 0.1F * t * t), side * beamAt * (0.65F + 0.35F * rise)};
    };
    for (const float side : {-1, 1}) {
        for (int strake = 0; strake < 4; ++strake)
            sheet(stage, 20, 1, paintedWood(strake == 3 ? 0xe8dcc0 : 0xb84430).withoutItems(), [&](float u, float v) {
                // A plank's lower edge is set 5 percent wider than its upper one, so each overlaps
                // the plank below and leaves a shadow line.
                const Vec3 point = hull(u * 2 - 1, (strake + v) / 4, side * (1.05F - 0.05F * v));
                return SheetPoint{point, point * Vec3{0.07, 1, 1}};
            });
        Path gunwale;
        for (int i = -6; i <= 6; ++i) {
            gunwale.push_back(hull(i / 6.0F, 1, side));
            // Dividing by 6.5 instead of 6 stops the last ribs at t = 0.92, short of the tips,
            // where the hull has no width left.
            tube(stage, {hull(i / 6.5F, 0.1F, side * 0.92F), hull(i / 6.5F, 1, side * 0.92F)}, 0.014F, 0.014F,
                 paleWood);
        }
        tube(stage, gunwale, 0.026F, 0.026F, paleWood);
        box(stage, {side * 0.35F, 0.21, 0}, {0.2, 0.03, 0.68}, paleWood);
    }
    blob(stage, up * 0.02F, {0.78, 0.03, 0.28}, oak);
    tube(stage, {{-0.5, 0.25, 0.1}, {0.55, 0.34, -0.4}}, 0.016F, 0.016F, paleWood);
    stage.nook({-0.35, 0.23, 0});
}

void landing(Stage& stage) {
    const auto local = stage.move({1.65, 0.4, 6.1}, {-0.3F});
    planks(stage, {}, {2.1, 0.06, 1.15}, 0, 12, weathered);
    for (const float x : {-1.0F, 0.1F})
        for (const float z : {-0.6F, 0.6F}) {
            // The posts run from 0.2 below the pond's surface to 0.7 above it, since the frame
            // lies at 0.4. Goods on the deck use y = 0.03, half the planks' thickness.
            sawnLog(stage, {x, -0.6, z}, {x, 0.3, z}, 0.075F);
            for (const float y : {0.14F, 0.18F})
                hoop(stage, {x, y, z}, 0.085F, 0.018F, twine);
        }
    tiedSack(stage, {0.35, 0.03, 0.3}, 0.62F);
    tiedSack(stage, {0.72, 0.03, 0.05}, 0.55F, {0.5F, 0.12F});
    sack(stage, {0.42, 0.03, -0.25}, 0.36F, rgb(0xe0b050));
    ropeCoil(stage, {-0.65, 0.03, 0.3}, 0.15F);
    stage.nook(crate(stage, {-0.15, 0.03, 0.35}, {0.4, 0.3, 0.36}, 0.3F));
}

void banks(Stage& stage) {
    {
        const auto local = stage.move(on(2.95F, 8.3F), {0.7F}, 0.95F);
        // farmCart returns the point from which the sacks are placed. They have to be drawn inside
        // these braces, in the cart's frame.
        const Vec3 bed = farmCart(stage, {}, paintedWood(0x4880a0));
        for (int i = 0; i < 3; ++i)
            tiedSack(stage, bed + Vec3{i * 0.38F - 0.35F, 0, i % 2 * 0.2F - 0.05F}, 0.62F, {i * 0.5F - 0.7F});
    }
    const Vec3 stone = on(-1.95F, 6);
    cylinder(stage, stone, 0.46F, 0.24F, sandstone, 28);
    for (int i = 0; i < 14; ++i)
        tube(stage,
             {stone + around(i * pi / 7) * 0.1F + up * 0.24F, stone + around(i * pi / 7 + 0.4F) * 0.43F + up * 0.24F},
             0.008F, 0.008F, granite);
    stage.nook(stone + up * 0.25F);
    stage.nook(barrel(stage, on(-2.55F, 7.4F), 0.65F, oak.mossy(0.1F)));
    picketFence(stage, on(-3.4F, 7.7F), on(-2.2F, 8.3F), 0.65F, weathered);
}

void willow(Stage& stage) {
    const Camera& camera = stage.camera;
    const Vec3 foot = on(-3.15F, 7);
    tube(stage,
         {foot - up * 0.3F, camera.at(20, 900, 7), camera.at(-5, 500, 7), camera.at(60, 200, 7), camera.at(40, -60, 7)},
         0.42F, 0.2F, bark, 0.22F);
    roots(stage, foot, 0.4F, 2.6F, ground);
    const Path bough{camera.at(20, 330, 7), camera.at(150, 190, 7), camera.at(300, 130, 7.2F),
                     camera.at(450, 10, 7.5F)};
    tube(stage, bough, 0.15F, 0.04F, bark, 0.2F);
    stage.nook(along(bough, 0.55F) + Vec3{0, -0.06, -0.1}, Rest::Hanging);
    for (int i = 0; i < 90; ++i) {
        Random random(i);
        const float x = random(-30, 480);
        const Vec3 top = camera.at(x, random(-40, 90 - x * 0.18F), random(7.4F, 8.2F));
        // Vines get shorter and start higher as x grows, which keeps the middle open. At x = 480
        // the longest is 0.57; past x = 527 the upper limit would fall below the lower one of 0.4.
        vine(stage, top, random(0.4F, 2.3F - x * 0.0036F), 0.085F, leafColour(stage, top) * 1.2F);
        if (i % 4 == 0)
            bush(stage, top, {0.45, 0.25, 0.3}, 240, 0.12F);
    }
}

void valley(Stage& stage) {
    hills(stage, 150, 30, 0.85F, granite.coloured(rgb(0x6884a8)));
    hills(stage, 70, 8, 0, turf);
    // Here y isn't a height but the size passed to tree; the height comes from on.
    for (const Vec3 at :
         {Vec3{-5.2, 3.4, 14}, Vec3{-3, 3, 16}, Vec3{7.6, 6, 17}, Vec3{6.2, 3.6, 12.5}, Vec3{-8, 5, 24}})
        tree(stage, on(at.x, at.z), at.y);
    for (int i = 0; i < 12; ++i)
        conifer(stage, on(i * 1.5F - 17, 36 + i % 4 * 3), 6 + i % 3, 0.4F);
    for (const Vec3 at : {on(-2, 12.2F), on(-3.6F, 11.8F), on(4.2F, 10), on(-4.6F, 11)})
        bush(stage, at + up * 0.2F, {0.8, 0.55, 0.7}, 1300, 0.12F);
}

void overgrow(Stage& stage) {
    // The depth test keeps ferns behind 9.2, and the surface test keeps them off wood.
    stage.scatter(70, {60, 720, 420, 1150}, [&](const Hit& hit, Random& random) {
        if (hit.position.z > 9.2F && hit.material.surface != Surface::Wood)
            fern(stage, hit.position, random(0.3F, 0.55F), grassColour(stage, hit.position));
    });
    meadow(stage, {-40, 520, 1240, 1740}, 1.2F);
    ivy(stage, {0, 420, 1200, 1150}, 0.22F);
    mossCushions(stage, {0, 600, 1200, 1648});
    // With snow in the mood the count is 0 and no pads are scattered. The noise test depends on
    // position, so pads gather in patches instead of spreading evenly.
    stage.scatter(stage.mood.snow > 0 ? 0 : 150, {250, 1280, 900, 1648}, [&](const Hit& hit, Random& random) {
        if (hit.material.surface == Surface::Water && noise(hit.position * 1.3F) > 0.55F)
            lilyPad(stage, hit.position, random(0.08F, 0.14F));
    });
    // This stays in force to the end of the function, so anything added below it joins the
    // foreground.
    const auto near = stage.foreground();
    fern(stage, stage.camera.at(-30, 1790, 3), 0.6F, stage.mood.leafDark * 0.4F);
    fern(stage, stage.camera.at(1240, 1800, 3), 0.55F, stage.mood.leafDark * 0.4F);
}

void build(Stage& stage) {
    setLight(stage);
    terrain(stage, ground, 4, 70);
    pond(stage);
    mill(stage);
    // These pads have fixed places and, unlike the scattered ones, don't depend on snow.
    for (const Vec3 at : {Vec3{0.75, 0, 5.3}, Vec3{0.98, 0, 5.45}, Vec3{0.55, 0, 5.5}, Vec3{1.3, 0, 5.25}})
        lilyPad(stage, at, 0.13F);
    landing(stage);
    skiff(stage, {-0.15, 0, 6.7}, 0.55F);
    banks(stage);
    willow(stage);
    valley(stage);
    overgrow(stage);
}

Mood clearMorning() {
    Mood mood = moods::summer();
    mood.sun = {5.4, 4.3, 2.6};
    mood.sunHeight = 1;
    mood.clouds = 0.55F;
    mood.saturation = 0.97F;
    mood.leafLight = rgb(0x8cb444);
    mood.brightness = 1.06F;
    return mood;
}

} // namespace

Place describeWaterMill() {
    using namespace themes;
    return {.build = build,
            .mood = clearMorning(),
            .story = "The trail leads down the brook to the old mill, where the wheel is turning in the morning sun. "
                     "Yes, says the miller, a page flew by, as white as a goose. And after it went Aunt Bryony, "
                     "riding on top of the flour cart.",
            .themes = {River, Farm, Workshop},
            .favourites = {"Swan", "Fishing Rod", "Otter", "Wheat", "Bucket", "Goose"},
            .unwanted = {"Crab", "Lobster", "Flamingo", "Pig", "Cow", "Horse", "Dinosaur", "Crocodile", "Hippo",
                         "Rugby Ball", "Seashell"},
            .focus = {640, 850, 0}};
}

} // namespace art::scenes
