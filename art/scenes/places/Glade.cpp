/*
 * Builds a woodland picture: a stepped brook with a footbridge, a cottage, two old trees and the
 * growth over them. `brookAt` gives the brook's middle and `levelAt` its height at each depth; the
 * ground, water, stones and bridge are all placed from these two, so they bend together. `build`
 * sets the camera first, since many points are given in picture coordinates, and lays the terrain
 * before what stands on it. Growth follows once there are surfaces to grow on, and the dark
 * foreground leaves come last.
 */
#include "art/scenes/kit/Kit.hpp"

namespace art::scenes {
namespace {

constexpr Material timber = paleWood.mossy(0.1F);
constexpr Material teal = paintedWood(0x2f8690);
// Depths of the three falls, shared by the ground, the water, its churn and the mist.
constexpr std::array fallDepths{5.75F, 8.8F, 11.6F};

/// The brook comes down in three steps, each `softness` metres longer on the banks than in the water.
float levelAt(float z, float softness) {
    // Paired by index with `fallDepths`, so both arrays need the same length. Past the last fall
    // the level is 1.52, the sum of the three.
    constexpr std::array heights{0.32F, 0.45F, 0.75F};
    float level = 0;
    for (std::size_t i = 0; i < heights.size(); ++i)
        level += heights[i] * ramp(-0.1F - softness, 0.1F + softness, z - fallDepths[i]);
    return level;
}

float brookAt(float z) {
    return 0.35F + (z - 4) * 0.2F + 0.28F * std::sin(z * 1.1F + 1.6F);
}

float ground(float x, float z) {
    // Zero in the channel and one on the full bank, reached 0.95 from the brook's middle. Nearer
    // than depth 6 the channel widens, by 0.25 on each side at depth 4.
    const float bank = ramp(0.35F, 0.95F, std::abs(x - brookAt(z)) - 0.25F * ramp(6, 4, z));
    // The same `bank` value softens the steps, so falls are sharp in the water and become gentle
    // slopes on the grass. The bed lies 0.2 below the water and the full bank at least 0.16 above
    // it where `fractal` is not negative.
    return levelAt(z, bank * 0.9F) - 0.2F + bank * (0.36F + 0.22F * fractal({x, 0, z}));
}

Vec3 on(float x, float z) {
    return onGround(ground, x, z);
}

void setLight(Stage& stage) {
    stage.camera = {.height = 3.3F, .horizon = 560};
    // Members left out here take their defaults, as the whole of `air` is replaced.
    stage.air = {.sunDirection{0.62, 0.8, -0.04},
                 .shadowReach = 2.2F,
                 .dapple =
                     [](Vec3 at) {
                         // 1 at the middle of the clearing, 0 at the rim of an ellipsoid and
                         // negative outside. Height counts strongly: one unit up weighs as much as
                         // 3.8 sideways.
                         const float clearing = 1 - length((at - Vec3{-1.2, 0, 7.2}) / Vec3{3.8, 1, 4.6});
                         // With both noises at 0.5 the sum is 0.45. The clearing adds 0.19 at its
                         // middle, giving 0.64 and full sun; far away it takes off 0.04, giving
                         // 0.41 and shade. The lower limit keeps distant noise peaks able to let
                         // light through.
                         return ramp(0.52F, 0.62F,
                                     noise(at * 1.25F) * 0.7F + noise(at * 4) * 0.2F +
                                         std::max(clearing, -0.2F) * 0.19F);
                     },
                 .fogStart = 9.5F,
                 .fogRate = 0.055F,
                 .enclosure = 1,
                 .shafts = 1.1F,
                 .shaftStart = 9.5F,
                 .playDepth = 10.5F,
                 .brightness = 0.98F};
}

void brook(Stage& stage) {
    sheet(stage, 40, 400, water, [](float u, float v) {
        // The sheet reaches 1.2 to each side, past the edge of the channel, so its borders run in
        // under the banks.
        const float z = 3.2F + v * 14, across = (u - 0.5F) * 2.4F;
        // Shifts the depth at which the level is read, which makes the lip of each fall uneven
        // instead of a straight line.
        const float ragged = z + 0.5F * (fractal({across * 2.5F, 0, z * 2.5F}) - 0.5F);
        // Foam strength: full within 0.1 in front of a fall, gone at 0.75, and zero above the fall
        // through the comparison. It travels to the water material as the second pattern
        // coordinate.
        float churn = 0;
        for (const float fall : fallDepths)
            churn += ramp(0.75F, 0.1F, fall - ragged) * (ragged < fall);
        return SheetPoint{{brookAt(z) + across, levelAt(ragged, 0.07F), z}, {across, churn, z}};
    });
    for (float z = 3.8F; z < 14; z += 0.29F)
        for (const float side : {-1, 1}) {
            Random random = stage.random({side, 0, z});
            // The widening term repeats the one in `ground`; without it the near stones would
            // stand in the channel.
            const Vec3 at = on(brookAt(z) + side * (random(0.58F, 0.8F) + 0.25F * ramp(6, 4, z)), z);
            boulder(stage, at, random(0.13F, 0.27F));
        }
    // Here x is an offset from the brook's middle, not a world position. The height comes from the
    // water level and not from the ground, so the stones show above the surface.
    for (const Vec3 rock : {Vec3{0.3, 0, 5.1}, Vec3{-0.12, 0, 5.85}, Vec3{0.2, 0, 8.85}, Vec3{-0.2, 0, 11.65}})
        boulder(stage, {brookAt(rock.z) + rock.x, levelAt(rock.z, 0), rock.z}, 0.15F);
    // The mist starts 0.4 in front of the fall and so takes its height from the lower pool.
    for (const float z : fallDepths)
        smoke(stage, {brookAt(z) - 0.4F, levelAt(z - 0.4F, 0) + 0.06F, z - 0.3F}, {0.75, 0, 0}, 0.11F,
              stage.mood.skyLight + 0.2F, 0.22F);
    reeds(stage, {brookAt(4.9F) + 0.62F, 0, 4.9}, 0.55F);
    reeds(stage, {brookAt(6.3F) - 0.5F, 0.3, 6.3}, 0.42F);

    // At depth 7.1 the water stands at 0.32, between the first and second falls, so the bridge's
    // origin is 0.23 above it.
    const auto crossing = stage.move({brookAt(7.1F), 0.55, 7.1}, {-0.15F});
    footbridge(stage, {}, 2.1F, 0.76F);
}

// Works in the frame set by `cottage`: the front wall is near z 0, the house runs back to 2.3 and
// negative z faces outwards.
void cottageWalls(Stage& stage) {
    const Material stone = sandstone.mossy(0.18F);
    box(stage, {0, 0.7, 1.15}, {2.5, 2, 2.3}, plaster);
    slab(stage, {0, 1.65, 0.05}, {{-1.3, 0}, {1.3, 0}, {0, 1.6}}, 0.1F, plaster);
    // The stonework starts at -0.4, below the floor, so that uneven ground leaves no gap. The
    // archway leaves room for the door, and both are centred on x -0.55.
    masonry(stage, {-1.3, -0.4}, {1.3, 0.5}, 0.17F, stone, archway({-0.55, 1}, 0.36F, 1.1F));
    for (const float x : {-1.25F, 1.25F})
        beam(stage, {x, 0.5, -0.04}, {x, 1.7, -0.04}, 0.13F, darkWood);
    beam(stage, {-1.4, 1.7, -0.06}, {1.4, 1.7, -0.06}, 0.16F, darkWood);
    beam(stage, {0, 2.6, -0.02}, {0, 3.2, -0.02}, 0.1F, darkWood);
    for (const float side : {-1, 1})
        tube(stage, {{side * 0.42F, 1.72, -0.01}, {side * 0.48F, 2.05, -0.01}, {side * 0.7F, 2.35, -0.01}}, 0.045F,
             0.045F, darkWood);
    door(stage, {-0.55, -0.05, -0.08}, 0.68F, 1.38F, teal, stone);
    stairs(stage, {-0.55, -0.42, -0.85}, 1, 3, granite.mossy(0.2F), 0.12F, 0.24F);
    roundWindow(stage, {0, 2.22, -0.03}, 0.27F);
    shutteredWindow(stage, {0.58, 1.13, -0.03}, 0.52F, 0.62F, teal);
    box(stage, {0.58, 0.68, -0.24}, {0.85, 0.16, 0.22}, timber);
    // Six plants from 0.23 to 0.93, centred on 0.58 like the window and its box. The vines cycle
    // through three lengths.
    for (int i = 0; i < 6; ++i) {
        const Vec3 at{0.23F + i * 0.14F, 0.75, -0.27};
        bush(stage, at, 0.09F, 40, 0.06F);
        vine(stage, at + towardsEye * 0.11F, 0.15F + i % 3 * 0.1F, 0.06F, leafColour(stage, at));
        if (stage.mood.flowers > 0)
            flowers(stage, at, 0.18F, rgb(i % 2 ? 0xf04868 : 0xffc0d0), Flower::Globe);
    }
    wallLantern(stage, {-1.25, 1.5, -0.1}, 0.32F);

    // Turns the frame to the right-hand wall, so x now runs along the depth of the house; anything
    // for the front must come before this.
    const auto side = stage.move({1.2, 0, 0}, {pi / 2});
    masonry(stage, {0, -0.4}, {2.3, 1.6}, 0.17F, stone);
    roundWindow(stage, {1.1, 0.95, -0.13}, 0.26F);
}

void cottage(Stage& stage) {
    const auto local = stage.move(on(-1.25F, 9) + up * 0.1F, {-0.5F});
    const Material tiles = roofTile.mossy(0.36F);
    cottageWalls(stage);
    roof(stage, {0, 3.3, -0.35}, 1.66F, 1.92F, 2.85F, tiles);
    chimney(stage, {0.3, 2.7, 1.95}, 0.48F, 1.15F, sandstone.mossy(0.2F));
    {
        // The braces end this turn, so the nooks and props after them are again in the cottage's
        // frame.
        const auto dormer = stage.move({1.22, 1.95, 0.85}, {pi / 2});
        slab(stage, {0, 0, 0.4}, {{-0.32, 0}, {0.32, 0}, {0.32, 0.45}, {0, 0.78}, {-0.32, 0.45}}, 0.8F, plaster);
        roundWindow(stage, {0, 0.34, -0.02}, 0.18F, 0.12F);
        roof(stage, {0, 0.86, -0.12}, 0.48F, 0.48F, 1.05F, tiles, 0.18F);
    }
    stage.nook(barrel(stage, {1.62, -0.35, -0.1}, 0.72F, oak.mossy(0.1F)));
    woodpile(stage, {0.75, -0.25, -0.45}, 5, 3);
    pottedPlant(stage, {-1.25, -0.2, -0.5}, 0.24F);
    stage.nook({0.08, 1.45, -0.08}, Rest::Hanging, "Key");
    stage.nook({-0.55, -0.06, -0.3}, Rest::Standing, "Black Cat");
    stage.nook({0, 3.42, 0.7}, Rest::Standing, "Crow");
}

void oldTrees(Stage& stage) {
    const Camera& camera = stage.camera;
    const Vec3 oakFoot = on(3.25F, 8), elmFoot = on(-3.15F, 6.9F);
    tube(stage,
         {oakFoot - up * 0.3F, oakFoot + Vec3{-0.1, 1.5, 0}, oakFoot + Vec3{0.15, 3, 0}, oakFoot + Vec3{-0.15, 4.6, 0},
          oakFoot + Vec3{0.2, 7, 0}},
         0.85F, 0.5F, bark, 0.2F);
    roots(stage, oakFoot, 0.75F, 2.6F, ground);
    // Given in picture points so that the bough crosses the view where it is wanted; the nooks
    // below follow it through `along`.
    const Path bough{camera.at(1160, 440, 8),   camera.at(1000, 280, 7.8F), camera.at(820, 245, 7.6F),
                     camera.at(640, 170, 7.5F), camera.at(500, 145, 7.7F),  camera.at(420, 20, 8.4F)};
    tube(stage, bough, 0.33F, 0.05F, bark, 0.22F);
    tube(stage, {camera.at(900, 260, 7.7F), camera.at(850, 120, 8), camera.at(740, -20, 8.3F)}, 0.13F, 0.06F, bark,
         0.2F);
    tube(stage,
         {elmFoot - up * 0.3F, elmFoot + Vec3{0.12, 1.6, 0}, elmFoot + Vec3{-0.05, 3.2, 0}, elmFoot + Vec3{0.3, 4.6, 0},
          elmFoot + Vec3{0.1, 6, 0}},
         0.5F, 0.28F, bark, 0.22F);
    roots(stage, elmFoot, 0.45F, 2.8F, ground);
    tube(stage, {camera.at(10, 340, 6.9F), camera.at(130, 215, 6.9F), camera.at(270, 185, 7), camera.at(330, 20, 8.3F)},
         0.17F, 0.04F, bark, 0.2F);

    lantern(stage, camera.at(905, 470, 7.65F), 0.42F, 0.65F, 0.7F);
    lantern(stage, camera.at(190, 350, 6.9F), 0.34F, 0.42F, 0.4F);
    stage.fillLight(camera.at(900, 620, 6), stage.mood.skyLight * 0.9F, 0.6F);
    stage.fillLight({1, 1.4, 4.8}, stage.mood.skyLight * 1.1F, 0.6F);
    bracketFungi(stage, oakFoot + Vec3{-0.6, 1.15, -0.38}, 0.2F, 5);
    if (stage.mood.festival > 0)
        garland(stage, camera.at(60, 420, 7), camera.at(1080, 450, 7.6F), 0.5F);
    // The offsets from the bough's middle shrink along its length, 0.2 here but 0.11 at 0.58,
    // because the bough tapers from 0.33 to 0.05.
    stage.nook(along(bough, 0.23F) + Vec3{0, 0.2, -0.16}, Rest::Standing, "Owl");
    stage.nook(along(bough, 0.58F) + Vec3{0, 0.11, -0.08}, Rest::Standing, "Chipmunk");
    stage.nook(camera.at(205, 196, 6.7F), Rest::Standing, "Nest");
    stage.nook(along(bough, 0.47F) + Vec3{0, -0.12, -0.15}, Rest::Hanging);
    stage.nook(along(bough, 0.74F) + Vec3{0, -0.07, -0.1}, Rest::Hanging);

    // Leaves to cover the ends of the bough and the two side branches.
    for (const Vec3 tip : {camera.at(450, 70, 7.7F), camera.at(315, 70, 7.3F), camera.at(790, 40, 7.7F)})
        bush(stage, tip, {0.45, 0.24, 0.3}, 330, 0.13F);
    for (int i = 0; i < 54; ++i) {
        Random random(i);
        // The canopy hangs lowest at the sides: no droop at x 600, up to 150 at 0 or 1200, which
        // arches it over the view.
        const float x = random(-50, 1250), y = random(-40, 70), droop = square(x / 600 - 1) * random(0, 150);
        bush(stage, camera.at(x, y + droop, random(8.1F, 9.6F)), {0.62, 0.3, 0.5}, 340, 0.15F);
    }
}

void clearing(Stage& stage) {
    steppingStones(stage, ground, {{-1.95, 0, 8.1}, {-1.2, 0, 7.3}, {-0.55, 0, 6.6}, {-0.75, 0, 5.5}, {-0.7, 0, 4.2}},
                   0.6F, 36);
    stump(stage, on(-1.55F, 5.5F), 0.38F, 0.5F, ground);
    // The 0.5 matches the stump's height, so the nook is on its top.
    stage.nook(on(-1.55F, 5.5F) + Vec3{-0.08, 0.5, -0.08}, Rest::Standing, "Teapot");
    // Floating nooks carry the water level as a number: 0.32 above the first fall, 0 below it.
    // Change them along with the steps in `levelAt`.
    stage.nook({brookAt(6.2F) + 0.1F, 0.32, 6.2}, Rest::Floating, "Duck");
    stage.nook({brookAt(4.65F), 0, 4.65}, Rest::Floating, "Sailboat");
    sawnLog(stage, on(1.5F, 4.75F) + up * 0.18F, on(2.9F, 5.9F) + up * 0.2F, 0.24F);
    toadstool(stage, on(-2.2F, 6.1F), 0.8F, rgb(0xd03424));
    toadstool(stage, on(-1.75F, 6.55F), 0.5F, rgb(0xc83c24));
    toadstool(stage, on(2.1F, 6.3F), 0.6F, rgb(0xd03424));
    picketFence(stage, on(-3.3F, 8.3F), on(-2.35F, 7.5F), 0.62F, timber);
    for (const Vec3 at :
         {on(-3.6F, 9), on(-3.9F, 10.5F), on(0.9F, 12.2F), on(3.7F, 11), on(4.3F, 12.5F), on(3.1F, 14.5F)})
        bush(stage, at + up * 0.4F, 0.9F, 1500, 0.15F);
}

void overgrow(Stage& stage) {
    meadow(stage, {-40, 600, 1240, 1740});
    ivy(stage, {0, 0, 1200, 1150}, 0.2F);
    mossCushions(stage, {});
    stage.scatter(380, {100, 60, 1050, 320}, [&](const Hit& hit, Random& random) {
        // The depth limit leaves out the bark of the woodland, which begins at 13.5, and keeps the
        // old trees.
        if (hit.material.surface == Surface::Bark && hit.position.z < 9)
            vine(stage, hit.position + Vec3{0, 0, 0.3}, random(0.2F, 1), 0.08F, leafColour(stage, hit.position));
    });
    stage.scatter(50, {560, 1100, 1000, 1648}, [&](const Hit& hit, Random& random) {
        const Vec3 at = hit.position;
        // Asks for water within about 6 degrees of level, which rules out the falls, and leaves
        // the middle of the brook open.
        if (hit.material.surface == Surface::Water && hit.normal.y > 0.995F && std::abs(at.x - brookAt(at.z)) > 0.28F)
            lilyPad(stage, at, random(0.06F, 0.11F));
    });
    stage.scatter(34, {0, 850, 1200, 1648}, [&](const Hit& hit, Random& random) {
        const Vec3 colour = random.colour({0xd8482c, 0xd89040});
        // The tests are in the loop condition, so an unsuitable hit grows nothing. Steps of 2.1
        // radians set the three about a third of a turn apart.
        for (int i = 0; i < 3 && hit.normal.y > 0.6F && hit.material.surface == Surface::Soil; ++i)
            toadstool(stage, hit.position + around(i * 2.1F) * 0.07F, random(0.08F, 0.18F), colour);
    });
}

void frame(Stage& stage) {
    // Has to live to the end of the function, as it keeps what follows in the foreground.
    const auto near = stage.foreground();
    const Vec3 shade = stage.mood.leafDark * 0.4F;
    fern(stage, stage.camera.at(-30, 1790, 3), 0.6F, shade);
    fern(stage, stage.camera.at(1240, 1790, 3), 0.62F, shade);
    for (int i = 0; i < 6; ++i)
        for (const float x : {i * 22.0F - 10, 1210 - i * 22.0F})
            vine(stage, stage.camera.at(x, -30, 3.5F), 0.55F - i * 0.075F, 0.11F, shade);
}

void build(Stage& stage) {
    setLight(stage);
    terrain(stage, ground, 3.2F, 56);
    brook(stage);
    cottage(stage);
    oldTrees(stage);
    // The strip of 1.2 to each side of the brook matches the half width of the water sheet.
    woodland(stage, ground, 13.5F, 42, 60, [](Vec3 at) { return std::abs(at.x - brookAt(at.z)) < 1.2F && at.z < 24; });
    clearing(stage);
    overgrow(stage);
    frame(stage);
}

} // namespace

// The named nooks in this scene use names from the favourites below; they are plain strings, so a
// renamed item must be changed in both places.
Place describeGlade() {
    using namespace themes;
    return {.build = build,
            .mood = moods::morning(),
            .story =
                "A letter has called you to Mossvale, but Aunt Bryony's cottage stands empty, with the lamps still "
                "burning. In the night a wild wind scattered everything that the valley owns. Somewhere in the moss "
                "lies the key to her workshop.",
            .themes = {Forest, Garden, River},
            .favourites = {"Key", "Owl", "Black Cat", "Duck", "Sailboat", "Teapot", "Nest", "Chipmunk", "Crow", "Kite",
                           "Hedgehog", "Snail", "Butterfly"},
            .unwanted = {"Chilli", "Aubergine", "Thermometer", "Flamingo", "Canoe", "Peanut", "Cactus", "Palette",
                         "Peach", "Banjo"},
            .focus = {480, 720, 0}};
}

} // namespace art::scenes
