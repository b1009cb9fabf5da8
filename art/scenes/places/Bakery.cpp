/*
 * Models a bakery before sunrise and hands it out as a Place that pairs the build function with a
 * mood, a story and lists of item names. The camera and lights are set first, then the walls, oven
 * and rack go up inside one turned frame, and the street, table and floor goods follow in the
 * stage's own frame. Each frame comes from stage.move and is held in a local, so it lasts until
 * that scope ends, and nested frames add up. Between the modelled goods, stage.nook marks places
 * where items can rest.
 */
#include "art/scenes/kit/Kit.hpp"
#include "art/scenes/kit/Pantry.hpp"
#include "art/scenes/kit/Townscape.hpp"

namespace art::scenes {
namespace {

// The room is seen across its corner: the oven's wall runs along +x from there, and the window's along -z.
constexpr Vec3 corner{-0.45, 0, 5.6};
// The ceiling height is shared by both walls, the beams and the oven's flue, so they stay joined
// when it changes.
constexpr float roomYaw = -0.6F, ceiling = 3.7F;
constexpr Material scrubbed = paintedWood(0xb88c58), blue = paintedWood(0x3c6484);
constexpr Material firebrick = brick.coloured(rgb(0x9c6844));
constexpr Material dough = Material{Surface::Plain, rgb(0xf0dcb0)}.varied(0.05F).withoutItems();
constexpr Stock crockery{.books = 0.1F, .bottles = 0.3F, .crockery = 1.4F, .gaps = 0.8F};

void setLight(Stage& stage) {
    stage.camera = {.height = 2.1F, .horizon = 540, .focal = 1300};
    // Assigning a braced value replaces the whole of air, so a field left out here takes its
    // default and not an earlier setting.
    stage.air = {.sunDirection{-0.8, 0.5, 0.3},
                 .roomDepth = 5.8F,
                 .bounceReach = 0.7F,
                 .fogStart = 6,
                 .moon{230, 340, 30},
                 .playDepth = 5.6F,
                 .brightness = 1.08F,
                 .crookedness = 0.03F};
    stage.fillLight({0.3, 2, 1.6}, rgb(0xffe0b0) * 0.13F);
    // The tint comes from stage.mood.skyLight, weighted 4 for green and blue against 1.5 for red,
    // so the mood must be in place before build runs.
    stage.fillLight({-1.15, 2.1, 4}, lower(stage.mood.skyLight * Vec3{1.5, 4, 4}, {0.5, 0.7, 1.2}));
    stage.fillLight({0.2, 0.6, 1.9}, rgb(0xffb060) * 0.07F);
    stage.fillLight({-0.1, 1.5, 2.5}, rgb(0xffc878) * 0.12F);
}

void room(Stage& stage) {
    paving(stage, {1.9, 0, -2.1}, 4, 4.4F, 0.24F, sandstone.coloured(rgb(0x747c78)));
    masonry(stage, {0, 0}, {3.8, ceiling}, 0.18F, sandstone.coloured(rgb(0x647888)));
    planks(stage, {2, ceiling, -2.4}, {4.2, 0.06, 5}, 0, 18, darkWood);
    for (const float z : {-0.15F, -1.0F, -1.85F})
        beam(stage, {0, ceiling - 0.12F, z}, {4, ceiling - 0.12F, z}, 0.17F, darkWood);
    beam(stage, {0.1, 0, -0.12}, {0.1, ceiling, -0.12}, 0.18F, darkWood);
    beam(stage, {0, 3.2, -1.6}, {4, 3.2, -1.6}, 0.14F, oak);
    for (int i = 0; i < 9; ++i) {
        // The height 3.13 is the rail's 3.2 less half of its 0.14, and the nine hooks run from x
        // 0.3 to 2.94.
        const Vec3 hook{0.3F + i * 0.33F, 3.13, -1.66};
        // Hooks 2 and 6 are left for items, 0, 4 and 8 get herbs, and 1, 3 and 7 get pans of 0.09,
        // 0.075 and 0.09. Hook 5 stays bare.
        if (i % 4 == 2)
            stage.nook(hook, Rest::Hanging);
        else if (i % 4 == 0)
            herbs(stage, hook, 0.34F, rgb(0xd8b058));
        else if (i != 5)
            hangingPan(stage, hook, 0.075F + i % 3 * 0.015F);
    }
    lantern(stage, {0.75, 2.35, -1.6}, 0.28F, 0.5F, 0.3F);
}

/// Loaves side by side along a board, with a gap for an item here and there.
void breadRow(Stage& stage, Vec3 left, float width) {
    // The generator is made from the row's own position, so rows do not share one sequence. Slots
    // lie 0.21 apart from 0.12 on and stop 0.08 short of the end: a width of 0.9 holds four, the
    // last at 0.75, and 1.2 holds five. A board narrower than 0.2 stays empty.
    Random random = stage.random(left);
    for (float x = 0.12F; x < width - 0.08F; x += 0.21F)
        if (random.chance(0.2F))
            stage.nook(left + Vec3{x, 0, -0.06});
        else
            crustyLoaf(stage, left + Vec3{x, 0.04, 0}, random(0.22F, 0.34F), 0.19F, {1.3F, 0.45F});
}

// The quarter turn lets this wall be built flat along its own x, with the corner at x 0. Negative
// z then stands out into the room.
void windowWall(Stage& stage) {
    constexpr Vec3 window{-1.35, 2.35, 0};
    const auto local = stage.move({}, {pi / 2});
    masonry(stage, {-4.6, 0}, {0, ceiling}, 0.18F, sandstone.coloured(rgb(0x587894)),
            archway({window.x, window.y}, 0.62F, 0.95F));
    arch(stage, window + towardsEye * 0.02F, 0.56F, 0.95F, 0.15F, sandstone);
    leadedLight(stage, window, 0.56F, 0.95F);
    // The sill's top is 1.38 + 0.035 = 1.415, so the pots and the nook at 1.42 rest just above it.
    box(stage, {window.x, 1.38, -0.15}, {1.5, 0.07, 0.4}, oak);
    pottedPlant(stage, {-0.85, 1.42, -0.22}, 0.15F);
    jamJar(stage, {-1.85, 1.42, -0.22}, 0.17F);
    stage.nook({-1.4, 1.42, -0.24});
    // The chest spans x -2.3 to -0.6 and its top is at 0.9. The bread row on it ends at -1.05,
    // which leaves room for the candlestick at -0.85.
    drawers(stage, {-1.45, 0, -0.38}, {1.7, 0.9, 0.55}, 4, 3, blue);
    breadRow(stage, {-2.25, 0.9, -0.45}, 1.2F);
    candlestick(stage, {-0.85, 0.9, -0.5}, 0.3F, 0.12F);
    for (const float y : {1.75F, 2.25F, 2.75F})
        wallShelf(stage, {-0.42, y, -0.22}, 0.5F, 0.26F, crockery);
}

// Relies on the frame that oven holds open, and its mouth has the same centre as the upper opening
// that oven cuts.
void ovenMouth(Stage& stage) {
    constexpr Vec3 mouth{0, 1.2, 0};
    arch(stage, mouth + towardsEye * 0.03F, 0.46F, 0.26F, 0.12F, sandstone.coloured(rgb(0xd0b088)));
    box(stage, {0, 0.9, 0.12}, {1.5, 0.09, 0.95}, sandstone, 0.02F, 0.006F);
    {
        // The inner block closes this deeper frame before the fires are placed; without it they
        // would be pushed back by 0.62 as well.
        const auto back = stage.move({0, 0, 0.62});
        masonry(stage, {-0.8, 0.9}, {0.7, 1.8}, 0.09F, brick.coloured(rgb(0x902c10)).glowing(0.5F).withoutItems());
    }
    fire(stage, {-0.3, 0.96, 0.3}, 0.3F, 0.1F);
    fire(stage, {0.02, 0.96, 0.42}, 0.2F, 0);
    stage.lamp({0, 1.35, -0.25}, rgb(0xffa038) * 0.45F, 0.2F, 0.7F);
    stage.lamp({0.1, 1.3, -1}, rgb(0xffa840) * 0.6F, 0.3F, 0);
    for (const Vec3 at : {Vec3{0.2, 0.95, 0.05}, Vec3{-0.12, 0.95, -0.08}, Vec3{0.42, 0.95, -0.22}})
        crustyLoaf(stage, at, 0.24F, 0.2F, {at.x * 3});
    // The frame's origin lies on the hinge and the door's outline starts at x 0, so changing the
    // angle swings the door about that edge.
    const auto hinge = stage.move({0.6, 1.27, -0.2}, {-0.35F});
    slab(stage, {}, {{0, -0.28}, {0.34, -0.28}, {0.34, 0.1}, {0.22, 0.27}, {0, 0.34}}, 0.03F, iron);
    hoop(stage, {0.24, -0.05, -0.03}, 0.04F, 0.009F, brass, towardsEye);
}

// The flue's rings have a radius of 0.33 plus half a quarter-ellipse that is used up 0.85 above y
// 2: about 0.83 at the first course, 0.70 at 2.58, and a plain 0.33 from 2.85 upwards. The
// saturate there keeps the square root from a negative argument in those upper courses.
void oven(Stage& stage) {
    const auto local = stage.move({1.38, 0, -0.8});
    const Opening mouth = archway({0, 1.2}, 0.5F, 0.3F), store = archway({0, 0.3}, 0.44F, 0.4F);
    // One wall takes a single opening test, so the lambda joins the baking mouth and the wood
    // store below it.
    masonry(stage, {-0.88, 0}, {0.88, 2}, 0.1F, firebrick,
            [&](float x, float y) { return mouth(x, y) || store(x, y); });
    for (const float side : {-1, 1}) {
        // Turned a quarter, each side wall runs in depth from 0.45 - 0.36 = 0.09 to 0.81.
        const auto flank = stage.move({side * 0.79F, 0, 0.45}, {side * pi / 2});
        masonry(stage, {-0.36, 0}, {0.36, 2}, 0.1F, firebrick);
    }
    ovenMouth(stage);
    arch(stage, {0, 0.3, -0.02}, 0.4F, 0.3F, 0.11F, sandstone);
    woodpile(stage, {0, 0, 0.05}, 6, 5, 0.062F);
    box(stage, {0, 2.03, 0.28}, {1.95, 0.11, 1.05}, oak);
    // The dome closes in, course by course, to the flue.
    for (float y = 2.08F; y < ceiling; y += 0.1F)
        roundWall(stage, {0, y, 0.68}, 0.33F + 0.5F * std::sqrt(saturate(1 - square((y - 2) / 0.85F))), 0.1F, 0.1F,
                  firebrick);
    crock(stage, {-0.8, 2.09, -0.1}, 0.28F);
    jamJar(stage, {-0.55, 2.09, -0.14}, 0.15F);
    posy(stage, {0.05, 2.09, -0.14}, 0.36F, 0xe8b040);
    candle(stage, {0.62, 2.09, -0.16}, 0.13F, 0.12F);
    crock(stage, {0.85, 2.09, -0.1}, 0.22F);
    stage.nook({-0.28, 2.09, -0.19});
    stage.nook({0.36, 2.09, -0.19});

    const auto peel = stage.move({-0.8, 0, -0.42}, {.roll = 0.03F, .pitch = 0.14F});
    tube(stage, {{}, up * 1.5F}, 0.018F, 0.018F, scrubbed);
    // The blade begins 0.08 below its origin, at 1.37, so it overlaps the top 0.13 of the 1.5 long
    // handle.
    slab(stage, up * 1.45F,
         {{0, -0.08}, {0.12, 0.06}, {0.12, 0.34}, {0.06, 0.4}, {-0.06, 0.4}, {-0.12, 0.34}, {-0.12, 0.06}}, 0.015F,
         scrubbed);
}

void breadRack(Stage& stage) {
    const auto local = stage.move({2.78, 0, -0.32});
    planks(stage, {0, 1.45, 0.18}, {0.96, 2.9, 0.03}, 0, 6, blue);
    for (const float x : {-0.47F, 0.47F})
        box(stage, {x, 1.45, 0}, {0.05, 2.9, 0.42}, blue);
    // Seven shelves, from 0.35 to 2.87. Each board is centred 0.02 below y and is 0.04 thick, so
    // its top lies at y, where the loaves start.
    for (float y = 0.35F; y < 3; y += 0.42F) {
        box(stage, up * (y - 0.02F), {0.96, 0.04, 0.44}, scrubbed);
        breadRow(stage, {-0.44, y, -0.08}, 0.9F);
    }
    stage.lamp({0.1, 2.1, -0.9}, candlelight * 0.16F, 0.2F, 0);
}

void bunTray(Stage& stage, Vec3 centre, float yaw) {
    const auto local = stage.move(centre, {yaw});
    box(stage, up * 0.01F, {0.42, 0.02, 0.31}, iron.withoutItems());
    // Two are gone: Aunt Bryony bought them.
    for (int i = 2; i < 12; ++i) {
        // Column is i % 4 and row is i / 4, centred on the tray. Starting at 2 empties the first
        // two places of the front row; i = 2 lands at x 0.049, z -0.095.
        const Vec3 at{i % 4 * 0.097F - 0.145F, 0.035, i / 4 * 0.095F - 0.095F};
        blob(stage, at, {0.046, 0.034, 0.046}, china.coloured(rgb(0xc07428)).withoutItems());
        // Each strip starts and ends low on the bun and passes over its top, which is 0.034 above
        // the centre, once along x and once along z.
        for (const Vec3 way : {Vec3{0.043, 0, 0}, Vec3{0, 0, 0.043}})
            tube(stage, {at - way + up * 0.012F, at + up * 0.034F, at + way + up * 0.012F}, 0.004F, 0.004F, dough);
    }
}

void kneadingTable(Stage& stage) {
    const auto local = stage.move({-0.42, 0, 2.42}, {0.3F});
    table(stage, {}, {1.45, 0.85, 0.85}, scrubbed);
    // From here y 0 is the table's top, and goods lying over the cloth are raised by about 0.01.
    const auto top = stage.move(up * 0.85F);
    drapedCloth(stage, {0.38, 0, -0.425}, 0.42F, 0.4F, 0.25F, 0xb03830);
    bunTray(stage, {0.42, 0.012, 0.18}, -0.2F);
    blob(stage, {-0.12, 0, -0.14}, {0.25, 0.007, 0.18}, dough, 0.8F, 14);
    for (int i = 0; i < 8; ++i) {
        // Strands alternate in both offset and turn, 0.7 one way and then the other, which makes
        // the row read as a plait.
        const auto strand = stage.move({i * 0.04F - 0.27F, 0.028, -0.12F + i % 2 * 0.03F}, {i % 2 ? 0.7F : -0.7F});
        blob(stage, {}, {0.05, 0.027, 0.027}, dough.coloured(rgb(0xe0b068)));
    }
    tube(stage, {{-0.2, 0.03, -0.33}, {0.08, 0.03, -0.27}}, 0.027F, 0.027F, oak);
    // The thin handle lies on the same line as the thick roller, with a slope of about 0.214, so
    // the two must be moved together.
    tube(stage, {{-0.28, 0.03, -0.347}, {0.16, 0.03, -0.253}}, 0.011F, 0.011F, darkWood);
    bowl(stage, {-0.3, 0, 0.22}, 0.16F, china.coloured(rgb(0x4c78a8)).patterned(patterns::bands));
    blob(stage, {-0.3, 0.1, 0.22}, {0.13, 0.06, 0.13}, dough, 0.15F);
    bowl(stage, {0.02, 0, 0.13}, 0.09F, terracotta);
    heap(stage, {0.02, 0.03, 0.13}, 0.05F, {0.028, 0.021, 0.021}, china);
    crock(stage, {0.05, 0, 0.34}, 0.2F);
    candlestick(stage, {-0.55, 0, 0.3}, 0.3F, 0.12F);
    crustyLoaf(stage, {0.56, 0.01, -0.12}, 0.24F, 0.16F, {0.5F});
    stage.nook({0.3, 0.015, -0.25});
    stage.nook({-0.42, 0, -0.1});
}

void floorClutter(Stage& stage) {
    const Vec3 hamper{1.22, 0, 3.2};
    lathe(stage, hamper, 1, {{0.16, 0}, {0.2, 0.25}, {0.24, 0.52}}, wicker.withoutItems());
    hoop(stage, hamper + up * 0.52F, 0.24F, 0.02F, straw.withoutItems());
    for (int i = 0; i < 8; ++i)
        crustyLoaf(stage, hamper + around(i * 0.8F) * 0.15F + up * (0.55F + i % 3 * 0.05F), 0.75F, 0.09F,
                   {i * 0.8F, 1.38F});
    tiedSack(stage, {1.3, 0, 3.75}, 0.65F, {-0.3F});
    tiedSack(stage, {1.12, 0, 2.55}, 0.55F, {-0.4F, 0.1F});
    sack(stage, {-0.5, 0, 3.75}, 0.5F, rgb(0xf4ead8));
    stage.nook(stool(stage, {0.72, 0, 3.15}, 0.42F));
    basket(stage, {0.62, 0, 2.58}, 0.21F);
    // Loaf 0 sits in the middle at 0.18; the other four lie lower, at 0.11, a quarter turn apart
    // around it.
    for (int i = 0; i < 5; ++i)
        crustyLoaf(stage, Vec3{0.62, i ? 0.11 : 0.18, 2.58} + around(i * pi / 2) * (i ? 0.1F : 0), 0.19F, 0.14F,
                   {i * 1.3F});
    litter(stage, {0, 1050, 1200, 1648}, 260, 0.022F, {0xe8dcc0, 0xd8b058});
}

/// Sleeping roofs beyond the window.
void street(Stage& stage) {
    for (int i = 0; i < 3; ++i) {
        // The houses are placed by picture position and depth, at depths 21, 23 and 25. Such
        // points belong to the stage's own frame, so this must run after the room's frame has
        // closed.
        const auto local = stage.move(stage.camera.at(90 + i * 130, 900 - i % 2 * 50, 21 + i * 2), {0.4F}, 0.8F);
        townHouse(stage, {}, {.width = 2.4F, .depth = 2, .storeys = 2, .tiles = slate});
    }
}

void build(Stage& stage) {
    setLight(stage);
    {
        const auto local = stage.move(corner, {roomYaw});
        room(stage);
        windowWall(stage);
        oven(stage);
        breadRack(stage);
    }
    street(stage);
    kneadingTable(stage);
    floorClutter(stage);
    stage.keepClear({560, 270, 960, 400});
    stage.keepClear({500, 640, 880, 980});
}

// Fields not set here keep their moonlight values.
Mood beforeDawn() {
    Mood mood = moods::moonlight();
    mood.zenith = {0.02, 0.07, 0.36};
    mood.horizon = {0.22, 0.34, 0.75};
    mood.roomLight = {0.05, 0.12, 0.23};
    mood.shadowTint = {0.008, 0.035, 0.08};
    mood.brightness = 0.9F;
    return mood;
}

} // namespace

Place describeBakery() {
    using namespace themes;
    // The build function is stored here and not run, while the mood is worked out at once and kept
    // in the record.
    return {.build = build,
            .mood = beforeDawn(),
            .story = "The flour cart stops at the bakery, where the oven is roaring before the sun is up. Aunt Bryony "
                     "bought two buns here, and left one of them for you. Try the market, says the baker, for nothing "
                     "passes through it unseen.",
            .themes = {Kitchen, Home, Town},
            .favourites = {"Pretzel", "Croissant", "Cupcake", "Mouse", "Doughnut", "Birthday Cake"},
            .unwanted = {"Lobster", "Shrimp", "Pig", "Violin", "Sunflower", "Honey Pot"},
            .focus = {680, 780, 0}};
}

} // namespace art::scenes
