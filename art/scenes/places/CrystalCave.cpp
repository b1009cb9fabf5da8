/*
 * Builds a picture of a cave: rock walls round a pool, a crystal island, a stair to a glowing
 * doorway, mining gear and small growth. `build` passes one Stage from step to step. The camera
 * has to be set first, because later steps turn picture points and depths into world positions
 * through it. Crystals come from a chain: `cluster` picks roots, leans and sizes, `crystal` folds
 * the sheets and `innerLight` colours them. The scattered growth comes after the rock because it
 * is chosen by the surface it hits.
 */
#include "art/scenes/kit/Crags.hpp"
#include "art/scenes/kit/Kit.hpp"

namespace art::scenes {
namespace {

constexpr Material rock = Material{Surface::Stone, rgb(0x707888)}.varied(0.25F);
// Holding no items also keeps growth off the dripstone, since `caveLife` skips such materials.
constexpr Material dripstone = Material{Surface::Stone, rgb(0x9488a0)}.withoutItems();
constexpr Vec3 violet = rgb(0xa050f8), cyan = rgb(0x30d0f0), rose = rgb(0xf060c8);
// The island must stay inside the pool, whose centre is written out again in `ground` and `shore`;
// moving one means moving the others by hand.
constexpr Vec3 island{-0.25, 0.2, 8.4};

float ground(float x, float z) {
    // Centred on zero, the noise bends the shoreline in and out instead of only shrinking or
    // widening the pool.
    const float fromPool = fromOval(x, z, {0.05, 7.5}, {2, 2.3}) + 0.3F * (noise({x * 1.2F, 0, z * 1.2F}) - 0.5F);
    // The bed lies about -0.25 where `fromPool` is below 0.8 and the bank about 0.15 beyond 1.08,
    // so the water at level 0 meets the ground between them.
    return -0.25F + 0.4F * ramp(0.8F, 1.08F, fromPool) + 0.08F * fractal({x * 2, 0, z * 2});
}

// Places a thing by picture point on a flat level of 0.22, close to the top of the bank. It does
// not consult `ground`, so a point over the pool would leave the thing hanging above the bed.
Vec3 onFloor(const Stage& stage, float x, float y) {
    return stage.camera.onLevel(x, y, 0.22F);
}

void setLight(Stage& stage) {
    stage.camera = {.height = 2.9F, .horizon = 640};
    // The dapple is zero everywhere, so the light comes from the fill lights, the lamps and the
    // glowing materials.
    stage.air = {
        .dapple = [](Vec3) { return 0.0F; }, .roomDepth = 30, .enclosure = 1, .playDepth = 11, .brightness = 1};
    stage.fillLight({0, 2.2, 4.6}, rgb(0x90b0ff) * 1.1F, 0.6F);
    stage.fillLight({2.2, 1.8, 6.3}, rgb(0xa0c0ff) * 0.9F, 0.5F);
    stage.fillLight({-0.4, 2.6, 13}, cyan * 24, 0.8F);
    stage.fillLight({0, 4.6, 7.6}, violet * 1.6F, 0.6F);
}

/// A crystal's face, by the way across it and up it: deep at the root, pale at the tip and along the edges.
Vec3 innerLight(Vec3 at, Vec3 colour) {
    // Zero over the middle four fifths of the face, so just the outer tenth on either side turns
    // pale.
    const float edge = ramp(0.4F, 0.5F, std::abs(at.x - 0.5F));
    // Planes within it cross each other, and each pane between them catches the light differently.
    const float flaws = 2.2F * noise({std::floor(at.y * 5 + at.x * 1.3F + at.z) * 3.7F,
                                      std::floor(at.y * 3 - at.x * 1.6F + at.z) * 5.3F, at.z}) -
                        0.7F;
    // A glow that peaks at the middle of the face, a little below half height, and dies out before
    // the borders.
    const float heart = ramp(0.5F, 0, std::abs(at.x - 0.5F)) * ramp(0.45F, 0, std::abs(at.y - 0.45F));
    // Squaring the colour darkens its weak channels most: 1 becomes 0.25 but 0.3 becomes about
    // 0.02, which leaves the root deep in hue and not merely dim.
    const Vec3 body = mix(colour * colour * 0.25F, colour, saturate(square(at.y) * 1.1F + flaws * 0.34F));
    // Adding plain luma whitens the colour. The fourth power holds this back to the tip: 0.04 at
    // half height, 0.7 at the top.
    return body + luma(colour) * (1.3F * edge * at.y + 0.7F * square(square(at.y))) +
           colour * Vec3{0.5, 1.1, 0.5} * heart;
}

// Six faces, each a body sheet and a tip sheet, are built upright in a frame turned towards
// `direction`. The length of `direction` does not matter, because only its angles are used.
void crystal(Stage& stage, Vec3 root, Vec3 direction, float height, float radius, Vec3 colour) {
    Random random = stage.random(root + direction);
    // The turn lasts as long as `local` lives. Straight up gives a pitch of pi/2 - pi/2 = 0, hence
    // the subtraction.
    const auto local = stage.move(root, {std::atan2(direction.z, direction.x),
                                         std::atan2(direction.y, std::hypot(direction.x, direction.z)) - pi / 2});
    // The tip begins at the shoulder. With the radius at a tenth of the height that is 0.83 of the
    // way up, and the cap keeps it from falling below 0.6 on squat crystals.
    const float twist = random.angle(), shoulder = 1 - std::min(0.4F, 1.7F * radius / height);
    for (int face = 0; face < 6; ++face)
        for (const bool tip : {false, true}) {
            // Taken in world space so that faces towards the left of the scene stay the bright
            // ones however the crystal leans, even in the turned mine cart. The factor below runs
            // from 1.9 on the left to 0.1 on the right.
            const float side = stage.directionToWorld(around(twist + (face + 0.5F) * pi / 3)).x;
            const float shine =
                            (tip ? 1.9F : 1.15F) * (1 - 0.9F * side) * random(0.35F, 1.3F) * (0.85F + height * 0.12F),
                        grain = random(0, 50);
            const Material material = Material{Surface::Glaze, colour}.glowing(shine).patterned(innerLight);
            sheet(stage, 1, 1, material.withoutItems(), [&](float u, float v) {
                // `rise` runs on from body to tip and is also the pattern's height, so the
                // colouring does not start afresh at the shoulder.
                const float rise = tip ? blend(shoulder, 1, v) : shoulder * v;
                // The tip ends at 0.01 of the radius, not at zero, so the upper edge of its sheet
                // keeps some width.
                const float out = tip ? 1.01F - v : blend(0.72F, 1, v);
                return SheetPoint{around(twist + (face + u) * pi / 3) * (radius * out) + up * (rise * height),
                                  {u, rise, grain}};
            });
        }
}

/// Crystals that fan out from one root, the tallest in the middle.
void cluster(Stage& stage, Vec3 root, Vec3 axis, float height, Vec3 colour, int count, float power = 0) {
    Random random = stage.random(root);
    for (int i = 0; i < count; ++i) {
        // The square root spreads the roots evenly over a disc, where a plain fraction would crowd
        // the middle. Crystal 0 keeps the full height; with up to 27 in a cluster no other can
        // outgrow it.
        const float out = std::sqrt(float(i) / count),
                    size = height * (1 - 0.68F * out) * (i ? random(0.75F, 1.15F) : 1);
        // A step of 2.4 radians is close to the golden angle, so successive crystals do not line
        // up in rows.
        const Vec3 spoke = around(i * 2.4F) * out;
        // Roots are sunk by a twentieth of the height to hide their open ends. Around an upright
        // axis the outermost crystals lean by a little over 40 degrees.
        crystal(stage, root + spoke * (height * 0.2F) - axis * (height * 0.05F), axis + spoke * 0.95F, size,
                size * random(0.1F, 0.14F), mix(colour, rose, random(0, 0.2F)));
    }
    if (power > 0)
        stage.lamp(root + (axis * 0.6F + towardsEye * 0.6F) * height, colour * power, height * 0.25F, 1.5F);
}

void cavern(Stage& stage) {
    terrain(stage, ground, 3.2F, 18, rock.varied(0));
    lake(stage, 0, 4.5F, 11, water.coloured(rgb(0x086888)).glowing(0.2F));
    box(stage, {0, 5, 18}, {22, 16, 0.2}, rock);
    // The walls close in from the far end towards the edges of the picture.
    rockFace(stage, {150, 150, 1050, 960}, {60, 110}, rock.coloured(rgb(0x486088)), [](float, float) { return 15.0F; });
    // Returns the depth of the rock at a picture point, with 0 for the opening in the middle and
    // for the doorway. Depth falls from 11.6 at the rim of the opening to 6.6 at twice its size,
    // then stays there. Towards the upper right it blends to 11.4, the depth at which `stair` sets
    // its door, so the two must change together.
    rockFace(stage, {-80, -80, 1300, 1180}, {130, 78}, rock, [](float x, float y) {
        const float out = fromOval(x, y, {540, 760}, {350, 500});
        const bool isDoor = fromOval(x, y, {1000, 400}, {85, 135}) < 1;
        const float stairwell = ramp(700, 900, x) * ramp(150, 350, y);
        return out > 1 && !isDoor ? blend(std::max(6.6F, 11.6F - (out - 1) * 5), 11.4F, stairwell) : 0;
    });
    for (int i = 0; i < 56; ++i) {
        // Seeding by index keeps each dripstone as it is when others are added or skipped. The
        // other loops here start from different offsets so that they do not repeat these numbers.
        Random random(i + 7);
        const float x = random(0, 1200), depth = random(6, 11), drop = 0.3F + 1.1F * square(random());
        const Vec3 root = stage.camera.at(x, (depth - 6.6F) * 52 + square(x / 600 - 0.9F) * 60, depth);
        // Beyond x 860 only near dripstones are kept, which leaves the view to the stair and door
        // open.
        if (x < 860 || depth < 7.5F)
            tube(stage, {root + up * 0.5F, root, root - up * drop}, 0.16F + drop * 0.16F, 0.008F, dripstone, 0.2F);
    }
    // The profile narrows to 0.1 at height 3.4 and widens again to 0.8 at 8, like two dripstones
    // that have met.
    for (const Vec3 at : {Vec3{-2.3, 0, 12.6}, Vec3{1.3, 0, 13.2}, Vec3{-1.4, 0, 14}})
        lathe(stage, at, 1, {{0.6, 0}, {0.3, 1}, {0.2, 2.2}, {0.1, 3.4}, {0.22, 4.6}, {0.35, 6}, {0.8, 8}}, dripstone);
    for (const Vec3 pixel : {Vec3{300, 330, 8.6}, Vec3{1175, 590, 9.6}}) {
        const Vec3 ledge = stage.camera.at(pixel.x, pixel.y, pixel.z);
        for (int i = 0; i < 4; ++i)
            crag(stage, ledge + Vec3{0, -0.2, 0.45} * i - towardsEye * 0.3F, {0.45F + i * 0.08F, 0.4, 0.6}, rock);
        stage.nook(ledge + towardsEye * 0.1F);
        stage.fillLight(ledge + Vec3{0, 0.4, -0.8}, cyan * 0.35F + 0.1F);
    }
    for (int i = 0; i < 6; ++i)
        smoke(stage, {-2.4F + i * 0.8F, 0.4, 11.8}, {0.3, 3.2, 0}, 0.7F, {0.03, 0.3, 0.55}, 0.2F);
}

void greatCluster(Stage& stage) {
    // Nine steps of 0.7 radians make 6.3, almost exactly one full turn, so the ring of crags
    // closes.
    for (int i = 0; i < 9; ++i)
        crag(stage, island + around(i * 0.7F) * 0.75F + up * (i % 3 * 0.07F), {0.42, 0.5, 0.4}, rock);
    cluster(stage, island, unit({0.06, 1, 0}), 3.9F, violet, 22, 0.8F);
    cluster(stage, island + Vec3{-0.7, 0.05, -0.65}, unit({-0.4, 1, -0.2}), 1.25F, cyan, 10, 0.8F);
    cluster(stage, island + Vec3{0.75, 0.05, -0.55}, unit({0.45, 1, -0.2}), 1.5F, cyan, 10, 0.9F);
    cluster(stage, island + Vec3{0, 0.1, -0.95}, unit({0, 1, -0.3}), 0.7F, rose, 9);
    stage.lamp(island + Vec3{0, 2.2, 1.4}, violet * 7, 0.6F, 5);
    stage.sprite({Sprite::Kind::Spark, island + Vec3{0, 1.3, -1.1}, rose + 0.25F, 0.6F, 0.8F});
    sparkles(stage, island + Vec3{0, 1.9, -0.8}, {2, 2.2, 0.6}, 90, {2, 2.2, 3.5});
    // This rectangle is in picture coordinates and does not follow `island`; adjust it when the
    // cluster or camera moves.
    stage.keepClear({330, 480, 780, 1160});
}

void stair(Stage& stage) {
    const Camera& camera = stage.camera;
    const Path flight{camera.at(1130, 1190, 7),  camera.at(1090, 1040, 7.9F), camera.at(960, 900, 8.9F),
                      camera.at(915, 760, 9.8F), camera.at(985, 620, 10.6F),  camera.at(1000, 520, 11.3F)};
    Path posts;
    for (int i = 0; i < 21; ++i) {
        const Vec3 tread = along(flight, i / 20.0F);
        box(stage, tread - up * 0.09F, {0.95, 0.18, 0.5}, sandstone.coloured(rgb(0xa09ca8)), 0.04F, 0.02F);
        // Piles rock under the tread down to level 0. A tread at 1.5 gets crags at drops of 0.17,
        // 0.77 and 1.37; one at 0.17 or lower gets none.
        for (float drop = 0.17F; drop < tread.y; drop += 0.6F)
            crag(stage, tread + Vec3{0.1, -drop, 0.25}, {0.6, 0.8, 0.45}, rock);
        if (i % 3 == 0)
            posts.push_back(tread + Vec3{-0.43, 0, -0.1});
        if (i % 4 == 2)
            stage.nook(tread + Vec3{0.1, 0, -0.16});
    }
    railing(stage, posts, 0.55F, paleWood);
    const Vec3 door = camera.at(1000, 420, 11.4F);
    arch(stage, door + up * 0.2F, 0.5F, 1, 0.2F, sandstone.coloured(rgb(0x9098b0)));
    blob(stage, door + Vec3{0, -0.15, 0.05}, {0.62, 0.98, 0.02},
         Material{Surface::Cloth, rgb(0xb8dcff)}.glowing(1.6F).withoutItems());
    // Closes the space behind the door, where the rock face has its hole.
    box(stage, door + Vec3{0.3, 0.1, 1}, {2.6, 3.2, 0.1}, rock);
    stage.lamp(door + towardsEye * 0.6F, rgb(0xb0d8ff) * 2.6F, 0.4F, 2.5F);
    smoke(stage, door + Vec3{0, -0.6, -0.4}, {-0.8, -1.2, -1.4}, 0.25F, {0.4, 0.6, 0.9}, 0.14F);
}

void mineCart(Stage& stage, Vec3 base) {
    const auto local = stage.move(base, {-0.5F});
    for (float x = -1.2F; x < 0.9F; x += 0.24F)
        box(stage, {x, 0.02, 0}, {0.11, 0.05, 0.62}, oak);
    for (const float z : {-0.22F, 0.22F}) {
        beam(stage, {-1.3, 0.06, z}, {0.9, 0.06, z}, 0.03F, iron.coloured(rgb(0x908890)));
        for (const float x : {-0.22F, 0.22F})
            cartwheel(stage, {x, 0.19, z * 1.2F}, 0.12F, iron);
    }
    planks(stage, {0, 0.42, 0}, {0.76, 0.38, 0.44}, 1, 4, paleWood);
    for (const float x : {-0.35F, 0.35F})
        box(stage, {x, 0.42, 0}, {0.06, 0.41, 0.47}, iron);
    // Without items, so that `caveLife` grows nothing on the load.
    heap(stage, {0, 0.56, 0}, 0.17F, 0.04F, rock.withoutItems());
    cluster(stage, {-0.16, 0.62, 0}, up, 0.45F, cyan, 10);
    cluster(stage, {0.16, 0.62, 0}, up, 0.38F, violet, 10);
}

/// What the miners left: a staging against the wall, a hoist, and the lantern that Bryony lit.
void diggings(Stage& stage) {
    stage.fillLight({-1.7, 1, 5.5}, candlelight * 0.5F);
    // The staging hangs on `deck.x` but its posts stand at a fixed depth of 6.5, so shifting the
    // deck in depth would part it from them.
    const Vec3 deck = stage.camera.at(110, 850, 6.9F);
    planks(stage, deck, {1.3, 0.06, 0.95}, 0, 8, paleWood);
    for (const float x : {-0.45F, 0.58F})
        beam(stage, {deck.x + x, 0, 6.5}, {deck.x + x, 3.75, 6.5}, 0.11F, oak);
    beam(stage, {deck.x - 0.6F, 3.6, 6.45}, {deck.x + 1.1F, 3.6, 6.45}, 0.12F, oak);
    beam(stage, {deck.x + 0.58F, 3.1, 6.5}, {deck.x + 0.1F, 3.6, 6.5}, 0.07F, oak);
    beam(stage, {deck.x - 0.45F, 0.5, 6.5}, {deck.x + 0.58F, 1.75, 6.5}, 0.07F, oak);
    ladder(stage, {deck.x + 0.4F, 0.15, 5.9}, deck + Vec3{0.25, 0.3, -0.5}, 0.32F, paleWood);
    lantern(stage, {deck.x + 0.98F, 2.65, 6.35}, 0.42F, 0.5F, 2.4F);
    stage.nook(barrel(stage, deck + Vec3{-0.2, 0.03, 0}, 0.5F));
    stage.nook(deck + Vec3{0.3, 0.03, -0.2});
    // The beam's middle is at 3.6 and it is 0.12 thick, so 3.66 is its upper side; the hanging
    // nook below sits just under it.
    stage.nook({deck.x + 0.2F, 3.66, 6.4});
    stage.nook({deck.x + 0.05F, 3.5, 6.36}, Rest::Hanging, "Pickaxe");

    mineCart(stage, onFloor(stage, 250, 1500));
    const Vec3 lid = crate(stage, onFloor(stage, 880, 1540), {0.42, 0.3, 0.36}, 0.4F);
    candle(stage, lid + Vec3{0.12, 0, 0.08}, 0.12F, 0.3F);
    candle(stage, lid + Vec3{0.05, 0, 0.13}, 0.07F, 0);
    stage.fillLight(onFloor(stage, 380, 1600) + up * 1.1F, candlelight * 0.8F);
    ropeCoil(stage, onFloor(stage, 690, 1590), 0.15F);
    cluster(stage, onFloor(stage, 520, 1400), up, 0.3F, rose, 8, 0.12F);
    sack(stage, onFloor(stage, 1010, 1490), 0.36F, violet);
}

void shore(Stage& stage) {
    for (int i = 0; i < 46; ++i) {
        Random random(i + 90);
        // 46 steps of pi/23 make one full turn. The radii are 0.05 larger than the pool oval in
        // `ground`, which sets the stones on the shoreline.
        const Vec3 at = Vec3{0.05, random(0.1F, 0.3F), 7.5} + around(i * pi / 23) * Vec3{2.05, 0, 2.35};
        crag(stage, at, Vec3{1, 1.3, 1} * random(0.18F, 0.36F), rock);
    }
    for (const Vec3 at : {Vec3{0.85, 0.1, 6.2}, Vec3{1.25, 0.14, 6.9}})
        crag(stage, at, {0.22, 0.3, 0.2}, rock);
    cluster(stage, onFloor(stage, 1170, 1640), unit({-0.3, 1, 0}), 1.05F, violet, 12, 0.3F);
    cluster(stage, onFloor(stage, 20, 1690), unit({0.3, 1, 0}), 0.75F, cyan, 11, 0.25F);
    cluster(stage, onFloor(stage, 1010, 1310), unit({-0.1, 1, 0}), 0.6F, cyan, 9, 0.4F);
    const Vec3 spur = stage.camera.at(1170, 830, 9.3F);
    // Stacks crags down to level 0, each wider than the one above, so the cluster has a footing.
    for (float drop = 0; drop < spur.y; drop += 0.5F)
        crag(stage, spur - up * drop, {0.5F + drop * 0.1F, 0.7, 0.5}, rock);
    cluster(stage, spur, unit({-0.2, 1, 0}), 1.2F, rose, 11, 1.4F);
    for (int i = 0; i < 70; ++i) {
        Random random(i + 700);
        const Vec3 at{random(-2.3F, 2.3F), random(0.2F, 0.235F), random(3.6F, 5)};
        crag(stage, at, Vec3{1, 0.5, 0.9} * random(0.12F, 0.3F), rock.varied(0.45F));
    }
    cluster(stage, stage.camera.at(170, 170, 7.2F), unit({0.6, -1, -0.2}), 0.9F, cyan, 10, 0.8F);
    cluster(stage, stage.camera.at(800, 130, 8.2F), unit({-0.3, -1, -0.2}), 0.9F, rose, 10, 0.8F);
    for (const float x : {-2.1F, 1.3F})
        cluster(stage, {x, 0.2, 11.5}, up, 1.8F, cyan, 9);
}

void caveLife(Stage& stage) {
    stage.scatter(900, {}, [&](const Hit& hit, Random& random) {
        const Vec3 at = hit.position;
        // Crystals are glazed and hold no items, so clusters added by this scatter do not sprout
        // more of their own.
        if (hit.material.surface != Surface::Stone || !hit.material.holdsItems || at.z > 12.5F)
            return;
        // One smooth noise decides what grows, so neighbours agree and form patches. Above 0.68
        // crystals grow on any slope; the rest need nearly level rock: toadstools below 0.3, ferns
        // up to 0.4, pebbles between.
        const float vein = noise(at * 0.9F);
        // Size grows with depth, from at most 0.24 at depth 6 to 0.48 at 12, so far clusters do
        // not shrink to specks.
        if (vein > 0.68F)
            cluster(stage, at, unit(hit.normal + up * 0.5F), at.z * random(0.015F, 0.04F), at.x < 0 ? violet : cyan, 5);
        else if (hit.normal.y > 0.8F && vein < 0.3F)
            for (int i = 0; i < 3; ++i)
                toadstool(stage, at + around(i * 2.1F) * 0.06F, random(0.06F, 0.16F), rgb(0x30d8a8), 0.55F);
        else if (hit.normal.y > 0.8F && vein < 0.4F)
            fern(stage, at, random(0.18F, 0.32F), stage.mood.leafDark * 1.8F);
        else if (hit.normal.y > 0.8F)
            boulder(stage, at, random(0.025F, 0.07F), rock);
    });
    // Glow-worms let down their threads from the roof.
    for (int i = 0; i < 46; ++i) {
        Random random(i + 300);
        const Vec3 pixel{random(200, 900), random(20, 260), random(6, 7.5F)};
        // Two to eight beads hang 15 picture units apart at one depth, so a thread stays vertical
        // in the picture.
        for (int bead = random.below(7) + 2; bead > 0; --bead)
            sparkles(stage, stage.camera.at(pixel.x, pixel.y + bead * 15, pixel.z), 0, 1, {0.4, 2, 2});
    }
}

void build(Stage& stage) {
    setLight(stage);
    cavern(stage);
    greatCluster(stage);
    stair(stage);
    diggings(stage);
    shore(stage);
    caveLife(stage);
    stage.shows("Diamond");
}

} // namespace

// Changes a copy of the moonlight mood and hands over `build` as a function to be called later.
// Designated initialisers must keep the order in which Place declares its members.
Place describeCrystalCave() {
    using namespace themes;
    Mood mood = moods::moonlight();
    mood.roomLight = {0.04, 0.065, 0.14};
    mood.brightness = 0.95F;
    return {.build = build,
            .mood = mood,
            .story =
                "Deep in the cliff, the dark begins to shine. The crystals are humming, and you know the tune: it is "
                "the one that Aunt Bryony sings over her charms. Beyond the pool, a stair climbs towards cold, "
                "clean air.",
            .themes = {Treasure, Magic, Mountain, Workshop},
            .favourites = {"Pickaxe", "Bat", "Dragon", "Crown", "Harp", "Torch"},
            .unwanted = {"Bison", "Sheep", "Goat", "Ram", "Donkey", "Deer", "Llama", "Peacock", "Tent", "Ski Boot",
                         "Eagle", "Chilli", "Dove", "Microscope", "Rose", "Coral", "Wine Glass", "Apple"},
            .focus = {580, 800, 0}};
}

} // namespace art::scenes
