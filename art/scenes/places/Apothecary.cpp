/*
 * Builds a moonlit workshop and describes it to the rest of the program. The description carries a
 * pointer to the build function, which runs on a stage handed to it and sets the camera and light
 * before anything else, because later steps turn screen positions into places through that camera.
 * Depth grows away from the eye up to the back wall. Furniture functions often return the point on
 * top of what they made, and the next thing is stood on it or a nook is opened there.
 */
#include "art/scenes/kit/Kit.hpp"

namespace art::scenes {
namespace {

// The window, the room's depth, the light shafts and the play depth follow this value. The
// furniture along the wall has its own depths, about 3.9 to 4.3, and has to be moved by hand.
constexpr float backWall = 4.45F;
constexpr Vec3 window{-0.3, 2.38, backWall};
constexpr float windowRadius = 0.52F, windowLegs = 0.92F;
// Bottles outweigh books here, 1.6 to 0.35, for the case above the drawers. The library reverses
// that for the left-hand case and the shelves below the window.
constexpr Stock remedies{.books = 0.35F, .bottles = 1.6F, .crockery = 0.45F, .gaps = 0.55F};
constexpr Stock library{.books = 1.3F, .bottles = 0.7F, .crockery = 0.15F, .gaps = 0.5F};

void setLight(Stage& stage) {
    stage.camera = {.height = 2, .horizon = 480, .focal = 1350};
    // The room ends at 4.6, just behind the wall at 4.45, while the shafts and the play depth stop
    // at the wall itself.
    stage.air = {.sunDirection{-0.2, 0.62, 0.72},
                 .roomDepth = backWall + 0.15F,
                 .ambient = 1.25F,
                 .bounceReach = 0.7F,
                 .fogStart = 5,
                 .fogRate = 0.03F,
                 .shafts = 3.2F,
                 .shaftStart = 3,
                 .shaftEnd = backWall,
                 .moon{440, 300, 46},
                 .playDepth = backWall,
                 .brightness = 1,
                 .crookedness = 0.035F};
    stage.fillLight({0.1, 1.9, 1.4}, rgb(0xc8d4ff) * 0.2F);
    stage.fillLight({-0.1, 0.6, 1.7}, rgb(0xffb880) * 0.14F);
    // This light takes its colour from the mood and hangs 0.3 in front of the window. The two
    // above have fixed colours and stay the same in any mood.
    stage.fillLight(window + Vec3{0, -0.2, -0.3}, stage.mood.skyLight * 2.6F);
}

void room(Stage& stage) {
    planks(stage, {0, -0.03, 3.1}, {4.4, 0.06, 3}, 0, 20, oak);
    planks(stage, {0, 3.6, 3}, {4.4, 0.05, 3.2}, 0, 16, darkWood);
    roundRug(stage, {0.05, 0, 2.3}, 0.77F, rgb(0x70302e));
    // Multiplying x by the side mirrors one set of measurements onto both walls.
    for (const float side : {-1, 1}) {
        tube(stage, {{side * 1.65F, 2.25, 3.3}, {side * 1.35F, 2.8, 3.3}, {side * 0.8F, 3.08, 3.3}}, 0.07F, 0.07F,
             darkWood, 0.1F);
        box(stage, {side * 2.1F, 1.8, 3.2}, {0.1, 3.7, 2.7}, plaster);
    }
    beam(stage, {-2.1, 3.11, 3.3}, {2.1, 3.11, 3.3}, 0.17F, darkWood);
    beam(stage, {-2.1, 3.38, 4.25}, {2.1, 3.38, 4.25}, 0.17F, darkWood);
    for (int i = 0; i < 11; ++i) {
        // A seed for each bunch keeps the row the same on every build, and a change to one bunch
        // does not disturb the others.
        Random random(i + 20);
        const Vec3 hook{-1.2F + i * 0.25F + random(-0.05F, 0.05F), 3.05, 3.28};
        const Vec3 colour = random.colour({0x9474c8, 0x84a450, 0xd8b048, 0xc06450});
        // Of the eleven places, 3 and 8 become hanging nooks and 6 stays empty. Place 6 falls near
        // x = 0.3, where the lantern at 0.36 hangs.
        if (i == 3 || i == 8)
            stage.nook(hook + Vec3{0, -0.02, -0.07}, Rest::Hanging);
        else if (i != 6)
            herbs(stage, hook, random(0.22F, 0.32F), colour);
    }
    cobweb(stage, {1.42, 3.02, 3.2}, {-0.4, 0, 0}, {0, -0.42, 0});
    lantern(stage, {0.36, 2.46, 3.3}, 0.3F, 0.3F, 0.6F);
    lantern(stage, stage.camera.at(170, 430, 3.5F), 0.25F, 0.9F, 0.5F);
}

void windowWall(Stage& stage) {
    {
        // The move lasts until the end of this block, so the masonry is laid from the wall's own
        // origin and the arch after it is back in room coordinates.
        const auto local = stage.move({0, 0, backWall});
        masonry(stage, {-2.1, 0}, {2.1, 3.7}, 0.17F, granite.coloured(rgb(0x6c7884)),
                archway({window.x, window.y}, windowRadius + 0.07F, windowLegs));
    }
    arch(stage, window + towardsEye * 0.04F, windowRadius, windowLegs, 0.16F, sandstone.coloured(rgb(0x9c9c94)));
    leadedLight(stage, window + Vec3{0, 0, 0.05}, windowRadius, windowLegs);
    box(stage, {window.x, 1.42, 4.3}, {1.5, 0.08, 0.48}, oak);
    for (const float x : {-1.15F, 0.53F})
        beam(stage, {x, 0, 4.3}, {x, 3.6, 4.3}, 0.14F, darkWood);
    candle(stage, {-0.9, 1.46, 4.15}, 0.14F, 0.12F);
    pottedPlant(stage, {0.2, 1.46, 4.18}, 0.17F);
    stage.nook({-0.52, 1.46, 4.14}, Rest::Standing, "Telescope");
    stage.nook({-0.14, 1.46, 4.14});
    note(stage, {-0.55, 1.37, 4.3}, 0.2F, 0.15F, {.roll = -0.06F});
    note(stage, {0.12, 1.37, 4.3}, 0.15F, 0.17F, {.roll = 0.1F});
    // The shelves fit exactly between the posts: a width of 1.54 about -0.31 runs from -1.08 to
    // 0.46, the inner faces of posts 0.14 thick at -1.15 and 0.53.
    for (const float y : {0.4F, 0.88F})
        wallShelf(stage, {-0.31, y, 4.17}, 1.54F, 0.36F, library, 0.36F);

    hills(stage, 60, 8, 0.9F, granite.coloured(rgb(0x506078)));
    for (int i = 0; i < 9; ++i) {
        Random random(i);
        const float depth = random(13, 22);
        // The size grows with the depth, so near and far trees look about equally tall: 0.2 to
        // 0.29 of the focal length of 1350, or some 270 to 390 pixels.
        conifer(stage, stage.camera.at(330 + i * 42, 800, depth), depth * random(0.2F, 0.29F), 0.5F);
    }
}

void cabinets(Stage& stage) {
    drawers(stage, {1.28, 0, 4.12}, {1.32, 1, 0.5}, 5, 4, paintedWood(0x4a7480));
    // The case starts at 0.97, sunk a little into drawers that are 1 high, and ends at 2.89. The
    // pots above it stand at 2.9.
    bookcase(stage, {1.29, 0.97, 4.11}, {1.3, 1.92, 0.38}, 4, remedies);
    bookcase(stage, {-1.62, 0, 4.1}, {0.8, 2.75, 0.4}, 6, library);
    pottedPlant(stage, {0.8, 2.9, 4.08}, 0.16F);
    crock(stage, {1.5, 2.9, 4.1}, 0.3F);
    for (int i = 0; i < 4; ++i)
        vine(stage, {0.62F + i * 0.06F, 3, 3.9}, 0.75F - i * 0.16F, 0.055F, rgb(0x4a8040));
    candle(stage, {1.02, 1, 3.88}, 0.16F, 0.16F);
    candle(stage, {1.09, 1, 3.86}, 0.09F, 0);
    candle(stage, {1.55, 1.91, 3.94}, 0.1F, 0.12F);
    cobweb(stage, {-1.25, 2.15, 3.9}, {-0.26, 0, 0}, {0, -0.24, 0});
    stage.nook(barrel(stage, {1.42, 0, 3.35}, 0.8F));
    candle(stage, barrel(stage, {-1.38, 0, 3.4}, 0.85F) + Vec3{0.12, 0, 0}, 0.14F, 0.26F);
}

/// A copper still that drips through a coil into a flask.
void still(Stage& stage, Vec3 base) {
    // Stacks on the move already in force, so the base is measured from the caller's origin, here
    // the table top.
    const auto local = stage.move(base);
    // Steps of 2.1 radians are close to a third of a turn, which spreads the three legs evenly.
    for (int i = 0; i < 3; ++i)
        tube(stage, {around(i * 2.1F + 0.5F) * 0.09F, around(i * 2.1F + 0.5F) * 0.06F + up * 0.09F}, 0.006F, 0.006F,
             iron);
    flame(stage, {0, 0.005, -0.03}, 0.075F, rgb(0x5090ff));
    lathe(stage, up * 0.07F, 0.26F,
          {{0, 0}, {0.28, 0.06}, {0.4, 0.32}, {0.28, 0.6}, {0.1, 0.74}, {0.17, 0.92}, {0, 1.1}}, copper, 24);
    // Sits on the widest part of the still. The profile is scaled by 0.26, so its point {0.4,
    // 0.32} lies at radius 0.104 and height 0.07 + 0.083.
    hoop(stage, up * 0.155F, 0.104F, 0.006F, brass);
    Path coil{{0, 0.34, 0}, {0.1, 0.42, 0}};
    // The coil sinks from 0.38 to 0.19 in a little over four turns and ends just above the flask,
    // which is 0.17 tall on the same axis.
    for (int i = 0; i < 22; ++i)
        coil.push_back(Vec3{0.25, 0.38F - i * 0.009F, 0.02} + around(i * 1.3F + 3) * 0.042F);
    tube(stage, coil, 0.007F, 0.007F, copper);
    bottle(stage, {0.25, 0, 0.02}, 0.17F, 1.2F);
}

void workTable(Stage& stage) {
    const auto local = stage.move({-0.56, 0, 2.62}, {0.2F});
    table(stage, {}, {1.4, 0.85, 0.8}, paintedWood(0x886444));
    // From here on a height of 0 is the table top, nooks included. The 0.85 must match the table's
    // height.
    const auto top = stage.move(up * 0.85F);
    openBook(stage, {0.02, 0.035, -0.16}, 0.5F, {.yaw = -0.3F, .pitch = -0.14F});
    candle(stage, bookPile(stage, {-0.42, 0, 0.24}, 3, 0.26F), 0.11F, 0.3F);
    candlestick(stage, {0.56, 0, 0.22}, 0.33F, 0.32F);
    still(stage, {0, 0, 0.27});
    bottle(stage, {-0.2, 0, 0.16}, 0.19F, 0.5F);
    bottle(stage, {0.62, 0, 0.02}, 0.15F, 0.8F);
    bowl(stage, {0.4, 0, 0.1}, 0.07F, sandstone);
    tube(stage, {{0.39, 0.02, 0.1}, {0.46, 0.11, 0.12}}, 0.016F, 0.009F, sandstone);
    note(stage, {0.42, 0.008, -0.12}, 0.15F, 0.2F, {.yaw = 0.4F, .pitch = pi / 2});
    heap(stage, {0.27, 0, -0.02}, 0.04F, 0.009F, {Surface::Glaze, rgb(0xb02838)});
    crock(stage, {0.4, 0, 0.32}, 0.16F);
    for (int i = 0; i < 3; ++i)
        bottle(stage, {-0.52F + i * 0.055F, 0, -0.02F - i % 2 * 0.04F}, 0.09F + i * 0.012F, 0.3F);
    {
        // Herbs are built hanging down, so a quarter turn lays the bunch flat on the table.
        const auto laid = stage.move({0.2, 0.025, -0.36}, {.yaw = 0.1F, .roll = pi / 2});
        herbs(stage, {}, 0.2F, rgb(0x9474c8));
    }
    stage.nook({0.5, 0, -0.26});
    stage.nook({-0.38, 0, -0.2});
}

void hearth(Stage& stage) {
    constexpr Vec3 at{0.82, 0, 3.15};
    for (int i = 0; i < 14; ++i)
        boulder(stage, at + around(i * pi / 7) * 0.45F + up * 0.04F, 0.085F, granite.withoutItems());
    fire(stage, at + Vec3{0, 0.03, -0.1}, 0.27F, 0.2F);
    // The lamp, bubbles, stirring stick, smoke and sparkles are all placed from the returned point
    // and follow the cauldron when it moves.
    const Vec3 brew = cauldron(stage, at + up * 0.22F, 0.35F, glow(0x40d868, 2.6F));
    stage.lamp(brew + up * 0.25F, rgb(0x50f0a0) * 0.24F, 0.14F, 2.5F);
    // Turning 2.4 radians each time while the distance grows with the square root spreads the
    // bubbles evenly, out to 0.22 for the last.
    for (int i = 0; i < 14; ++i)
        blob(stage, brew + around(i * 2.4F) * (0.06F * std::sqrt(float(i))), 0.012F + i % 4 * 0.007F,
             Material{Surface::Glass, rgb(0x70e890)}.glowing(0.3F).withoutItems(), 0, 5);
    tube(stage, {brew + Vec3{0.08, -0.1, 0}, brew + Vec3{0.3, 0.42, 0.16}}, 0.014F, 0.018F, oak);
    smoke(stage, brew + up * 0.08F, {-0.14, 0.7, 0}, 0.12F, {0.16, 0.6, 0.34}, 0.3F);
    sparkles(stage, brew + up * 0.42F, {0.25, 0.45, 0.2}, 40, {0.8, 3, 1.2});
    // These areas are in screen pixels and do not follow the hearth or the camera.
    stage.keepClear({830, 960, 1080, 1130});
    stage.keepClear({390, 850, 440, 990});
}

void floorClutter(Stage& stage) {
    stage.nook(stool(stage, {0.78, 0, 2.32}, 0.4F));
    sack(stage, {0.2, 0, 3.6}, 0.42F, rgb(0x9070b8));
    sack(stage, {-0.78, 0, 3.7}, 0.45F, rgb(0xb87830));
    stage.nook(bookPile(stage, {-0.3, 0.015, 2.5}, 3, 0.28F));
    const Vec3 lid = crate(stage, {-0.85, 0, 2.48}, {0.42, 0.22, 0.36}, 0.5F);
    for (int i = 0; i < 3; ++i)
        bottle(stage, lid + around(i * 2.1F) * 0.11F, 0.15F + i * 0.03F, 0.25F);
    candle(stage, {0.06, 0.015, 2.72}, 0.12F, 0.15F);
    candle(stage, {-0.01, 0.015, 2.66}, 0.06F, 0);
    // The yaw comes from the depth, so the sheets turn opposite ways: 2.62 gives -0.52 and 2.9
    // gives 0.6.
    for (const Vec3 at : {Vec3{0.36, 0.025, 2.62}, Vec3{0.25, 0.028, 2.9}})
        note(stage, at, 0.15F, 0.2F, {.yaw = at.z * 4 - 11, .pitch = pi / 2});
    litter(stage, {0, 950, 1200, 1648}, 150, 0.04F, {0x6a7a38, 0xa87830, 0x8a6ab8});
}

void build(Stage& stage) {
    setLight(stage);
    room(stage);
    windowWall(stage);
    cabinets(stage);
    workTable(stage);
    hearth(stage);
    floorClutter(stage);
    ivy(stage, {270, 120, 760, 620}, 0.38F, 0.05F);

    // What is built while this handle lives belongs to the foreground, so everything behind it has
    // to come earlier.
    const auto near = stage.foreground();
    // The vines start above the top edge and shorten from 0.34 to 0.1 as they step 22 pixels
    // inwards from both sides.
    for (int i = 0; i < 5; ++i)
        for (const float x : {i * 22.0F - 10, 1210 - i * 22.0F})
            vine(stage, stage.camera.at(x, -30, 1.8F), 0.34F - i * 0.06F, 0.055F, rgb(0x4c7440));
    fern(stage, stage.camera.at(1240, 1760, 1.7F), 0.36F, rgb(0x3c6840));
}

} // namespace

Place describeApothecary() {
    using namespace themes;
    return {
        .build = build,
        .mood = moods::moonlight(),
        .story = "The key turns, and the workshop breathes out lavender and smoke. Aunt Bryony's book lies open at a "
                 "charm for calming the wind, but the last page is torn away. She has gone to find it, and she has "
                 "left you a trail to follow.",
        .themes = {Magic, Study, Treasure},
        .favourites = {"Scroll", "Crystal Ball", "Scales", "Telescope", "Hourglass", "Mouse", "Garlic",
                       "Magnifying Glass", "Feather"},
        .unwanted = {"Paperclip", "Dinosaur", "Puzzle Piece", "Briefcase", "Stone Head", "Telephone", "Crayon", "Vase"},
        .focus = {600, 800, 0}};
}

} // namespace art::scenes
