/*
 * Builds an orchard at harvest time and returns it as a Place whose build function fills a Stage.
 * Light and camera are set first, because the old tree and the foreground turn picture coordinates
 * into world points through that camera. The terrain is laid from the same height function that
 * gives the props their footing. The plants come last and spread over what already stands. Hanging
 * and fallen fruit depend on the stage's mood at build time, not on the mood defined here.
 */
#include "art/scenes/kit/Kit.hpp"
#include "art/scenes/kit/Pantry.hpp"
#include "art/scenes/kit/Townscape.hpp"

namespace art::scenes {
namespace {

constexpr unsigned appleRed = 0xd82418;
constexpr Material weathered = paintedWood(0xb08c60);
constexpr float trunkDepth = 7.3F;

// The subtracted 0.5 lets the bumps go below zero as well as above it. The second term is the
// hill, 1.3 high, which climbs from z 10 to z 26 and lifts the farmhouse at z 21.
float ground(float x, float z) {
    return 0.22F * (fractal({x * 0.6F, 0, z * 0.6F}) - 0.5F) + 1.3F * ramp(10, 26, z);
}

Vec3 on(float x, float z) {
    return onGround(ground, x, z);
}

void setLight(Stage& stage) {
    stage.camera = {.height = 2.6F, .horizon = 730};
    stage.air = {.sunDirection{0.85, 0.4, -0.3},
                 .shadowReach = 1.3F,
                 .dapple =
                     [](Vec3 at) {
                         // The low factor on x draws the patches of light out sideways. The
                         // weights 0.8 and 0.2 add up to 1, so keep that sum when changing the
                         // mix, or the limits 0.3 and 0.45 will cut elsewhere.
                         return ramp(0.3F, 0.45F, noise(at * Vec3{0.35, 1, 1.3}) * 0.8F + noise(at * 3) * 0.2F);
                     },
                 .ambient = 1.1F,
                 .fogStart = 9,
                 .fogRate = 0.011F,
                 .moon{980, 560, 36},
                 .playDepth = 10};
    stage.keepClear({800, 500, 1100, 850});
    stage.fillLight({0.6, 2.2, 4.6}, stage.mood.sun * 0.14F, 0.6F);
    stage.fillLight({1.2, 4.4, 4.6}, stage.mood.sun * 1.05F, 0.8F);
}

/// Trees that are in blossom or under snow bear none.
bool inFruit(const Stage& stage) {
    return stage.mood.snow <= 0 && stage.mood.drift != Drift::Petals;
}

void apple(Stage& stage, Vec3 centre, float radius) {
    // The colour is keyed to the apple's own centre, so moving an apple may change its colour.
    // Listing appleRed twice gives it two of the five entries.
    const Vec3 skin = stage.random(centre).colour({appleRed, appleRed, 0xe84820, 0xa01820, 0xe08830});
    lathe(stage, centre, radius, {{0, -0.75}, {0.5, -0.85}, {1, 0.1}, {0.6, 0.85}, {0, 0.65}},
          china.coloured(skin).glowing(0.06F).withoutItems(), 9);
}

void appleHeap(Stage& stage, Vec3 base, float radius) {
    // The count grows with the area, so heaps of different sizes look equally dense: radius 0.33
    // gives 52 apples and 0.21 gives 21. Below a radius of about 0.046 the count is zero and the
    // loop, with its division, does not run.
    const int count = int(radius * radius * 480);
    for (int i = 0; i < count; ++i) {
        // The square root spreads the apples evenly over the disc, and steps of 2.4 radians, close
        // to the golden angle, keep them out of rows. The first lies in the middle, 0.6 of a
        // radius up, and the dome falls towards the edge.
        const float out = std::sqrt(float(i) / count);
        apple(stage, base + (around(i * 2.4F) * out + up * (0.6F * (1 - out * out))) * radius, 0.054F);
    }
}

void leafyBough(Stage& stage, Vec3 centre, float size) {
    Random random = stage.random(centre, 3);
    const Vec3 radii = Vec3{1, 0.62, 0.8} * size;
    bush(stage, centre, radii, int(size * size * 1900), 0.11F);
    // The limit is a fraction, so a size of 0.36 gives 3.96 and thus four apples. The added vector
    // pulls them towards the underside and the viewer, and the factor 1.08 sets them just outside
    // the leaves.
    for (int i = 0; i < size * 11 && inFruit(stage); ++i)
        apple(stage, centre + unit(random.direction() + Vec3{0, -0.35, -0.7}) * radii * 1.08F, 0.066F);
}

void oldTree(Stage& stage) {
    // Takes a picture position and a depth measured from the trunk: a positive `nearer` comes
    // towards the viewer, a negative one goes behind the trunk.
    const auto at = [&](float x, float y, float nearer = 0) { return stage.camera.at(x, y, trunkDepth - nearer); };
    const Material wood = bark.coloured(rgb(0x8c6848)).mossy(0.3F);
    const Vec3 foot = on(-0.75F, trunkDepth);
    tube(stage, {foot - up * 0.3F, at(475, 1080), at(440, 930), at(480, 790), at(490, 660)}, 0.6F, 0.26F, wood, 0.25F);
    roots(stage, foot, 0.46F, 2.8F, ground);
    // The two side limbs have names because the nooks, the lantern and the ropes of the swing are
    // hung from points along them. Reshaping a limb moves all of these.
    const Path right{at(470, 850), at(600, 690), at(760, 630, 0.2F), at(900, 520, 0.3F), at(1100, 470, 0.3F)};
    const Path left{at(460, 870), at(350, 700), at(220, 630, 0.3F), at(120, 490, 0.4F), at(-20, 440, 0.4F)};
    const Path limbs[] = {right,
                          left,
                          {at(490, 760), at(470, 560), at(380, 410), at(340, 200)},
                          {at(500, 740), at(590, 540), at(620, 380), at(760, 190)}};
    for (const Path& limb : limbs) {
        tube(stage, limb, 0.3F, 0.05F, wood, 0.22F);
        // Twigs sprout at 0.45, 0.58, 0.71, 0.84 and 0.97 of the limb, which leaves its thick
        // inner part bare.
        for (float t = 0.45F; t < 1; t += 0.13F) {
            const Vec3 fork = along(limb, t), tip = fork + up * 0.7F + stage.random(fork).within({0.7, 0.2, 0.3});
            tube(stage, {fork, mix(fork, tip, 0.5F) + Vec3{0.1, -0.08, 0}, tip}, 0.055F, 0.015F, wood);
        }
    }
    // The crown is a flattened spiral of boughs. The number 62 also stands in the square root
    // below, and both must change together or the crown will shrink or overflow its outline.
    for (int i = 0; i < 62; ++i) {
        Random random(i + 3);
        const float angle = i * 2.4F, out = std::sqrt(i / 62.0F), x = 540 + std::cos(angle) * out * 660;
        // Picture y runs downwards, so the squared term makes the crown droop at its sides: at x
        // 1140 a bough hangs 130 lower than it would in the middle.
        const float y = 200 + std::sin(angle) * out * 240 + square((x - 540) / 600) * 130;
        leafyBough(stage, at(x, y, random(-1.1F, -0.2F) + ramp(300, 100, y) * 0.8F), random(0.4F, 0.6F));
    }
    for (const Vec3 centre : {at(70, 560, 0.3F), at(1090, 500, 0.5F), at(250, 520, -0.3F), at(90, 420, 0.6F),
                              at(900, 440, 0.5F), at(700, 500, -0.4F)})
        leafyBough(stage, centre, 0.36F);

    stage.nook(along(right, 0.42F) + Vec3{0, -0.06, -0.2}, Rest::Hanging, "Scarf");
    stage.nook(along(left, 0.45F) + Vec3{0, 0.13, -0.08});
    ladder(stage, on(-1.65F, 6.3F), at(335, 610, 0.4F), 0.42F, weathered.withoutItems());
    lantern(stage, along(left, 0.68F) - up * 0.75F, 0.3F, 0.4F, 0.25F);

    const Vec3 seat = at(850, 1010, 0.25F);
    box(stage, seat, {0.72, 0.05, 0.26}, weathered);
    // Each rope ends 0.29 from the middle of a seat that reaches 0.36 to either side. The upper
    // ends lie on the right limb, so they follow it while the seat stays where it is.
    tube(stage, {along(right, 0.55F), seat - Vec3{0.29, 0, 0}}, 0.013F, 0.013F, twine);
    tube(stage, {along(right, 0.76F), seat + Vec3{0.29, 0, 0}}, 0.013F, 0.013F, twine);
    stage.nook(seat + up * 0.03F, Rest::Standing, "Rabbit");
}

void harvestCart(Stage& stage) {
    // The value returned by move keeps the local frame in force until the scope ends. It must have
    // a name, although nothing reads it, or the cart would be built at the world's origin.
    const auto local = stage.move(on(1.4F, 5.35F), {-0.4F}, 0.92F);
    const Vec3 bed = farmCart(stage, {}, paintedWood(0x388494));
    for (const float x : {-0.3F, 0.05F})
        appleHeap(stage, bed + Vec3{x, 0.22, 0}, 0.33F);
    stage.nook(crate(stage, bed + Vec3{0.45, 0, 0}, {0.34, 0.4, 0.6}));
}

void ciderPress(Stage& stage, Vec3 base) {
    const auto local = stage.move(base, {0.3F});
    box(stage, up * 0.22F, {0.8, 0.1, 0.62}, oak);
    // The barrel stands at 0.27, the top of the base board: its centre is at 0.22 and it is 0.1
    // thick.
    barrel(stage, up * 0.27F, 0.52F, paleWood.withoutItems());
    for (const float x : {-0.35F, 0.35F})
        beam(stage, {x, -0.1, 0}, {x, 1.15, 0}, 0.09F, oak);
    box(stage, up * 1.08F, {0.92, 0.13, 0.16}, oak);
    // Eighteen close rings pass for the thread of a screw. They start just below the barrel's top
    // at 0.79 and run up through the crossbeam to the handle at 1.3.
    for (float y = 0.78F; y < 1.3F; y += 0.03F)
        hoop(stage, up * y, 0.022F, 0.014F, iron);
    tube(stage, {{-0.28, 1.3, -0.1}, {0.28, 1.3, 0.1}}, 0.018F, 0.018F, paleWood);
    crock(stage, {0.1, 0, -0.45}, 0.26F);
}

void beeSkep(Stage& stage, Vec3 base) {
    // The radii follow an ellipse 0.45 high, so at y 0.23 the ring is about 0.17 wide from its
    // centre. The loop must stop short of 0.45, beyond which the square root has no real value.
    for (float y = 0.02F; y < 0.44F; y += 0.042F)
        hoop(stage, base + up * y, 0.2F * std::sqrt(1 - square(y / 0.45F)), 0.03F, straw.withoutItems());
    blob(stage, base + Vec3{0, 0.05, -0.22}, {0.04, 0.04, 0.02}, iron);
}

void picnic(Stage& stage) {
    const auto local = stage.move(on(-1.15F, 4.75F), {0.3F});
    table(stage, {}, {1.1, 0.5, 0.62}, weathered);
    drapedCloth(stage, {0.05, 0.5, -0.31}, 0.6F, 0.62F, 0.2F, 0xc03830);
    posy(stage, {-0.35, 0.5, 0.15}, 0.42F, 0xffc830);
    fruitBasket(stage, {0.38, 0.51, 0.15}, 0.13F, 0.04F, 0xb8c040);
    jamJar(stage, {-0.08, 0.51, 0.2}, 0.14F);
    stage.nook({0.05, 0.52, -0.12});
}

void harvest(Stage& stage) {
    harvestCart(stage);
    picnic(stage);
    ciderPress(stage, on(-2.35F, 6.4F));
    for (const Vec3 at : {on(-0.65F, 6), on(0.25F, 4.5F), on(0.2F, 6.7F)}) {
        basket(stage, at, 0.27F);
        appleHeap(stage, at + up * 0.19F, 0.21F);
    }
    stage.nook(crate(stage, on(-0.1F, 5.6F), {0.45, 0.3, 0.36}, 0.4F));
    stage.nook(barrel(stage, on(2.65F, 6.9F), 0.75F));
    const Vec3 stand = on(2.7F, 8.6F);
    bench(stage, stand, 1.5F, weathered);
    for (const float x : {-0.45F, 0.4F})
        beeSkep(stage, stand + Vec3{x, 0.4, 0});
    steppingStones(stage, ground, {{0.7, 0, 6.4}, {1, 0, 8}, {1.3, 0, 10}, {2.6, 0, 14}, {4.2, 0, 19}}, 0.7F, 50);
}

void farm(Stage& stage) {
    // The sign of x chooses the extents. The left wall ends near x 0.5 and the right one begins
    // near 2, which leaves a gap for the stepping stones that pass z 10 at x 1.3.
    for (const float x : {-2.5F, 3.9F}) {
        const auto local = stage.move(on(x, 9.7F), {0.05F * x});
        masonry(stage, {x < 0 ? -2.6F : -1.9F, -0.2}, {x < 0 ? 3.0F : 1.2F, 0.7}, 0.15F, sandstone.mossy(0.25F));
    }
    picketFence(stage, on(0.55F, 9.6F), on(0.9F, 8.8F), 0.85F, paintedWood(0xe0d8c0));
    {
        // This frame shrinks the house, its lit doorway and its chimney together. The braces end
        // it, so that the trees below are placed in world coordinates again.
        const auto local = stage.move(on(5.3F, 21), {-0.45F}, 0.72F);
        townHouse(stage, {}, {.width = 3.9F, .stoneHeight = 1.8F});
        blob(stage, {0, 0.7, -0.05}, {0.45, 0.95, 0.03}, glow(0xff9428, 2.4F));
        arch(stage, {0, 1.15, -0.05}, 0.4F, 1.1F, 0.16F, sandstone);
        chimney(stage, {1.2, 3.8, 1.4}, 0.55F, 1.7F, brick);
    }
    for (const Vec3 at : {on(-4.6F, 12.5F), on(-2.6F, 15), on(0.2F, 17), on(-6.5F, 18), on(6.2F, 14), on(1.6F, 25),
                          on(-3, 24), on(10, 25)}) {
        tree(stage, at, 3.2F, 0.7F);
        Random random = stage.random(at, 6);
        for (int i = 0; i < 60 && inFruit(stage); ++i)
            apple(stage, at + up * 2.2F + unit(random.direction() + towardsEye * 0.6F) * Vec3{1.55, 0.85, 1.7}, 0.065F);
    }
    hills(stage, 75, 7, 0, turf);
    hills(stage, 160, 22, 0.5F, granite.coloured(rgb(0x7c7ca0)));
}

void overgrow(Stage& stage) {
    meadow(stage, {-40, 800, 1240, 1740}, 1.3F);
    ivy(stage, {0, 850, 1200, 1250}, 0.12F);
    mossCushions(stage, {0, 500, 1200, 1300});
    // A count of zero leaves the grass bare when the trees bear nothing. Hits on anything but soil
    // are dropped, so no windfalls lie on the cart or the table.
    stage.scatter(inFruit(stage) ? 130 : 0, {0, 1150, 1200, 1648}, [&](const Hit& hit, Random&) {
        if (hit.material.surface == Surface::Soil)
            apple(stage, hit.position + up * 0.06F, 0.048F);
    });
    for (const char* name : {"Apple", "Cherries", "Peach", "Strawberry"})
        stage.shows(name);
    // Like the frames, this holds until the scope ends, so whatever is added after it belongs to
    // the foreground too.
    const auto near = stage.foreground();
    fern(stage, stage.camera.at(-30, 1790, 3), 0.5F, stage.mood.leafDark * 0.4F);
    fern(stage, stage.camera.at(1240, 1790, 3), 0.55F, stage.mood.leafDark * 0.4F);
}

void build(Stage& stage) {
    setLight(stage);
    terrain(stage, ground, 3.2F, 70);
    oldTree(stage);
    harvest(stage);
    farm(stage);
    overgrow(stage);
}

// Whatever is not set here keeps its value from the morning mood, including the snow and drift
// that inFruit reads.
Mood goldenAfternoon() {
    Mood mood = moods::morning();
    mood.sun = {6, 3.6, 1.3};
    mood.skyLight = {0.34, 0.4, 0.54};
    mood.groundLight = {0.26, 0.22, 0.1};
    mood.zenith = {0.3, 0.5, 0.9};
    mood.horizon = {2.3, 1.25, 0.36};
    mood.leafDark = rgb(0x3c6c34);
    mood.leafLight = rgb(0xa8b438);
    mood.grassLight = rgb(0xb8b440);
    mood.accentShare = 0.06F;
    mood.brightness = 1.06F;
    return mood;
}

} // namespace

Place describeOrchard() {
    using namespace themes;
    // Scarf and Rabbit are also the names given to two nooks in oldTree, so keep the spelling the
    // same in both places.
    return {.build = build,
            .mood = goldenAfternoon(),
            .story =
                "The orchard is heavy with apples, and in the oldest tree hangs Aunt Bryony's scarf. You have "
                "missed her again, and the shadows are growing long. But up the hill, a farmhouse door stands open.",
            .themes = {Farm, Garden, Forest},
            .favourites = {"Scarf", "Rooster", "Sun Hat", "Pie", "Bee", "Rabbit", "Pear"},
            .unwanted = {"Cow", "Horse", "Bison", "Tractor"},
            .focus = {560, 700, 0}};
}

} // namespace art::scenes
