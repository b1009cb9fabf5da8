/*
 * Builds a lamplit farmhouse kitchen out of simple solids and hands it over as a `Place`.
 * `describeKitchen` stores `build` as a function next to the mood, and `setLight` later reads that
 * mood from the stage. `build` sets camera and air first, draws walls and fittings in a frame
 * turned about the room's corner, then adds the table, the clutter and the view outside in the
 * scene's own frame. Each `stage.move` result is kept in a named local whose scope bounds the
 * moved frame, so the place of a call decides which coordinates it uses.
 */
#include "art/scenes/kit/Kit.hpp"
#include "art/scenes/kit/Pantry.hpp"

namespace art::scenes {
namespace {

// The range's wall runs along -x from the corner, and the dresser's along -z.
constexpr Vec3 corner{1.2, 0, 5.5};
constexpr float roomYaw = 0.42F, ceiling = 3.6F, tile = 0.15F;
constexpr Vec3 cobalt = rgb(0x2c58a8);
constexpr Material cream = paintedWood(0xe0d0a8), blue = paintedWood(0x4874a0);
constexpr Material polished = copper.coloured(rgb(0xa85428)).withoutItems();
constexpr Material oldBrick = brick.coloured(rgb(0x987058));
constexpr Stock dishes{.books = 0, .bottles = 0.1F, .crockery = 0.5F, .plates = 1.6F, .gaps = 0.55F};
constexpr Stock larder{.books = 0.3F, .bottles = 0.6F, .crockery = 1.2F, .gaps = 0.8F};

// The mood must already be on the stage, because the last fill light is scaled from
// `stage.mood.skyLight` and so follows changes there. The three warm fills have fixed colours.
void setLight(Stage& stage) {
    stage.camera = {.height = 2.25F, .horizon = 450, .focal = 1300};
    stage.air = {.sunDirection{-0.7, 0.5, 0.4},
                 .roomDepth = 5.7F,
                 .ambient = 0.8F,
                 .bounceReach = 0.7F,
                 .fogStart = 6,
                 .fogRate = 0.004F,
                 .moon{790, 370, 26},
                 .playDepth = 5.6F,
                 .brightness = 1.08F,
                 .crookedness = 0.03F};
    stage.fillLight({-0.3, 1.9, 1.5}, rgb(0xffd8a8) * 0.2F);
    stage.fillLight({0.3, 1.7, 2.4}, rgb(0xffc890) * 0.2F);
    stage.fillLight({0.1, 0.7, 1.2}, rgb(0xffb070) * 0.08F);
    stage.fillLight({0.7, 2.1, 4.7}, stage.mood.skyLight * 0.7F);
}

/// A four-petalled flower, with a quarter circle in each corner.
Vec3 paintedTile(Vec3 at, Vec3 colour) {
    // Taking absolute values folds the tile into one quadrant, measured in tile widths from the
    // centre. The edge is then at 0.5, and a single circle test covers all four corners.
    const float x = std::abs(at.x) / tile, y = std::abs(at.y) / tile, out = std::hypot(x, y);
    // The cosine of the doubled angle peaks on both axes and vanishes on the diagonals, so petals
    // reach 0.37 of a tile sideways and upwards but only 0.12 at 45 degrees. Below 0.06 the centre
    // keeps the ground colour.
    const bool petal = out > 0.06F && out < 0.12F + 0.25F * std::abs(std::cos(2 * std::atan2(y, x)));
    return petal || std::hypot(0.5F - x, 0.5F - y) < 0.2F ? cobalt : colour;
}

/// Stitched borders around the middle of a round cloth.
Vec3 embroidery(Vec3 at, Vec3 colour) {
    // `wave` swings 36 times around the cloth. Where it is negative the first test below cannot
    // pass, which breaks each ring into 36 separate stitches.
    const float out = std::hypot(at.x, at.z), wave = std::sin(std::atan2(at.z, at.x) * 36);
    for (const float ring : {0.27F, 0.65F, 0.9F})
        if (const float off = std::abs(out - ring); off < 0.022F * wave || std::abs(off - 0.036F) < 0.005F)
            return mix(colour, cobalt, 0.9F);
    return colour * 0.8F;
}

void tiling(Stage& stage, Vec3 bottomLeft, int columns, int rows) {
    // Integer division gives the row and the remainder the column, and the added half puts each
    // box's centre in the middle of its cell. With 9 columns, tile 10 is the second one in the
    // second row. Boxes are 0.005 smaller than the cell, which leaves the joints.
    for (int i = 0; i < columns * rows; ++i)
        box(stage, bottomLeft + Vec3{i % columns + 0.5F, i / columns + 0.5F, 0} * tile,
            {tile - 0.005F, tile - 0.005F, 0.03}, china.varied(0.1F).patterned(paintedTile), 0.006F);
}

void room(Stage& stage) {
    for (int i = 0; i < 16 * 16; ++i) {
        const Material quarry = (i % 16 + i / 16) % 2 ? brick : sandstone;
        // The whole vector is scaled by 0.28, so the centre lies at -0.028. Half the thickness is
        // also 0.028, which puts the top of the floor exactly at 0, where the furniture stands.
        box(stage, Vec3{-0.5F - i % 16, -0.1, -0.5F - i / 16} * 0.28F, {0.272, 0.056, 0.272}, quarry, 0.012F);
    }
    box(stage, {-2.2, -0.05, -2.2}, {4.6, 0.04, 4.6}, darkWood);
    planks(stage, {-2.2, ceiling, -2.4}, {4.6, 0.06, 5}, 2, 22, oak);
    for (float x = -0.1F; x > -4.4F; x -= 0.7F)
        beam(stage, {x, ceiling - 0.1F, 0}, {x, ceiling - 0.1F, -4}, 0.15F, darkWood);
    // The opening repeats the numbers of the window in `sinkWindow`: centre -0.68 across and 2.3
    // up, radius 0.42, legs 0.8. Change both together, or the glass no longer fills the hole.
    wall(stage, {-4.4, 0}, {0, ceiling}, plaster, archway({-0.68, 2.3}, 0.42F, 0.8F));
    box(stage, {0.05, ceiling / 2, -2.3}, {0.1, ceiling, 4.7}, plaster);
    beam(stage, {-0.05, 0, -0.08}, {-0.05, ceiling, -0.08}, 0.15F, darkWood);
    beam(stage, {-4.4, 3.1, -0.08}, {0, 3.1, -0.08}, 0.15F, darkWood);

    beam(stage, {-3.4, 3.08, -1.5}, {0, 3.08, -1.5}, 0.09F, oak);
    // Twelve hooks share one beam: 2 and 7 stay free as hanging nooks, 0 and 11 carry bulbs, and
    // the other eight get herbs in three lengths.
    for (int i = 0; i < 12; ++i) {
        const Vec3 hook{-0.5F - i * 0.24F, 3.04, -1.55};
        if (i % 5 == 2)
            stage.nook(hook, Rest::Hanging);
        else if (i == 0 || i == 11)
            bulbString(stage, hook, 0.55F, i ? 0xd09048 : 0xe8e0d0);
        else
            herbs(stage, hook, 0.22F + i % 3 * 0.03F,
                  stage.random(hook).colour({0x84a450, 0x9474c8, 0x5c8c58, 0xd8b048}));
    }
}

// Everything here is centred on the window, since the frame is moved to its middle. The drawers
// are 0.88 high, and the bowl, crock and candle use that height to stand on them.
void sinkWindow(Stage& stage) {
    const auto local = stage.move({-0.68, 0, 0});
    leadedLight(stage, up * 2.3F, 0.42F, 0.8F);
    arch(stage, {0, 2.3, 0.06}, 0.42F, 0.8F, 0.1F, sandstone);
    const Material check = cloth(0x3c68b0).patterned(patterns::gingham);
    curtain(stage, {-0.6, 2.88, -0.16}, 0.42F, 1.3F, check, -1);
    curtain(stage, {0.18, 2.88, -0.16}, 0.42F, 1.3F, check, 1);
    tube(stage, {{-0.66, 2.88, -0.16}, {0.64, 2.88, -0.16}}, 0.015F, 0.015F, brass);
    box(stage, {0, 1.48, -0.12}, {1.15, 0.05, 0.28}, cream);
    pottedPlant(stage, {-0.28, 1.5, -0.15}, 0.13F);
    stage.nook({0.12, 1.51, -0.18});
    tiling(stage, {-0.67, 0.86, -0.06}, 9, 4);
    drawers(stage, {0, 0, -0.35}, {1.2, 0.88, 0.55}, 3, 3, blue);
    bowl(stage, {-0.1, 0.88, -0.38}, 0.2F, polished);
    crock(stage, {-0.45, 0.88, -0.25}, 0.28F);
    candle(stage, {0.25, 0.88, -0.3}, 0.14F, 0.1F);
}

void kettle(Stage& stage, Vec3 base) {
    stage.shows("Teapot");
    // The shape is written at a handy size and shrunk to a quarter: a body 0.9 tall becomes 0.225.
    const auto local = stage.move(base, {}, 0.25F);
    lathe(stage, {}, 1, {{0.45, 0}, {0.56, 0.25}, {0.42, 0.62}, {0.08, 0.76}, {0.08, 0.86}, {0, 0.9}}, polished);
    tube(stage, {{0.45, 0.2, 0}, {0.72, 0.42, 0}, {0.9, 0.75, 0}}, 0.12F, 0.05F, polished);
    hoop(stage, up * 0.78F, 0.36F, 0.035F, iron, towardsEye);
}

// Called from `chimneyBreast` while its frame is active, so x = 0 is the middle of the hearth and
// -z points into the room.
void range(Stage& stage) {
    const Material stove = china.coloured(rgb(0x283444));
    box(stage, {0, 0.44, -0.38}, {1.42, 0.84, 0.62}, stove, 0.03F);
    box(stage, {0, 0.88, -0.39}, {1.5, 0.05, 0.7}, iron);
    tube(stage, {{-0.7, 0.8, -0.78}, {0.7, 0.8, -0.78}}, 0.014F, 0.014F, brass);
    for (const float x : {-0.48F, 0.48F})
        for (const float y : {0.22F, 0.57F}) {
            box(stage, {x, y, -0.7}, {0.38, 0.3, 0.04}, china.coloured(rgb(0xe0cc9c)).withoutItems(), 0.018F);
            tube(stage, {{x - 0.08F, y + 0.05F, -0.74}, {x + 0.08F, y + 0.05F, -0.74}}, 0.012F, 0.012F, brass);
        }
    // The glowing panel lies just proud of the stove's front at -0.69. The fire burns before it at
    // -0.76, and the bars bow out to -0.92 to pass around the flames.
    box(stage, {0, 0.47, -0.69}, {0.46, 0.48, 0.02}, glow(0xa02c08, 1));
    box(stage, {0, 0.21, -0.78}, {0.52, 0.04, 0.22}, iron.withoutItems());
    fire(stage, {0, 0.26, -0.76}, 0.18F, 0);
    for (const float y : {0.27F, 0.33F, 0.39F})
        tube(stage, {{-0.24, y, -0.7}, {-0.16, y, -0.92}, {0.16, y, -0.92}, {0.24, y, -0.7}}, 0.01F, 0.01F, iron);
    stage.lamp({0, 0.5, -1.1}, rgb(0xff9838) * 0.36F, 0.15F, 0.5F);
    drapedCloth(stage, {0.5, 0.81, -0.77}, 0.2F, 0.02F, 0.34F, 0xc03830);

    kettle(stage, {-0.42, 0.9, -0.48});
    // The profile climbs the outside, turns over the rim and comes back down inside, so the pan is
    // open. At scale 0.2 the rim is at 1.14 and the inner wall ends at 1.06. The soup at 1.1 must
    // stay between them.
    lathe(stage, {0.15, 0.9, -0.45}, 0.2F, {{0.85, 0}, {1, 0.2}, {1, 1.1}, {1.1, 1.2}, {0.95, 1.2}, {0.9, 0.8}},
          polished);
    blob(stage, {0.15, 1.1, -0.45}, {0.19, 0.01, 0.19}, terracotta.coloured(rgb(0xe8a030)).withoutItems());
    tube(stage, {{0.15, 1.05, -0.45}, {0.36, 1.35, -0.4}}, 0.01F, 0.012F, paleWood);
    smoke(stage, {0.13, 1.2, -0.5}, {-0.05, 0.6, 0}, 0.09F, {0.7, 0.6, 0.5}, 0.26F);
}

void chimneyBreast(Stage& stage) {
    const auto local = stage.move({-2.38, 0, 0});
    tiling(stage, {-0.9, 0.75, -0.07}, 12, 9);
    // A quarter turn makes each pier's width run along z, from the wall out to -0.6.
    for (const float side : {-1, 1}) {
        const auto pier = stage.move({side * 0.92F, 0, -0.3}, {pi / 2});
        masonry(stage, {-0.3, 0}, {0.3, 2}, 0.11F, oldBrick);
    }
    {
        // The test marks the bricks to leave out: an ellipse centred 1.5 up, 0.82 wide to each
        // side and 0.52 high. At x = 0, a height of 1.9 gives 0.59 and is open, while 2.1 gives
        // 1.33 and is brick.
        const auto front = stage.move({0, 0, -0.52});
        masonry(stage, {-1.03, 1.54}, {1.03, 2.2}, 0.11F, oldBrick,
                [](float x, float y) { return square(x / 0.82F) + square((y - 1.5F) / 0.52F) < 1; });
    }
    for (int i = 1; i < 20; ++i) {
        const float angle = i * pi / 20;
        // The roll follows the ellipse's normal, not the angle from its centre, so the stones
        // stand square to the curve. At `i` = 5 the angle is 45 degrees but the roll is about 57.
        const auto wedge = stage.move({0.86F * std::cos(angle), 1.47F + 0.56F * std::sin(angle), -0.56},
                                      {.roll = std::atan2(0.86F * std::sin(angle), 0.56F * std::cos(angle))});
        box(stage, {}, {0.2, 0.115, 0.2}, sandstone.coloured(rgb(0xd0c0a0)), 0.02F, 0.005F);
    }
    // Five posts carry four braces. Odd ones rise and even ones fall, so neighbours meet at a
    // post. -1 % 2 is -1 in C++, which still counts as odd here.
    for (int i = -2; i <= 2; ++i) {
        beam(stage, {i * 0.46F, 2.3, -0.4}, {i * 0.46F, ceiling, -0.4}, 0.08F, oak);
        if (i < 2)
            beam(stage, {i * 0.46F, i % 2 ? 2.3 : 3.1, -0.39}, {i * 0.46F + 0.46F, i % 2 ? 3.1 : 2.3, -0.39}, 0.06F,
                 oak);
    }
    // The mantel's top is at 2.3, the height used for the dishes and the candlestick, and the
    // plaster above fills the space from there to the ceiling.
    box(stage, {0, 2.24, -0.42}, {2.25, 0.12, 0.62}, oak);
    box(stage, {0, 2.95, -0.2}, {1.9, 1.3, 0.4}, plaster);
    stockShelf(stage, {-1.05, 2.3, -0.58}, 1.85F, 0.32F, dishes);
    candlestick(stage, {0.98, 2.3, -0.62}, 0.28F, 0.1F);
    tube(stage, {{-0.7, 1.85, -0.14}, {0.7, 1.85, -0.14}}, 0.01F, 0.01F, iron);
    for (int i = 0; i < 4; ++i)
        hangingPan(stage, {i * 0.28F - 0.6F, 1.86, -0.13}, 0.115F - i * 0.012F);
    stage.lamp({0.1, 1.55, -0.6}, rgb(0xffd8a0) * 0.2F, 0.15F, 0);
    range(stage);
    roundRug(stage, {0, 0, -1.45}, 0.62F, rgb(0x983c30));
    woodpile(stage, {-1.1, 0, -0.9}, 4, 4, 0.06F);
}

void dresser(Stage& stage) {
    // The turn makes the dresser's -z face into the room from the side wall. Its parts stack:
    // drawers to 0.9, bookcase to 2.55, larder goods at 2.56.
    const auto local = stage.move({0, 0, -1.3}, {-pi / 2});
    drawers(stage, {0, 0, -0.27}, {1.25, 0.9, 0.5}, 3, 3, blue);
    bookcase(stage, {0, 0.9, -0.15}, {1.2, 1.65, 0.26}, 4, dishes, blue);
    stockShelf(stage, {-0.6, 2.56, -0.18}, 1.2F, 0.32F, larder);
    for (int i = 0; i < 3; ++i)
        jamJar(stage, {i * 0.14F - 0.5F, 0.9, -0.44}, 0.15F);
}

void soupPlate(Stage& stage, Vec3 base) {
    cylinder(stage, base, 0.135F, 0.012F, china.withoutItems(), 28);
    hoop(stage, base + up * 0.012F, 0.122F, 0.007F, china.coloured(cobalt));
    bowl(stage, base + up * 0.012F, 0.09F, china.coloured(cobalt));
    blob(stage, base + up * 0.06F, {0.078, 0.004, 0.078}, china.coloured(rgb(0xe89428)).withoutItems());
    // Steps of 2.4 radians, about 137 degrees, with a growing radius scatter the leaves in a
    // spiral from the centre to 0.04. They lie just above the soup, whose top is at 0.064.
    for (int i = 0; i < 5; ++i)
        leaf(stage, base + up * 0.068F + around(i * 2.4F) * (i * 0.01F), around(i), up, 0.018F, 0.4F, rgb(0x407828));
    smoke(stage, base + up * 0.1F, up * 0.2F, 0.035F, {0.7, 0.62, 0.52}, 0.16F);
}

void supperTable(Stage& stage) {
    constexpr float radius = 0.72F, height = 0.78F;
    const auto local = stage.move({0.42, 0, 2.55}, {0.5F});
    lathe(stage, {}, 1, {{0.35, 0}, {0.08, 0.15}, {0.12, 0.4}, {0.07, 0.7}}, oak);
    sheet(stage, 160, 24, cloth(0xe4d8b8).patterned(embroidery), [&](float u, float v) {
        // `run` is the distance along the cloth and `hang` the part past the edge. That part drops
        // by its full length and moves out by only 0.01 to 0.27 of it, which makes 18 folds. The
        // second point is the cloth laid flat, so the embroidery is not squeezed where it hangs.
        const float run = v * (radius + 0.3F), hang = std::max(0.0F, run - radius);
        const Vec3 out = around(2 * pi * u);
        return SheetPoint{out * (run - hang * (0.86F + 0.13F * std::sin(u * 36 * pi))) + up * (height - hang),
                          out * run};
    });
    chair(stage, around(0.4F) * 0.88F, 0.4F - pi / 2, paintedWood(0xa86838));
    // Turning back by 0.5 cancels the table's own turn, so the settings below are placed along the
    // scene's axes. The chair comes before this and turns with the table.
    const auto top = stage.move(up * height, {-0.5F});
    soupPlate(stage, {-0.47, 0, -0.05});
    soupPlate(stage, {0.08, 0, -0.46});
    soupPlate(stage, {0.34, 0, 0.4});
    cylinder(stage, {-0.2, 0, 0.36}, 0.17F, 0.02F, paleWood);
    crustyLoaf(stage, {-0.2, 0.02, 0.36}, 0.28F, 0.17F, {0.4F});
    posy(stage, {0.45, 0, 0.05}, 0.44F, 0xf0b030);
    candlestick(stage, {0.1, 0, 0.22}, 0.32F, 0.2F);
    lathe(stage, {0, 0, -0.05}, 0.14F,
          {{0.5, 0}, {0.45, 0.12}, {1, 0.6}, {1, 0.9}, {0.5, 1.2}, {0.1, 1.3}, {0.16, 1.5}, {0, 1.58}},
          china.coloured(cobalt).patterned(patterns::bands).withoutItems());
    for (const float x : {-0.15F, 0.15F})
        hoop(stage, {x, 0.1, -0.05}, 0.03F, 0.008F, china);
    jamJar(stage, {0.42, 0, -0.25}, 0.11F);
    crock(stage, {-0.5, 0, 0.22}, 0.15F);
    bowl(stage, {-0.2, 0, -0.55}, 0.07F, terracotta);
    heap(stage, {-0.2, 0.025, -0.55}, 0.045F, 0.012F, china.coloured(rgb(0x902040)));
    stage.nook({-0.28, 0, -0.36});
}

void floorClutter(Stage& stage) {
    // `stool` returns the place on its seat, so the nook follows if the stool is moved or resized.
    const Vec3 seat = stool(stage, {-0.95, 0, 2.8}, 0.42F);
    stage.nook(seat);
    stage.nook({-0.55, 0.02, 2.95}, Rest::Standing, "Dog");
    fruitBasket(stage, {-0.6, 0, 2.52}, 0.18F, 0.042F, 0xa8b038);
    for (const char* name : {"Apple", "Pear", "Grapes"})
        stage.shows(name);
    sack(stage, {-1.3, 0, 3.05}, 0.45F, rgb(0xb08850));
    crock(stage, {-1.1, 0, 2.55}, 0.34F);
    lantern(stage, {0.72, 2.38, 3.3}, 0.26F, 0.95F, 0.35F);
}

void build(Stage& stage) {
    setLight(stage);
    {
        // The closing brace ends the room's frame. Table and clutter are given in scene
        // coordinates and would land elsewhere if moved inside.
        const auto local = stage.move(corner, {roomYaw});
        room(stage);
        sinkWindow(stage);
        chimneyBreast(stage);
        dresser(stage);
    }
    supperTable(stage);
    floorClutter(stage);
    hills(stage, 60, 4, 0.2F, turf);
    tree(stage, {4, -2, 20}, 4, 0.5F);
}

Mood suppertime() {
    Mood mood = moods::dusk();
    mood.sun = {1, 0.5, 0.4};
    mood.roomLight = {0.09, 0.14, 0.2};
    mood.horizon = {0.3, 0.2, 0.42};
    mood.brightness = 1.03F;
    mood.zenith = {0.04, 0.08, 0.36};
    mood.shadowTint = {0.02, 0.03, 0.065};
    return mood;
}

} // namespace

Place describeKitchen() {
    using namespace themes;
    // `build` is only stored here, not run. The story speaks of soup on the range, which `range`
    // draws, and "Dog" is also the name given to a nook in `floorClutter`.
    return {.build = build,
            .mood = suppertime(),
            .story = "There is soup on the range and a place laid for you. When Bryony was small, says the farmer's "
                     "wife, she and the wind were the best of friends. They played all day in a house up a tree, and "
                     "it is standing there still.",
            .themes = {Kitchen, Home, Farm},
            .favourites = {"Spoon", "Dog", "Cheese", "Carrot", "Yarn", "Salt Shaker", "Socks"},
            .unwanted = {"Telephone", "Lobster", "Cow", "Horse", "Sheep", "Pig", "Goat", "Donkey", "Tractor"},
            .focus = {440, 760, 0}};
}

} // namespace art::scenes
