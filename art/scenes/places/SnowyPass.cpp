/*
 * Builds a pass under snowy peaks out of height functions, simple solids and seeded random
 * numbers. The height function `ground` shapes the terrain, and `on` reads it again to set props
 * upon it, so a change there moves hut, camp and trees together. `build` sets the camera first,
 * since later steps turn picture positions into points through `stage.camera.at`, and strews the
 * plants last, over whatever the scatter hits. Icicles, roof snow, snow on the near firs and
 * footprints appear when `stage.mood.snow` is above zero; the frozen fall does not ask.
 */
#include "art/scenes/kit/Crags.hpp"
#include "art/scenes/kit/Kit.hpp"

namespace art::scenes {
namespace {

constexpr Material rock = Material{Surface::Stone, rgb(0x747084), 0.1F}.varied(0.25F);
constexpr Material snow = Material{Surface::Snow, rgb(0xe4ecf8)}.varied(0.02F);
constexpr Material ice = Material{Surface::Glaze, rgb(0x90d4f0)}.glowing(0.16F).withoutItems();
constexpr Material logs = paintedWood(0x74503c).varied(0.3F);
constexpr Material red = paintedWood(0xb03028);
// The first is the height of the water, the second a distance: `ground` closes the gorge between z
// 11.4 and 11.8, and the frozen fall hangs at the near edge of that strip.
constexpr float streamLevel = -0.75F, fallDepth = 11.4F;

float gorgeAt(float z) {
    return 0.3F - (z - 6) * 0.24F;
}

// Height of the land as if there were no gorge. It climbs 0.85 between z 5 and 9.5, and past z 15
// falls by 0.22 a unit, which makes it 4.18 lower at z 34, where the last conifers stand.
float bankAt(float x, float z) {
    return 0.85F * ramp(5, 9.5F, z) + 0.3F * (fractal({x * 0.9F, 0, z * 0.9F}) - 0.5F) - 0.22F * std::max(0.0F, z - 15);
}

float ground(float x, float z) {
    // Three ramps multiplied, so a point must pass all of them to be in the gorge: within 1.35 of
    // the centre line, past z 5.8 and short of z 11.8. The cut has its full depth within 1.05, and
    // the strip between makes the sloping wall.
    const float inGorge =
        ramp(1.35F, 1.05F, std::abs(x - gorgeAt(z))) * ramp(5.8F, 6.5F, z) * ramp(fallDepth + 0.4F, fallDepth, z);
    return blend(bankAt(x, z), streamLevel - 0.3F, inGorge);
}

Vec3 on(float x, float z) {
    return onGround(ground, x, z);
}

void setLight(Stage& stage) {
    stage.camera = {.height = 3.2F, .horizon = 720};
    // In winter the sun leaves the pass early and lingers on the peaks.
    stage.air = {.sunDirection{0.85, 0.3, -0.4},
                 .dapple =
                     [gleam = stage.mood.snow > 0 ? 0.14F : 0.8F](Vec3 at) {
                         if (at.z < 40)
                             return gleam * ramp(0.46F, 0.62F, noise(at * Vec3{0.2, 1, 0.8}));
                         // Far off, brightness rises with distance from 0.04 to 1.1 - 0.7 * gleam,
                         // which is about 1.0 with snow and 0.54 without. The noise shifts the
                         // edge unevenly, so the shadow does not end in a straight line.
                         return blend(0.04F, 1.1F - gleam * 0.7F, ramp(92, 120, at.z + 14 * noise(at * 0.1F)));
                     },
                 .fogStart = 11,
                 .fogRate = 0.004F,
                 .moon{930, 150, 30},
                 .playDepth = 11.5F};
}

/// The texture's x says how much bare rock there is.
Vec3 snowfields(Vec3 at, Vec3 colour) {
    return mix(snow.colour, colour, ramp(0.45F, 0.55F, at.x));
}

// Draws one mountain as a sheet hung from `summit`. `drop` tells how far the surface lies below
// that point as a share of `height`, and its slope then decides where snow can lie.
void peak(Stage& stage, Vec3 summit, float height) {
    const auto drop = [&](float x, float z) {
        const Vec3 at =
            Vec3{x, summit.x, z} + swirl({x * 4, summit.x, z * 4}) * 0.05F * ramp(0, 0.2F, std::hypot(x, z));
        // A horn of four faces, with a lower shoulder to its right, scored by gullies.
        const auto horn = [](float across, float back) {
            return std::abs(across - back * 0.22F) * (across < 0 ? 0.8F : 1.05F) +
                   std::abs(back - across * 0.1F) * 0.7F;
        };
        // The smaller drop is the higher ground, so `min` joins the two horns. The shoulder starts
        // 0.13 down: at its own top, x 0.2 and z -0.06, the main horn has already fallen by about
        // 0.28, and so the shoulder wins.
        const float mass = std::min(horn(at.x, at.z), 0.13F + horn(at.x - 0.2F, at.z + 0.06F));
        float gullies = 0;
        for (const float size : {4.0F, 9.0F, 19.0F, 41.0F})
            gullies += std::abs(noise(at * Vec3{size, 1, size * 0.55F}) - 0.5F) * 1.4F / size;
        // Gullies fade out near the top, and the floor of 0.03 blunts the point. A peak 52 high
        // therefore reaches no higher than 1.56 below `summit`.
        return std::max(0.03F, mass + gullies * ramp(0, 0.15F, mass));
    };
    const Material material = Material{Surface::Snow, rgb(0x585878)}.patterned(snowfields).varied(0).withoutItems();
    sheet(stage, 300, 200, material, [&](float u, float v) {
        const float x = u * 2.2F - 1.1F, z = v * 1.1F - 0.95F, here = drop(x, z);
        // Two neighbours 0.008 away give the slope, and 125 is 1 / 0.008, so the step and the
        // factor must change together.
        const float steepness = std::hypot(drop(x + 0.008F, z) - here, drop(x, z + 0.008F) - here) * 125;
        // `drop` counts downwards, hence the minus. The texture's x is the bareness that
        // `snowfields` reads: a slope of 2 gives 0.51, about half bare, low flanks gain up to
        // 0.09, and the noise frays the edge.
        return SheetPoint{summit + Vec3{x, -here, z} * height,
                          {steepness * 0.255F + 0.09F * ramp(0.15F, 0.4F, here) +
                               0.4F * (noise({x * 14, here * 60 + x * 24, 0}) - 0.5F),
                           0, 0}};
    });
}

/// The observatory as it looks from the pass.
void farObservatory(Stage& stage, Vec3 foot) {
    // `local` is not read again, but it must have a name: the moved frame lasts as long as it
    // does, and the coordinates below are measured from `foot` at 1.3 times their size.
    const auto local = stage.move(foot, {}, 1.3F);
    const Material stone = Material{Surface::Plain, rgb(0x686078)}.withoutItems();
    box(stage, {0.1, -0.3, 0}, {3.6, 1.8, 2}, stone);
    cylinder(stage, {-0.6, 0, 0}, 1, 1.7F, stone);
    blob(stage, {-0.6, 1.7, 0}, 1.05F, Material{Surface::Snow, rgb(0x488890)});
    tube(stage, {{-0.6, 1.9, -0.4}, {-1.9, 3.2, -0.6}}, 0.14F, 0.2F, brass);
    cylinder(stage, {1.3, 0, 0}, 0.42F, 2.6F, stone);
    lathe(stage, {1.3, 2.6, 0}, 1, {{0.6, 0}, {0.2, 0.6}, {0, 1.4}}, red);
    for (const Vec3 window : {Vec3{-0.6, 1, 0.3}, Vec3{1.3, 2, 0.16}, Vec3{0.5, 0.1, 0.18}})
        stage.sprite({Sprite::Kind::Spark, {window.x, window.y, -2.5}, {6, 3.6, 1}, window.z, 1});
}

void mountains(Stage& stage) {
    const Vec3 summit = stage.camera.at(500, 170, 90);
    peak(stage, summit, 52);
    peak(stage, stage.camera.at(960, 350, 140), 60);
    peak(stage, stage.camera.at(130, 380, 150), 56);
    farObservatory(stage, summit + Vec3{0, -2.4, -1.6});
    for (int i = 0; i < 5; ++i)
        smoke(stage, stage.camera.at(i * 260 - 100, 740 - i % 2 * 70, 38), {11, 0.6, 0}, 1.8F,
              stage.mood.horizon * 0.35F + stage.mood.skyLight * 0.7F, 0.4F);
    for (int i = 0; i < 105; ++i) {
        Random random(i + 40);
        const float z = random(15, 34), x = random(-0.5F, 0.5F) * z;
        conifer(stage, on(x, z), random(1.4F, 2.8F) + std::abs(x) * 0.3F, 0.5F);
    }
}

/// A near fir: dark boughs in whorls, each with its load of snow.
void fir(Stage& stage, Vec3 foot, float height) {
    // Seeded from the foot, so the same place gives the same tree. Needles and snow draw from this
    // one sequence, so a mood without snow changes the later boughs too.
    Random random = stage.random(foot);
    tube(stage, {foot - up * 0.3F, foot + up * height}, height * 0.03F, 0.01F, bark);
    const int boughs = int(height * 15) + 14;
    for (int i = 0; i < boughs; ++i) {
        const float rise = float(i) / boughs, reach = (height * 0.24F * (1 - rise) + 0.1F) * random(0.75F, 1.1F);
        // A turn of 2.4 radians is close to the golden angle, so neighbouring boughs do not line
        // up. The lowest starts 22 percent up the trunk.
        const Vec3 out = around(i * 2.4F), side = cross(out, up), start = foot + up * (height * (0.22F + 0.78F * rise));
        const auto at = [&](float t) { return start + (out * t - up * (0.75F * t - 0.28F * t * t)) * reach; };
        for (int needle = int(reach * (380 + 200 * reach)); needle > 0; --needle) {
            const float t = random(0.15F, 1), across = random(-1, 1), shade = random(0.5F, 1.5F);
            leaf(stage, at(t) + side * (across * reach * 0.3F * (1.1F - t)), out * 0.7F + side * across - up * 0.9F,
                 {0, -0.1, -1}, 0.15F, 0.13F, rgb(0x28584c) * shade);
        }
        for (float t = 0.45F; t < 0.95F && stage.mood.snow > 0; t += 0.09F / (reach + 0.3F))
            blob(stage, at(t) + side * (reach * random(-0.14F, 0.14F)),
                 Vec3{1, 0.55, 1} * (0.045F + std::min(reach, 0.9F) * (0.12F - 0.08F * t)), snow.withoutItems(), 0.5F,
                 6);
    }
}

void icicles(Stage& stage, Vec3 from, Vec3 to, float longest) {
    Random random = stage.random(from);
    // Dividing by the length turns a gap of 0.04 to 0.12 into a share of the line, so icicles hang
    // equally close on short and long edges. The two ends must therefore differ.
    for (float t = 0; t < 1 && stage.mood.snow > 0; t += random(0.04F, 0.12F) / length(to - from)) {
        const float drop = longest * (0.2F + square(random()));
        tube(stage, {mix(from, to, t), mix(from, to, t) - up * drop}, 0.012F + drop * 0.04F, 0.002F, ice);
    }
}

void gorge(Stage& stage) {
    lake(stage, streamLevel, 5.5F, 12, water.coloured(rgb(0x2090b0)).withoutItems().glowing(0.12F));
    for (float z = 6.5F; z < 12; z += 0.42F)
        for (const float side : {-1, 1}) {
            Random random = stage.random({side, 0, z});
            const float x = gorgeAt(z) + side * 1.35F;
            for (float y = bankAt(x, z); y > streamLevel; y -= 0.5F)
                crag(stage, {x - side * (random(0, 0.15F) + (0.8F - y) * 0.16F), y, z}, {0.36, 0.7, 0.36}, rock);
            icicles(stage, {x - side * 0.5F, bankAt(x, z) - 0.1F, z - 0.3F},
                    {x - side * 0.2F, bankAt(x, z) - 0.1F, z - 0.42F}, 0.4F);
        }
    for (int i = 0; i < 90; ++i) {
        Random random(i + 500);
        // `i % 3` sorts the strands into three tiers, the last up to 1.2 lower and 0.4 nearer than
        // the first, so the ice falls in steps.
        const Vec3 lip{gorgeAt(fallDepth) + random(-0.8F, 0.8F), 0.85F - i % 3 * random(0.3F, 0.6F),
                       fallDepth - i % 3 * 0.2F};
        tube(stage, {lip - towardsEye * 0.3F, lip + Vec3{0, -0.1, -0.12}, lip + Vec3{0, -random(0.6F, 1.1F), -0.2}},
             0.1F, 0.015F, ice.glowing(random(0.15F, 0.55F)));
    }
    for (const Vec3 at : {Vec3{-0.95, 1.15, 0}, Vec3{0.95, 1.1, -0.1}, Vec3{0.15, 0.98, 0.1}, Vec3{-0.5, 0.1, -0.5}})
        crag(stage, at + Vec3{gorgeAt(fallDepth), 0, fallDepth}, {0.32, 0.8, 0.3}, rock);
    for (int i = 0; i < 9; ++i)
        crag(stage, {gorgeAt(8 + i * 0.3F) + std::sin(i * 2.4F) * 0.6F, streamLevel + 0.05F, 8 + i * 0.3F},
             {0.18, 0.1, 0.16}, rock.withoutItems());
}

void ropeBridge(Stage& stage, Vec3 from, Vec3 to) {
    const Vec3 run = to - from, across = unit(cross(run, up)) * 0.33F;
    // Boards, ropes, posts and the resting place all take their height from this curve, so they
    // sag together: nothing at the ends, 0.3 in the middle.
    const auto deck = [&](float t) { return mix(from, to, t) - up * (0.3F * std::sin(pi * t)); };
    for (float t = 0; t < 1.01F; t += 0.055F) {
        // The cosine follows the slope of the sag, down at first and up later, on top of a steady
        // tilt: -0.15 at the start, 0.15 halfway, close to 0.45 at the end.
        const auto board =
            stage.move(deck(t), {std::atan2(run.z, run.x) + 0.06F * std::sin(t * 90), 0.15F - 0.3F * std::cos(pi * t)});
        box(stage, {}, {0.125, 0.05, 0.76}, paleWood.varied(0.3F));
    }
    for (const float side : {-1, 1}) {
        const auto rope = [&](float t, float lift) { return deck(t) + across * side + up * lift; };
        for (const float lift : {-0.04F, 0.66F})
            tube(stage, {rope(0, lift), rope(0.25F, lift), rope(0.5F, lift), rope(0.75F, lift), rope(1, lift)}, 0.022F,
                 0.022F, twine);
        for (int i = 0; i < 14; ++i)
            tube(stage, {rope(i / 14.0F, i % 2 * 0.66F), rope((i + 1) / 14.0F, (i + 1) % 2 * 0.66F)}, 0.01F, 0.01F,
                 twine);
        for (const float end : {0, 1}) {
            tube(stage, {rope(end, -0.5F), rope(end, 0.9F)}, 0.07F, 0.06F, logs, 0.1F);
            blob(stage, rope(end, 0.9F), {0.08, 0.05, 0.08}, logs);
        }
    }
    // With the bridge running from left to right, `across` points away from the eye, so minus
    // `across` is the near rope. Swapping `from` and `to` would turn the sides round.
    stage.nook(deck(0.6F) - across + towardsEye * 0.08F, Rest::Hanging);
    lantern(stage, to - across + up * 0.94F, 0.3F, 0, 0.5F);
    lantern(stage, from + across + up * 0.94F, 0.3F, 0, 0.6F);
}

void hut(Stage& stage) {
    const auto local = stage.move(on(2.25F, 9.7F), {0.42F}, 0.92F);
    masonry(stage, {-1.15, -0.3}, {1.15, 0.3}, 0.15F, granite);
    for (float y = 0.36F; y < 2.6F; y += 0.16F) {
        // The wall keeps its full half width of 1.28 until y is about 1.6, then narrows into the
        // gable: at 2.12 it is 0.69.
        const float half = std::min(1.28F, (2.72F - y) * 1.15F);
        tube(stage, {{-half, y, 0}, {half, y, 0}}, 0.088F, 0.085F, logs);
        for (const float x : {-1.1F, 1.1F})
            if (y < 1.65F) {
                tube(stage, {{x, y + 0.08F, -0.2}, {x, y + 0.08F, 2.1}}, 0.088F, 0.085F, logs);
                blob(stage, {x, y + 0.08F, -0.2}, {0.085, 0.085, 0.01}, paleWood);
            }
    }
    door(stage, {-0.45, 0.05, -0.14}, 0.56F, 1.2F, red, granite);
    shutteredWindow(stage, {0.52, 0.98, -0.12}, 0.44F, 0.55F, red, 0.4F);
    roundWindow(stage, {0, 1.98, -0.12}, 0.22F, 0.3F);
    wallLantern(stage, {-1.05, 1.45, -0.2}, 0.28F, 0.4F);
    roof(stage, {0, 2.8, -0.45}, 1.55F, 1.3F, 2.7F, slate);
    chimney(stage, {-0.55, 2.2, 1.2}, 0.4F, 1.05F, granite);
    for (const float side : {-1, 1}) {
        const Vec3 ridge{0, 2.72, -0.52}, eave{side * 1.58F, 1.45, -0.52};
        icicles(stage, ridge, eave, 0.24F);
        icicles(stage, eave, eave + Vec3{0, 0, 2.7}, 0.36F);
        if (stage.mood.snow > 0)
            sheet(stage, 30, 30, snow, [&](float u, float v) {
                const Vec3 at = mix(ridge, eave, u * 1.04F) + Vec3{0, 0.1, v * 2.9F - 0.06F};
                // The snow thins to nothing at the eave and the front edge but stays thick at the
                // ridge, where both halves sample the same points and so meet without a step.
                return at + up * (ramp(1, 0.92F, u) * ramp(0, 0.05F, v) *
                                  (0.14F + 0.2F * noise(at * 2.5F) + 0.04F * noise(at * 8)));
            });
    }
    woodpile(stage, {0.75, 0, -0.45}, 5, 3);
    for (const float side : {-1, 1})
        for (float t = 0.08F; t < 1; t += 0.11F)
            stage.sprite({Sprite::Kind::Spark, {side * 1.5F * t, 2.6F - 1.25F * t, -0.62}, {4, 2.2, 0.6}, 0.032F, 1});
    for (const Vec3 window : {Vec3{0.52, 0.98, -0.3}, Vec3{0, 1.98, -0.3}, Vec3{-1.4, 0.95, 1}})
        stage.sprite({Sprite::Kind::Spark, window, {1.6, 0.8, 0.2}, 0.14F, 1});
    smoke(stage, {-0.55, 3.55, 1.2}, {0.7, 1.3, 0}, 0.14F, stage.mood.skyLight + 0.3F, 0.4F);
    stage.nook({0, 3.08, -0.2}, Rest::Standing, "Eagle");
    stage.nook({0.75, 0.4, -0.5});
    stage.nook({0.55, 1.75, -0.12}, Rest::Hanging);
    // This frame is set within the hut's, and from here on coordinates are the side wall's, so it
    // comes last.
    const auto side = stage.move({-1.2, 0, 1}, {-pi / 2});
    shutteredWindow(stage, {0, 0.95, 0}, 0.46F, 0.5F, red, 0.45F);
}

void signpost(Stage& stage, Vec3 foot) {
    stage.fillLight(foot + Vec3{-0.3, 1.2, -0.9}, candlelight * 0.35F);
    beam(stage, foot - up * 0.2F, foot + up * 1.25F, 0.08F, logs);
    for (const float way : {-1, 1}) {
        const auto arm = stage.move(foot + Vec3{0, 0.98F + way * 0.11F, -0.06}, {way < 0 ? pi : 0, 0.1F});
        slab(stage, {}, {{-0.16, -0.07}, {0.3, -0.07}, {0.41, 0}, {0.3, 0.07}, {-0.16, 0.07}}, 0.03F,
             way < 0 ? paleWood : red);
    }
    stage.nook(foot + Vec3{0, 0.7, -0.07}, Rest::Hanging);
}

void camp(Stage& stage) {
    const Vec3 hearth = on(0.25F, 5.25F);
    for (int i = 0; i < 11; ++i)
        boulder(stage, hearth + around(i * 0.571F) * 0.27F, 0.07F, rock.withoutItems());
    fire(stage, hearth + up * 0.03F, 0.15F, 0);
    for (int i = 0; i < 3; ++i) {
        const Vec3 out = around(i * 2.1F + 1.5F);
        tube(stage, {hearth + out * 0.38F, hearth - out * 0.05F + up * 0.85F}, 0.016F, 0.012F, darkWood.withoutItems());
    }
    chain(stage, hearth + up * 0.74F, hearth + up * 0.48F);
    cauldron(stage, hearth + up * 0.3F, 0.11F, terracotta);
    stage.lamp(hearth + Vec3{0, 0.25, -0.15}, rgb(0xff8838) * 0.4F, 0.15F);
    sawnLog(stage, on(0.8F, 5.75F) + up * 0.1F, on(1.5F, 5.15F) + up * 0.1F, 0.13F);
    stump(stage, on(-0.55F, 5.1F), 0.17F, 0.26F, ground);
    stage.nook(crate(stage, on(-1.15F, 5.6F), {0.45, 0.34, 0.36}, 0.4F, logs));
    stage.nook(barrel(stage, on(2.75F, 7.6F), 0.55F, logs));
    signpost(stage, on(1.85F, 6.3F));
    railing(stage, {on(1.75F, 7.2F), on(2.25F, 6.9F), on(2.9F, 6.8F)}, 0.5F, logs);
    // The y of each entry is the size of a heap, since `on` supplies the height.
    for (const Vec3 at :
         {Vec3{-1.9, 0.36, 4.9}, Vec3{1.95, 0.34, 4.85}, Vec3{-0.7, 0.2, 6}, Vec3{-2.2, 0.3, 6}, Vec3{1.2, 0.2, 6.2}})
        for (int i = 0; i < 3; ++i)
            crag(stage, on(at.x, at.z) + (around(i * 2.3F) * 0.6F + up * (1 - i * 0.3F)) * at.y,
                 Vec3{0.8, 1.2, 0.7} * at.y, rock);
    const Path trail{on(-0.1F, 4.6F), on(-0.45F, 5.5F), on(-1.2F, 6.2F), on(-1.55F, 7.2F)};
    for (int i = 0; i < 20 && stage.mood.snow > 0; ++i) {
        const Vec3 at = along(trail, i / 19.0F);
        // `on` is asked again because the trail only has the ground's height at its own points.
        // Odd prints step 0.12 aside.
        hoop(stage, on(at.x + i % 2 * 0.12F, at.z), 0.04F, 0.016F, snow);
    }
}

void undergrowth(Stage& stage) {
    meadow(stage, {-40, 950, 1240, 1700}, 0.5F * (1 - 0.8F * stage.mood.snow));
    stage.scatter(120, {0, 1000, 1200, 1648}, [&](const Hit& hit, Random& random) {
        const Vec3 at = hit.position;
        // Hits on anything but soil, on slopes steeper than about 45 degrees, or within 0.8 of the
        // middle are left bare.
        if (hit.material.surface != Surface::Soil || hit.normal.y < 0.7F || std::abs(at.x) < 0.8F)
            return;
        tuft(stage, at, random(0.12F, 0.26F), rgb(0x9c7848), 9);
        for (int twig = random.chance(0.35F) ? 7 : 0; twig > 0; --twig) {
            const Vec3 tip = at + up * 0.26F + random.within({0.18, 0.1, 0.18});
            tube(stage, {at, tip}, 0.007F, 0.004F, darkWood.withoutItems());
            for (int berry = 0; berry < 4; ++berry)
                blob(stage, tip + random.within(0.03F), 0.014F, Material{Surface::Leaf, rgb(0xf02820)}.glowing(0.3F), 0,
                     3);
        }
    });
}

void build(Stage& stage) {
    setLight(stage);
    terrain(stage, ground, 3.8F, 40, stage.mood.snow > 0 ? turf.mossy(0).coloured(snow.colour) : turf);
    mountains(stage);
    gorge(stage);
    // Both ends must stand outside the gorge, or `on` would give its bed. At z 7.5 the left edge
    // is at -1.41 and the bridge starts at -1.55; at z 8.4 the right edge is at 1.07 and it ends
    // at 1.15.
    ropeBridge(stage, on(-1.55F, 7.5F) + up * 0.1F, on(1.15F, 8.4F) + up * 0.1F);
    hut(stage);
    camp(stage);
    for (const Vec3 at : {Vec3{-3.05, 6.6, 7.4}, Vec3{-3.2, 3.4, 11}, Vec3{4.9, 6.2, 11.6}, Vec3{3.6, 4.6, 13.5},
                          Vec3{0.3, 2.2, 12.6}, Vec3{-2.3, 2, 12.4}, Vec3{2.5, 1.5, 5.7}})
        fir(stage, on(at.x, at.z), at.y);
    const Vec3 page = stage.camera.at(170, 800, 6.1F);
    note(stage, page, 0.24F, 0.32F, {.yaw = 0.2F, .roll = 0.45F});
    stage.fillLight(page + Vec3{0.2, -0.1, -0.45}, rgb(0xffe0b0) * 0.4F, 0.1F);
    sparkles(stage, page + Vec3{0.06, -0.15, -0.1}, 0.3F, 14, {3, 2.4, 1.2});
    stage.keepClear({110, 740, 280, 910});
    for (const Vec3 pixel : {Vec3{55, 380, 6.7}, Vec3{100, 580, 6.4}})
        stage.nook(stage.camera.at(pixel.x, pixel.y, pixel.z), Rest::Hanging);
    stage.shows("Scroll");
    stage.shows("Map");
    stage.shows("Boot"); // the Ski Boot would be taken for it
    stage.keepClear({620, 560, 900, 860});
    undergrowth(stage);
}

Mood alpenglow() {
    // Fields not set below keep the values of the snow mood.
    Mood mood = moods::snow();
    mood.sun = {4.2, 1.45, 0.9};
    mood.skyLight = {0.14, 0.28, 0.62};
    mood.groundLight = {0.13, 0.16, 0.32};
    mood.zenith = {0.04, 0.11, 0.4};
    mood.horizon = {1.1, 0.52, 0.55};
    mood.sunlitFog = {1.4, 0.7, 0.4};
    mood.lamps = 2;
    mood.clouds = 0.3F;
    mood.night = 0.22F;
    mood.driftAmount = 0.35F;
    mood.brightness = 1.18F;
    return mood;
}

} // namespace

Place describeSnowyPass() {
    using namespace themes;
    return {.build = build,
            .mood = alpenglow(),
            .story =
                "The stair comes out among the snows, just as the peaks turn pink. And there, caught on a fir tree, "
                "flutters the last page! Far above, on the very summit, someone has lit a lamp.",
            .themes = {Winter, Mountain, Travel},
            .favourites = {"Sledge", "Eagle", "Ski Boot", "Snowman", "Scarf", "Ice Skate", "Goat"},
            .unwanted = {"Scorpion", "Lizard", "Snake", "Camel", "Giraffe", "Elephant", "Parrot", "Monkey", "Coconut",
                         "Bat", "Seal", "Top Hat", "Bone", "Bison", "Donkey"},
            .focus = {700, 760, 0}};
}

} // namespace art::scenes
