/*
 * Builds a ruined chapel at dawn and returns it as a Place. The east wall and the arcades are
 * built inside one turned frame at the wall's foot, while the floor, the furniture and the rubble
 * use world coordinates and turn themselves to match. The height function digs a pool into the
 * floor, and the paving, the water and the lily pads all depend on its depth. Creepers and flowers
 * come after the masonry, since they are scattered over the surfaces they hit.
 */
#include "art/scenes/kit/Gothic.hpp"
#include "art/scenes/kit/Kit.hpp"

namespace art::scenes {
namespace {

/// The nave is built around the foot of its east wall.
constexpr Vec3 eastWall{0.75, 0, 11}, roseWindow{0, 5, 0};
// The yaw turns the east wall's frame and, separately, the paving slabs; changing it in one place
// only would set the floor askew to the walls. The aisle is the distance from the nave's middle
// line to either arcade.
constexpr float naveYaw = -0.17F, roseRadius = 1.5F, chancelFloor = 0.6F, aisle = 2.75F;

// Noise ragged the edge of the pool, which lies round x 0.25, z 5.3 and is 0.3 deep. With both
// noises at 0.5 its middle is at -0.07 + 0.045 - 0.3 = -0.325, well under the water level of -0.1.
// Beyond z 12.5 the ground falls away by 9, so the chapel stands on a height.
float ground(float x, float z) {
    const float pool =
        ramp(1.15F, 0.55F, std::hypot(x - 0.25F, (z - 5.3F) * 0.95F) + 0.5F * noise({x * 2, 0, z * 2}) - 0.25F);
    return -0.07F + 0.09F * fractal({x, 0, z}) - pool * 0.3F - 9 * ramp(12.5F, 30, z);
}

void setLight(Stage& stage) {
    stage.camera = {.height = 2.5F, .horizon = 800, .focal = 1300};
    stage.air = {.sunDirection{0.8, 0.6, 0.3},
                 .shadowReach = 3.2F,
                 .dapple = [](Vec3 at) { return ramp(3.4F, 5.2F, at.z + noise(at * 2) - 0.5F); },
                 .ambient = 0.85F,
                 .fogStart = 10.5F,
                 .fogRate = 0.05F,
                 .shafts = 0.12F,
                 .shaftStart = 7,
                 .shaftEnd = 11,
                 .moon{1020, 150, 44},
                 .playDepth = 11.2F,
                 .crookedness = 0.04F};
    // The rose throws its colours on the floor.
    const float shine = luma(stage.mood.sun);
    // The coloured pools of light are scaled by the brightness of the sun, so they fade with it
    // under a darker mood.
    stage.fillLight({0.6, 1.2, 7.6}, rgb(0xff6090) * (shine * 0.25F));
    stage.fillLight({-0.3, 0.9, 6.8}, rgb(0x60b0ff) * (shine * 0.2F));
    stage.fillLight({1.7, 2.4, 5.2}, stage.mood.skyLight * 1.6F, 0.4F);
    stage.fillLight({-0.8, 1.9, 5.6}, stage.mood.sun * 0.22F, 0.4F);
}

/// Twelve petals of glass round a golden eye, in small panes of which some have fallen.
void rose(Stage& stage) {
    // The frame is scaled by the radius, so everything below is written for a window of radius 1.
    // The wall cuts its opening from the same constants.
    const auto local = stage.move(roseWindow, {}, roseRadius);
    const Material tracery = limestone.coloured(rgb(0x746470)).mossy(0).withoutItems();
    const float shine = 0.6F + 0.3F * luma(stage.mood.sun);
    constexpr unsigned petals[2][5]{{0xffd070, 0xffa040, 0xff7860, 0xf05890, 0xffb050},
                                    {0xffe0a0, 0x70d0c8, 0x58a0f0, 0x7868e8, 0xffb050}};
    // The fixed seed makes the same panes fall out in each build.
    Random random(5);
    for (int i = 0; i < 48; ++i)
        for (int ring = 0; ring < 10; ++ring) {
            const int petal = i / 4;
            // A petal is four slices wide, and its first and last slices form the rim.
            const bool isRim = i % 4 == 0 || i % 4 == 3;
            // The index into the palette climbs by one for every two rings: ring 2 gives 0, ring 6
            // gives 2 and ring 9 gives 4, the last entry. The minimum guards the array if more
            // rings are added.
            const unsigned colour = ring < 2            ? 0xffe0a0
                                    : ring > 7 && isRim ? 0x8070e0
                                                        : petals[petal % 2][std::min(4, (ring - 1) / 2)];
            // Two neighbouring petals have lost most of their glass from the sixth ring outwards;
            // about three in ten of those panes remain. The test draws a random number for those
            // panes alone, so its order matters to which ones survive.
            if ((petal != 1 && petal != 2) || ring < 5 || random.chance(0.3F))
                sheet(stage, 1, 1, glow(colour, shine * (ring < 2 ? 4 : 2.7F - ring * 0.12F)).varied(0.4F),
                      [&](float u, float v) {
                          // A slice spans pi / 24, so 48 of them close the circle, and ten rings
                          // reach from the centre to radius 1.
                          const float angle = (i + u) * pi / 24, out = (ring + v) / 10;
                          return Vec3{std::cos(angle) * out, std::sin(angle) * out, 0.03};
                      });
        }
    hoop(stage, {}, 0.2F, 0.022F, tracery, towardsEye);
    for (int i = 0; i < 12; ++i) {
        // The frame rolls by 30 degrees for each spoke, so the tracery is drawn once, along x, and
        // repeated.
        const auto spoke = stage.move({}, {.roll = i * pi / 6});
        tube(stage, {{0.2, 0, 0}, {0.62, 0, 0}}, 0.014F, 0.02F, tracery);
        for (const float side : {-1, 1}) {
            // The branches end at 0.206 / 0.77, which is 15 degrees off the spoke, half the way to
            // the next. There they meet the branches of the neighbouring spoke. The inner pair and
            // the small ring at 0.87, 0.233 use the same angle, so a different number of spokes
            // needs new figures.
            tube(stage, {{0.6, 0, 0}, {0.71, side * 0.06F, 0}, {0.77, side * 0.206F, 0}}, 0.018F, 0.016F, tracery);
            tube(stage, {{0.4, 0, 0}, {0.47, side * 0.04F, 0}, {0.51, side * 0.137F, 0}}, 0.007F, 0.007F, tracery);
        }
        hoop(stage, {0.86, 0, 0}, 0.115F, 0.016F, tracery, towardsEye);
        hoop(stage, {0.87, 0.233, 0}, 0.07F, 0.01F, tracery, towardsEye);
    }
    for (const float radius : {1.0F, 1.2F})
        hoop(stage, towardsEye * 0.11F, radius, 0.035F, carvedStone.withoutItems(), towardsEye);
    // The 36 stones fill the band between the two hoops. At radius 1.1 each has 0.192 of the
    // circle to itself and is 0.19 high, which leaves a fine joint.
    for (int i = 0; i < 36; ++i) {
        const auto stone = stage.move({}, {.roll = i * pi / 18});
        box(stage, {1.1, 0, 0}, {0.2, 0.19, 0.22}, carvedStone.varied(0.25F).withoutItems());
        blob(stage, {1.1, 0, -0.11}, 0.035F, carvedStone.withoutItems(), 0, 4);
    }
    stage.lamp(towardsEye * 0.5F, rgb(0xffa058) * (shine * 1.5F), 0.2F, 22);
    stage.sprite({Sprite::Kind::Spark, towardsEye * 0.2F, stage.mood.sun * 0.5F, 0.3F, 1});
    // Seven rays of puffs slant down from the window towards the viewer, with even rays five times
    // as strong as odd ones. The sine fades each ray in from nothing and out again, so that no
    // hard end shows.
    for (int ray = 0; ray < 7; ++ray)
        for (int i = 0; i < 44; ++i) {
            const Vec3 heading{ray * 0.3F - 1.15F, -2.7, -1.6};
            stage.sprite({Sprite::Kind::Puff, heading * (0.2F + i / 52.0F), stage.mood.sun * 0.36F, 0.07F + i * 0.005F,
                          (ray % 2 ? 0.015F : 0.075F) * std::sin(pi * i / 44)});
        }
}

void chancel(Stage& stage) {
    // These must stay compile-time constants, because the lambda below uses them without capturing
    // them.
    constexpr float sill = 1.55F, springing = 2.35F, half = 0.33F;
    // The function given to masonry returns true where there is to be no stone: above the broken
    // gable, in the rose and in the three lancets.
    masonry(stage, {-3.3, 0}, {3.3, 8.6}, 0.21F, limestone.coloured(rgb(0x9498b0)).varied(0.42F), [](float x, float y) {
        // The left side is whole. From x 0.6 the top begins to crumble, and at the far right it
        // has lost at least 2.3.
        const float broken = ramp(0.6F, 2.4F, x) * (0.5F + 1.2F * noise({x * 2, 0, 0})) + ramp(2.2F, 3.3F, x) * 1.8F;
        // This is the distance to the nearest window's middle. The clamp keeps it to three
        // windows: at x 2.9 the rounding gives 2, which would cut a fourth opening at 2.7, but the
        // clamp makes it 1.
        const float light = std::abs(x - std::clamp(std::round(x / 1.35F), -1.0F, 1.0F) * 1.35F);
        return y > 8.5F - std::abs(x) * 0.85F - broken || std::hypot(x, y - roseWindow.y) < roseRadius * 1.08F ||
               (y > sill && light < lancetWidth(half + 0.06F, y - springing));
    });
    rose(stage);
    // The coping stops before x 0.9, where the gable is broken. Its slope of 0.85 is the wall's
    // own, and a roll of 0.7 radians lays the stones along it.
    for (float x = -2.9F; x < 0.9F; x += 0.3F) {
        const auto coping = stage.move({x, 8.58F - std::abs(x) * 0.85F, 0}, {.roll = x < 0 ? 0.7F : -0.7F});
        box(stage, {}, {0.4, 0.24, 0.42}, carvedStone.varied(0.3F), 0.03F, 0.015F);
    }
    lathe(stage, up * 8.6F, 0.5F, {{0.4, 0}, {0.2, 0.2}, {0.34, 0.45}, {0.1, 0.7}, {0, 1}}, carvedStone, 8);
    pointedArch(stage, {0, 7.25, -0.05}, 0.24F, 0.13F, 0.3F);
    for (const float side : {-1, 1})
        for (int tier = 0; tier < 3; ++tier) {
            // Each tier stands 0.15 further back than the one beneath, so the buttress steps in as
            // it rises.
            const auto buttress = stage.move({side * 2.2F, 0, -0.5F + tier * 0.15F});
            masonry(stage, {-0.2, tier * 1.4F}, {0.2, tier * 1.4F + 1.4F}, 0.2F, limestone);
            box(stage, {0, tier * 1.4F + 1.42F, 0.05}, {0.52, 0.12, 0.45}, carvedStone.mossy(0.3F), 0.03F, 0.01F);
        }
    // The middles must agree with the spacing of 1.35 in the wall's opening test, or the frames
    // will miss their holes.
    for (const float x : {-1.35F, 0.0F, 1.35F}) {
        pointedArch(stage, {x, springing, -0.04}, half, 0.15F, 0.3F);
        {
            const auto glazing = stage.move({x, springing + 0.1F, 0.05}, {}, 0.62F);
            leadedLight(stage, {}, 0.6F, 1.4F);
        }
        box(stage, {x, sill, -0.12}, {1.05, 0.1, 0.45}, carvedStone);
        for (const float side : {-1, 1})
            cylinder(stage, {x + side * (half + 0.06F), sill, -0.1}, 0.08F, springing - sill, carvedStone, 10);
    }
    // The treads are 0.15 lower and 0.38 nearer at each step, and deep enough to run on beneath
    // the one above. Odd steps are shifted by 0.3 so that the joints do not line up.
    for (int step = 0; step < 4; ++step)
        for (int i = -3; i <= 3; ++i)
            box(stage, {i * 0.8F + step % 2 * 0.3F, chancelFloor - step * 0.15F - 0.08F, -1.1F - step * 0.38F},
                {0.78, 0.16, 2.2}, limestone.mossy(0.1F), 0.03F, 0.018F);

    const auto altar = stage.move({0, chancelFloor, -1.45});
    box(stage, up * 0.35F, {1.4, 0.7, 0.6}, limestone);
    box(stage, up * 0.75F, {1.7, 0.12, 0.8}, carvedStone, 0.03F, 0.012F);
    for (const float x : {-0.45F, 0.0F, 0.45F}) {
        hoop(stage, {x, 0.38, -0.31}, 0.17F, 0.028F, carvedStone, towardsEye);
        blob(stage, {x, 0.38, -0.3}, 0.06F, carvedStone, 0.4F);
    }
    for (int i = 0; i < 6; ++i)
        candle(stage, {(i % 2 ? 1 : -1) * (0.5F + i * 0.05F), 0.81, -0.25F + i * 0.03F}, 0.12F + i * 0.04F,
               i < 2 ? 0.4F : 0);
    // The remainder by 3 picks a step and uses the same 0.15 and 0.38 as the stairs, so the
    // candles stand on the treads, 0.13 behind the edge. Only numbers 0, 5 and 10 cast light.
    for (int i = 0; i < 12; ++i)
        candle(stage, {(i % 2 ? 1 : -1) * (0.75F + i * 0.06F), i % 3 * -0.15F, -0.62F - i % 3 * 0.38F},
               0.12F + i % 4 * 0.05F, i % 5 ? 0 : 0.25F);
    stage.nook({0, 0.81, -0.2});
}

void arcades(Stage& stage) {
    constexpr float bay = 2.1F, springing = 3.1F;
    {
        // A quarter turn lets the arcade be built along x like any wall. Negative x runs from the
        // east wall towards the viewer.
        const auto north = stage.move({-aisle, 0, 0}, {pi / 2});
        for (int i = 0; i < 3; ++i) {
            clusteredPier(stage, {-0.4F - i * bay, 0, 0}, springing, true);
            pointedArch(stage, {-0.4F - (i + 0.5F) * bay, springing, 0}, 0.82F, 0.24F, 0.5F);
        }
        // Three arches need a fourth pier to close the row.
        clusteredPier(stage, {-0.4F - 3 * bay, 0, 0}, springing, true);
        masonry(stage, {-6.8, springing}, {0, 7}, 0.22F, limestone, [](float x, float y) {
            // Gives the distance from the middle of the nearest bay. At x -1.45 it is 3.15 modulo
            // 2.1, less 1.05, which is 0. The added bay keeps the first argument positive near x
            // 0, since fmod keeps the sign of what it divides.
            const float fromMiddle = std::abs(std::fmod(-x - 0.4F + bay, bay) - bay / 2);
            return fromMiddle < lancetWidth(0.95F, y - springing) ||
                   y > 5.6F + x * 0.13F + noise({x * 1.5F, 0, 0}) * 1.1F;
        });
    }
    // On this side two piers and a single arch stand, at the same depths as the first two piers
    // opposite, so a garland at z -2.5 runs from pier to pier.
    clusteredPier(stage, {aisle, 0, -2.5}, springing, true);
    {
        const auto south = stage.move({aisle, 0, -1.45}, {pi / 2});
        pointedArch(stage, up * springing, 0.82F, 0.24F, 0.5F);
    }
    clusteredPier(stage, {aisle, 0, -0.4}, springing, true);
    stage.nook(clusteredPier(stage, {2.45, 0, -4.4}, 1.35F, false));
    lantern(stage, {-aisle + 0.1F, 3.2, -3.55}, 0.38F, 0.95F, 0.7F);
    if (stage.mood.festival > 0)
        garland(stage, {-aisle, 3.2, -2.5}, {aisle, 3.2, -2.5}, 0.5F);
}

void nave(Stage& stage) {
    for (int i = 0; i < 170; ++i) {
        Random random(i);
        // Slabs lie ten to a row, and odd rows are shifted by half a slab. Number 13 is column 3
        // of row 1, so it lies at x -0.44, z 3.9.
        const float x = (i % 10 - 4.5F + i / 10 % 2 * 0.5F) * 0.44F, z = 3.6F + i / 10 * 0.3F;
        // No slab is laid in the pool, and more are missing towards the sides: 8 in 100 at the
        // middle, 48 in 100 at x 2. Each slab has its own seed, so a skipped one does not disturb
        // the rest.
        if (ground(x, z) < -0.12F || random.chance(0.08F + 0.2F * std::abs(x)))
            continue;
        const auto local = stage.move({x, -0.03, z}, {naveYaw + random(-0.1F, 0.1F), random(-0.05F, 0.05F)});
        box(stage, {}, {0.41, 0.1, 0.27}, limestone.coloured(rgb(i % 3 ? 0xb0a4a4 : 0x94889c)), 0.025F, 0.01F);
    }
    // The sheet is a plain square, far larger than the pool. It lies at -0.1, under the floor, and
    // so shows only where the ground dips below that.
    sheet(stage, 4, 4, water.coloured(rgb(0x305870)), [](float u, float v) {
        return SheetPoint{{u * 3 - 1.2F, -0.1, 3.8F + v * 3}, {u * 3, 0, v * 3}};
    });
    readingAngel(stage, {-1.5, 0, 6.9});
    pew(stage, {2.05, 0, 7.3}, {-0.6F, 0.05F});
    for (int i = 0; i < 5; ++i)
        candle(stage, {-1.15F + i * 0.07F, 0.02, 6.4F + i % 3 * 0.09F}, 0.1F + i * 0.04F, i == 2 ? 0.3F : 0);

    constexpr Vec3 font{-1.55, 0, 4.45};
    // The profile climbs the outside to the rim at 0.76, then turns inwards and down to 0.6, which
    // hollows out the bowl.
    lathe(stage, font, 1,
          {{0.32, 0},
           {0.3, 0.1},
           {0.14, 0.2},
           {0.13, 0.42},
           {0.34, 0.56},
           {0.4, 0.76},
           {0.4, 0.76},
           {0.33, 0.76},
           {0.3, 0.6}},
          carvedStone.mossy(0.2F));
    for (int i = 0; i < 14; ++i)
        hoop(stage, font + around(i * pi / 7) * 0.375F + up * 0.65F, 0.06F, 0.014F, carvedStone, around(i * pi / 7));
    for (int i = 0; i < 9; ++i) {
        const Vec3 at = font + around(i * 2.4F) * (0.1F * std::sqrt(float(i))) + up * 0.74F;
        bush(stage, at, 0.1F, 40, 0.06F);
        if (stage.mood.flowers > 0)
            flowers(stage, at, 0.16F, rgb(i % 2 ? 0xf890b0 : 0xfff0e8), Flower::Globe);
    }
    {
        // The roll lays the column on its side, so that its own upward axis runs along the floor.
        // Drums 0.42 long at steps of 0.45 leave open joints.
        const auto fallen = stage.move({1.15, 0.2, 4.15}, {.yaw = 0.75F, .roll = -pi / 2});
        for (int drum = 0; drum < 3; ++drum)
            for (int i = 0; i < 7; ++i)
                cylinder(stage, around(i * pi / 3) * (i < 6 ? 0.2F : 0) + up * (drum * 0.45F), i < 6 ? 0.065F : 0.21F,
                         0.42F, carvedStone.mossy(0.3F), 12);
    }
    for (int i = 0; i < 34; ++i) {
        Random random(i + 300);
        // The distance from the middle grows with z, so the rubble keeps to both sides of a
        // widening lane: at z 5 it lies between 1.5 and 2.4 out. Here z must be drawn first,
        // because x is made from it.
        const float z = random(4.2F, 8), x = (i % 2 ? 1 : -1) * random(0.3F, 0.48F) * z;
        const auto local = stage.move({x, 0.04, z}, {random.angle(), random(-0.4F, 0.4F)});
        box(stage, {}, Vec3{0.38, 0.22, 0.25} * random(0.5F, 1.2F), limestone.mossy(0.3F), 0.03F, 0.02F);
    }
    lantern(stage, {1.35, 0.02, 6.1}, 0.36F, 0, 0.35F);
}

void wisteria(Stage& stage, Vec3 top, float drop, Random& random) {
    bush(stage, top, 0.13F, 16, 0.11F);
    // The colour is drawn even when no blossom follows, so a mood without flowers leaves the
    // caller's random sequence, and thus the later clusters, unchanged.
    const Vec3 colour = random.colour({0xb898f0, 0xd8b8f8, 0x9878e0});
    // Nine tufts reach the full drop, shrinking from 0.055 to 0.015 and growing paler towards the
    // tip.
    for (int i = 0; i < 9 && stage.mood.flowers > 0.5F; ++i)
        bush(stage, top - up * (drop * i / 8), 0.055F - i * 0.005F, 12 - i, 0.045F, colour * (1 + i * 0.05F));
}

void overgrow(Stage& stage) {
    const Camera& camera = stage.camera;
    const Path bough{camera.at(1300, 420, 6), camera.at(1170, 190, 6), camera.at(1020, 90, 6.2F),
                     camera.at(860, -10, 6.6F)};
    const Path other{camera.at(-80, 260, 5.4F), camera.at(90, 110, 5.4F), camera.at(270, 70, 5.8F),
                     camera.at(420, -20, 6.2F)};
    // One sequence serves both boughs and is passed on to wisteria by reference. An extra draw
    // anywhere in the loop shifts every cluster after it.
    Random random(9);
    for (const Path& path : {bough, other}) {
        tube(stage, path, 0.14F, 0.04F, bark.withoutItems(), 0.22F);
        stage.fillLight(along(path, 0.5F) + Vec3{0, -0.7, -1}, stage.mood.skyLight * 2 + stage.mood.sun * 0.2F);
        for (int i = 0; i < 46; ++i) {
            const Vec3 top = along(path, i / 45.0F) + random.within({0.3, 0.3, 0.25}) + Vec3{0, 0.05, 0.3};
            wisteria(stage, top, random(0.3F, 0.6F), random);
        }
    }
    meadow(stage, {-40, 950, 1240, 1740}, 0.9F);
    ivy(stage, {0, 0, 460, 1250}, 0.36F);
    ivy(stage, {900, 0, 1200, 1300}, 0.4F);
    // Rambling roses.
    stage.shows("Rose");
    stage.scatter(520, {0, 330, 1200, 1250}, [&](const Hit& hit, Random& own) {
        // Roses keep to the edges of the picture, left of x 240 or right of 1040. The noise test
        // then gathers them in patches instead of an even sprinkling.
        const bool atSide = std::abs(camera.project(hit.position).x - 640) > 400;
        if (!atSide || hit.material.surface != Surface::Stone || noise(hit.position * 1.3F) < 0.56F)
            return;
        const Vec3 at = hit.position + hit.normal * 0.08F;
        bush(stage, at, 0.12F, 22, 0.08F);
        for (int i = 0; i < 3 && stage.mood.flowers > 0.5F; ++i)
            bush(stage, at + own.within(0.13F) + towardsEye * 0.12F, 0.02F, 22, 0.052F, rgb(i ? 0xff98b8 : 0xffe0e8));
    });
    ivy(stage, {460, 640, 900, 960}, 0.12F);
    ivy(stage, {400, 100, 1000, 330}, 0.42F, 0.11F);
    mossCushions(stage, {});
    litter(stage, {0, 1000, 1200, 1648}, 400, 0.04F, {0xb898f0, 0xd8b8f8});
    stage.scatter(90, {300, 1250, 1000, 1648}, [&](const Hit& hit, Random& own) {
        // The pads leave a strip of open water between x 0 and 0.6.
        if (hit.material.surface == Surface::Water && hit.position.y < 0 && std::abs(hit.position.x - 0.3F) > 0.3F)
            lilyPad(stage, hit.position, own(0.08F, 0.13F));
    });
    for (const Vec3 bank : {Vec3{-4.4, 0.6, 8.6}, Vec3{1.9, 0.8, 9}, Vec3{-2.4, 0.85, 9.8}})
        smoke(stage, bank, {2.4, 0.1, 0}, 0.42F, stage.mood.skyLight * 1.2F + stage.mood.horizon * 0.15F, 0.2F);
    const auto near = stage.foreground();
    fern(stage, camera.at(-30, 1790, 3), 0.6F, stage.mood.leafDark * 0.4F);
    fern(stage, camera.at(1240, 1800, 3), 0.55F, stage.mood.leafDark * 0.4F);
}

void build(Stage& stage) {
    setLight(stage);
    terrain(stage, ground, 3.2F, 70);
    {
        // The frame covers the chancel and the arcades and must end before the nave, which is
        // placed in world coordinates and adds the yaw itself.
        const auto local = stage.move(eastWall, {naveYaw});
        chancel(stage);
        arcades(stage);
    }
    nave(stage);
    hills(stage, 160, 12, 0.7F, turf);
    smoke(stage, {-2, 1.6, 15}, {6, 0, 0}, 1.4F, stage.mood.sunlitFog * Vec3{2.4, 2, 1.1}, 0.7F);
    // The heights are set by hand below zero, because the ground drops away behind the chapel.
    for (const Vec3 at : {Vec3{-6, -1, 15}, Vec3{-4, -4, 20}, Vec3{9, -3, 18}, Vec3{-9, -4, 22}})
        tree(stage, at, 7, 0.5F);
    for (const Vec3 at : {Vec3{-3.9, 0.4, 9}, Vec3{-4.4, 0.4, 11}, Vec3{4.4, 0.4, 10}, Vec3{5.2, 0.5, 12}})
        bush(stage, at, 0.9F, 1200, 0.15F);
    overgrow(stage);
    stage.keepClear({480, 280, 910, 720});
    stage.keepClear({470, 720, 920, 850});
    stage.keepClear({780, 0, 1200, 260});
    stage.keepClear({220, 830, 420, 1140});
}

// Starts from the morning mood and changes only what is listed. The sunlit fog also tints the bank
// of smoke that build puts behind the east wall.
Mood violetDawn() {
    Mood mood = moods::morning();
    mood.sun = {4.4, 2.7, 1.5};
    mood.skyLight = {0.26, 0.29, 0.58};
    mood.groundLight = {0.14, 0.12, 0.18};
    mood.zenith = {0.3, 0.24, 0.8};
    mood.horizon = {2.6, 1.35, 0.9};
    mood.clouds = 0.6F;
    mood.brightness = 1.09F;
    mood.sunlitFog = {2, 1.1, 0.6};
    mood.leafDark = rgb(0x2c6858);
    mood.leafLight = rgb(0x88b058);
    mood.grassLight = rgb(0x8cac54);
    mood.shadowTint = {0.045, 0.03, 0.09};
    return mood;
}

} // namespace

Place describeRuinedChapel() {
    using namespace themes;
    return {.build = build,
            .mood = violetDawn(),
            .story = "At dawn the wind is sighing in the arches of the old chapel, and you stand still to listen. It "
                     "does not sound angry at all, only lonely. A stone angel holds out her book towards the town, "
                     "where the library is.",
            .themes = {Treasure, Forest, Music, Magic},
            .favourites = {"Bell", "Dove", "Harp", "Shield", "Bat", "Crown"},
            .unwanted = {"Radio", "Megaphone", "Saxophone", "Maracas", "Canoe", "Tent", "Stone Head", "Saw", "Banjo",
                         "Guitar", "Deer", "Money Bag", "Beaver", "Oyster", "Map", "Shovel"},
            .focus = {690, 620, 0}};
}

} // namespace art::scenes
