/*
 * Builds an attic around a round gable window and describes it with its mood, story and themes.
 * The camera and lights are set in world coordinates, then the whole room is built inside one move
 * to the foot of the gable, where z is 0 at the wall and negative towards the eye. Screen areas,
 * the view outside and the sunbeam come after that move has ended and use world or screen
 * positions again. Many steps nest further moves, so a position only has meaning within the moves
 * in force around it.
 */
#include "art/scenes/kit/Cordage.hpp"
#include "art/scenes/kit/Curios.hpp"
#include "art/scenes/kit/Heirlooms.hpp"
#include "art/scenes/kit/Kit.hpp"

namespace art::scenes {
namespace {

// The room is built around the foot of its gable, with z running towards the eye as it falls.
constexpr Vec3 gableFoot{0.35, 0, 5.1};
// The eaves value is half the room's width, not a height. The knee is the height where the roof
// meets the low side walls, and the ridge is the height where both slopes meet.
constexpr float roomYaw = -0.16F, ridge = 4.1F, eaves = 2.6F, knee = 0.75F;
// Measured from the gable's foot. As x and z are 0, the room's yaw does not shift it, and
// gableFoot + window is its true place in the world.
constexpr Vec3 window{0, 2.3, 0};
constexpr float windowRadius = 0.56F;
constexpr Material rafter = paintedWood(0x604834);
constexpr Stock oddments{.books = 1, .bottles = 0.25F, .crockery = 0.6F, .plates = 0.4F, .gaps = 0.8F};

void setLight(Stage& stage) {
    stage.camera = {.height = 2.1F, .horizon = 560, .focal = 1230};
    stage.air = {.sunDirection{0.36, 0.88, 0.92},
                 .roomDepth = 5.7F,
                 .ambient = 0.6F,
                 .bounceReach = 0.8F,
                 .fogStart = 6,
                 .fogRate = 0.05F,
                 .shafts = 3,
                 .shaftStart = 2.9F,
                 .shaftEnd = 4.85F,
                 .moon{715, 480, 40},
                 .playDepth = 5.4F,
                 .brightness = 1,
                 .crookedness = 0.04F};
    // Follows the mood's sun, with 0.04 added so that it does not go out under a dark one. A sun
    // of {5.6, 4, 2.2} gives about {0.54, 0.4, 0.24}.
    stage.fillLight({-0.1, 1.15, 2.9}, stage.mood.sun * 0.09F + 0.04F);
    stage.fillLight({0.3, 2.3, 4.4}, stage.mood.skyLight * 0.6F + stage.mood.sun * 0.03F);
    stage.fillLight({0.2, 1.6, 1.4}, rgb(0xa8b8f0) * 0.26F);
}

// Paints wallpaper from two crossing waves. A sprig appears only where both are near their crests:
// 0.9 and 0.9 make 1.8, which still needs a little noise to pass 1.85. The sprig is tested before
// the pale stripe, which fills the troughs of the x wave.
Vec3 sprigged(Vec3 at, Vec3 colour) {
    const float stripe = std::sin(at.x * 44);
    const float sprig = stripe + std::sin(at.y * 40) + noise(at * 60) * 0.6F;
    return sprig > 1.85F ? rgb(0xa84858) : stripe < -0.6F ? rgb(0xd8c4a4) : colour;
}

void gable(Stage& stage) {
    // The hole is 0.08 wider than the window, and the ring of bricks below covers its edge.
    const Opening round = [](float x, float y) { return std::hypot(x, y - window.y) < windowRadius + 0.08F; };
    masonry(stage, {-eaves, 0}, {eaves, ridge}, 0.105F, brick.coloured(rgb(0xa07058)), round);
    // The torn paper covers the full width, since u from 0 to 1 becomes x from -2.6 to 2.6. Its
    // upper edge is lowest under the window, 1.1 before the noise, and climbs to about 2.1 at the
    // eaves. It lies at -0.125 so that it shows in front of the bricks.
    sheet(stage, 120, 1, plaster.coloured(rgb(0xc89890)).patterned(sprigged), [](float u, float v) {
        const float x = (u * 2 - 1) * eaves;
        return Vec3{x, v * (1.1F + std::abs(x) * 0.4F + fractal({x * 3, 0, 0}) * 0.7F), -0.125};
    });
    // Twenty-eight steps of pi / 14 close the circle. At radius 0.66 each brick has about 0.148 of
    // the ring, so a brick 0.14 wide leaves a thin joint. A change to the count or the radius
    // needs a new width.
    for (int i = 0; i < 28; ++i) {
        const auto local = stage.move(window, {.roll = i * pi / 14});
        box(stage, {windowRadius + 0.1F, 0, -0.02}, {0.19, 0.14, 0.28}, brick.coloured(rgb(0xb88c68)).withoutItems(),
            0.02F, 0.006F);
    }
    const Material bar = darkWood.withoutItems();
    hoop(stage, window + towardsEye * 0.1F, windowRadius, 0.04F, bar, towardsEye);
    hoop(stage, window, 0.18F, 0.018F, bar, towardsEye);
    for (int i = 0; i < 8; ++i) {
        const auto local = stage.move(window, {.roll = i * pi / 4});
        // Each spoke runs from 0.18, the radius of the inner hoop, to 0.58, just inside the outer
        // rim's thickness.
        box(stage, {0.38, 0, 0}, {0.4, 0.028, 0.03}, bar);
    }
    box(stage, {0, 1.56, -0.22}, {1.3, 0.06, 0.3}, oak);
    pottedPlant(stage, {-0.52, 1.59, -0.26}, 0.14F);
    stage.nook({0.3, 1.59, -0.28});
    curtain(stage, {-0.9, 3.05, -0.24}, 0.6F, 1.6F, linen.glowing(0.05F), -1);
    curtain(stage, {0.3, 3.05, -0.24}, 0.6F, 1.6F, linen.glowing(0.05F), 1);
    tube(stage, {{-0.95, 3.05, -0.26}, {0.95, 3.05, -0.26}}, 0.015F, 0.015F, brass);
}

void timbers(Stage& stage) {
    planks(stage, {0, -0.03, -2}, {eaves * 2, 0.06, 4.2}, 0, 28, paintedWood(0x8c6848));
    // The roof rises 3.35 over a run of 2.6, which makes a pitch of about 52 degrees and a slope
    // 4.24 long.
    const float pitch = std::atan2(ridge - knee, eaves), run = std::hypot(ridge - knee, eaves);
    for (const float side : {-1, 1}) {
        {
            // Placed halfway between knee and ridge and lifted by 0.1 to lie over the rafters. The
            // roll changes sign with the side so that both slopes lean to the ridge.
            const auto slope = stage.move({side * eaves / 2, (ridge + knee) / 2 + 0.1F, -2}, {.roll = -side * pitch});
            planks(stage, {}, {run + 0.3F, 0.05, 4.4}, 0, 32, paintedWood(0xa08464));
        }
        box(stage, {side * eaves, knee / 2, -2}, {0.1, knee + 0.3F, 4.2}, plaster);
        // Gives five pairs of rafters, at -0.2, -0.82, -1.44, -2.06 and -2.68. The braces and the
        // cross beam use -1.44 to meet the third pair, so a new spacing has to keep a pair there.
        for (float z = -0.2F; z > -3; z -= 0.62F)
            beam(stage, {side * eaves, knee - 0.05F, z}, {0, ridge - 0.05F, z}, 0.13F, rafter);
        tube(stage, {{side * 1.5F, 2.1, -1.44}, {side * 1.15F, 2.75, -1.44}, {side * 0.5F, 3.03, -1.44}}, 0.06F, 0.06F,
             rafter, 0.1F);
        cobweb(stage, {side * 0.1F, 3.17, -1.5}, {side * 0.4F, 0, 0}, {0, 0.4, 0});
    }
    beam(stage, {-0.9, 3.08, -1.44}, {0.9, 3.08, -1.44}, 0.15F, rafter);
    beam(stage, {0, 3.1, -1.44}, {0, ridge, -1.44}, 0.12F, rafter);
    // The cross beam is 0.15 thick about 3.08, so its top is at 3.155 and these nooks rest on it.
    // The hanging one below starts at its underside.
    for (const float x : {-0.3F, 0.45F})
        stage.nook({x, 3.16, -1.5});
    stage.nook({0.55, 3, -1.53}, Rest::Hanging);
    lantern(stage, {-1.2, 1.62, -1.5}, 0.26F, 0.6F, 0.3F);
}

/// A pleated paper lantern left over from some party.
void paperShade(Stage& stage, Vec3 centre, float radius, unsigned colour) {
    // Shading by height between 0.6 and 1 of the colour draws the pleats as fine level lines,
    // without any extra shape.
    const auto pleats = [](Vec3 at, Vec3 own) { return own * (0.8F + 0.2F * std::sin(at.y * 260)); };
    blob(stage, centre, Vec3{1, 0.85, 1} * radius, cloth(colour).patterned(pleats).glowing(0.45F).withoutItems(), 0,
         12);
    // Reaches 0.9 of the radius up and down, while the shade is flattened to 0.85, so a dark rim
    // shows at both ends.
    cylinder(stage, centre - up * (radius * 0.9F), radius * 0.35F, radius * 1.8F, darkWood.withoutItems());
    tube(stage, {centre, centre + up * 1.2F}, 0.004F, 0.004F, twine);
    tube(stage, {centre - up * radius, centre - up * (radius * 1.7F)}, 0.004F, 0.014F, roseSilk.withoutItems());
}

void openTrunk(Stage& stage) {
    const auto local = stage.move({-0.08, 0, -1.85}, {0.34F});
    const Material shell = paintedWood(0x4c7470);
    // Names what the scenery itself depicts: this trunk, and the framed landscapes in its lid and
    // among the lumber.
    stage.shows("Treasure Chest");
    stage.shows("Painting");
    for (const float side : {-1, 1}) {
        planks(stage, {0, 0.24, side * 0.27F}, {1, 0.48, 0.04}, 1, 3, shell);
        planks(stage, {side * 0.49F, 0.24, 0}, {0.04, 0.48, 0.54}, 1, 3, shell);
        box(stage, {0, 0.48, side * 0.27F}, {1.04, 0.035, 0.06}, brass);
        box(stage, {side * 0.49F, 0.48, 0}, {0.06, 0.035, 0.56}, brass);
        // With both sides this makes four straps on the front, the face at negative z that looks
        // to the eye.
        for (const float x : {side * 0.25F, side * 0.49F}) {
            box(stage, {x, 0.24, -0.285}, {0.06, 0.48, 0.03}, darkWood);
            for (int i = 0; i < 5; ++i)
                blob(stage, {x, 0.06F + i * 0.09F, -0.3}, 0.011F, brass, 0, 3);
        }
    }
    box(stage, {0, 0.38, -0.29}, {0.1, 0.12, 0.03}, brass);
    // A mound of linen fills the trunk up to 0.5, so its inside needs no floor and the book has
    // something to lie on.
    blob(stage, up * 0.38F, {0.48, 0.12, 0.26}, linen, 0.5F, 12);
    drapedCloth(
        stage,
        {{-0.26, 0.48, 0.15}, {-0.28, 0.53, -0.27}, {-0.3, 0.3, -0.36}, {-0.34, 0.05, -0.42}, {-0.4, 0.04, -0.7}},
        {0.34, 0, 0}, roseSilk);
    openBook(stage, {0.15, 0.55, -0.06}, 0.46F, {.yaw = -0.25F, .pitch = -0.3F});
    // The origin moves to the hinge at the back edge and leans with the lid. It stays there to the
    // end of the method, so the note and the landscape are fixed to the lid's inner face.
    const auto lid = stage.move({0, 0.49, 0.29}, {.pitch = 0.75F});
    box(stage, {0, 0.27, 0.04}, {1, 0.54, 0.04}, cloth(0x884858).withoutItems());
    // Seven columns and three rows of padding. Number 9 is in column 2 and row 1, which puts it at
    // x = -0.135 and y = 0.27.
    for (int i = 0; i < 21; ++i)
        blob(stage, {(i % 7 - 3) * 0.135F, 0.11F + i / 7 * 0.16F, 0.025}, {0.085, 0.1, 0.02},
             cloth(0x985060).withoutItems());
    for (const float side : {-1, 1}) {
        box(stage, {side * 0.5F, 0.27, 0}, {0.04, 0.56, 0.12}, shell);
        box(stage, {0, 0.27F + side * 0.27F, 0}, {1.04, 0.04, 0.12}, shell);
    }
    note(stage, {-0.25, 0.45, -0.01}, 0.16F, 0.22F, {.roll = 0.2F});
    framedLandscape(stage, {0.2, 0.22, -0.015}, 0.22F, 0.17F, {.roll = -0.1F});
}

void lumber(Stage& stage) {
    drawers(stage, {-1.3, 0, -0.5}, {1.1, 0.95, 0.5}, 2, 3, paintedWood(0x94907c));
    dollsHouse(stage, {-1.3, 0.95, -0.65});
    bookcase(stage, {0.05, 0, -0.34}, {1.3, 1.2, 0.3}, 3, oddments);
    candle(stage, bookPile(stage, {-0.35, 1.22, -0.38}, 2, 0.22F), 0.08F, 0.08F);
    dressForm(stage, {1.05, 0, -0.85});
    birdcage(stage, {1.32, 1.55, -1.5}, 0.4F);
    // Read from the inside out: the barrel carries a hat box, that one a smaller box, and the nook
    // is on top of the pile.
    stage.nook(hatBox(stage, hatBox(stage, barrel(stage, {1.65, 0, -1.1}, 0.75F), 0.22F, 0xb06870), 0.16F, 0x648480));

    framedLandscape(stage, {-0.92, 0.02, -1.15}, 0.5F, 0.68F, {.yaw = 0.3F, .pitch = 0.2F});

    wingChair(stage, {-1.25, 0, -1.75}, 0.75F, cloth(0x74847c));
    plumpCushion(stage, {-1.36, 0.66, -1.64}, 0.36F, roseSilk, {.yaw = 0.75F, .pitch = -1.1F});
    table(stage, {1.22, 0, -1.85}, {0.7, 0.62, 0.55});
    gramophone(stage, {1.3, 0.62, -1.8});
    candlestick(stage, {0.98, 0.62, -1.7}, 0.26F, 0.16F);
    rockingHorse(stage, {0.88, 0, -2.6}, -0.15F);
    borderedRug(stage, {0.2, 0, -2.3}, 1.7F, 1.3F, 0.3F, rgb(0x985058), rgb(0x586c68));

    const Vec3 lowest = valise(stage, {-0.62, 0, -2.72}, {0.62, 0.18, 0.42}, 0.4F, 0x885834);
    stage.nook(valise(stage, lowest, {0.48, 0.15, 0.33}, 0.1F, 0x5c7078));
    stage.nook(hatBox(stage, {0.62, 0, -1.5}, 0.19F, 0xc09858));
    lantern(stage, {-0.2, 0.02, -2.72}, 0.22F, 0, 0.12F);
    stage.nook(bookPile(stage, {0.42, 0.02, -2.2}, 3, 0.24F));
    // Each sheet lies 0.002 higher than the last, so overlapping sheets do not share a plane. They
    // spiral out from 0.09 to 0.24.
    for (int i = 0; i < 6; ++i)
        note(stage, Vec3{0.15, 0.04F + i * 0.002F, -2.5} + around(i * 2.4F) * (0.09F + i * 0.03F), 0.11F, 0.15F,
             {.yaw = i * 1.3F, .pitch = pi / 2});
    wallShelf(stage, {-1.35, 1.85, -0.28}, 0.7F, 0.26F, oddments, 0.24F);
}

void paperStars(Stage& stage) {
    for (const float side : {-1, 1}) {
        const Path cord = slackLine({side * 1.1F, 2.75, -2.2}, {0, 3.3, -2.2}, 0.2F);
        tube(stage, cord, 0.003F, 0.003F, twine);
        // Starts at 1 and stops at 6 of 7 parts, which keeps the stars off both ends of the cord.
        for (int i = 1; i < 7; ++i) {
            const auto star =
                stage.move(along(cord, i / 7.0F) - up * 0.04F, {.yaw = std::sin(i * 2.0F) * 0.5F, .roll = i * 0.4F});
            Outline points;
            // Ten points 36 degrees apart, at 0.04 and 0.018 in turn, make a star with five tips.
            for (int j = 0; j < 10; ++j)
                points.emplace_back(std::sin(j * pi / 5) * (j % 2 ? 0.018F : 0.04F),
                                    std::cos(j * pi / 5) * (j % 2 ? 0.018F : 0.04F));
            slab(stage, {}, points, 0.004F, paper.glowing(0.3F).withoutItems());
        }
    }
}

/// What has been put away overhead, on boards slung from the rafters.
void rafterStore(Stage& stage) {
    for (const float side : {-1, 1}) {
        const Vec3 shelf{side * 1.05F, side > 0 ? 2.42F : 2.5F, -2.1};
        // The boards are 0.05 thick and set 0.025 lower, so the shelf point is their upper surface
        // and things can stand on it directly.
        planks(stage, shelf - up * 0.025F, {0.95, 0.05, 0.3}, 2, 2, paleWood);
        for (const float x : {-0.42F, 0.2F}) {
            const Vec3 end = shelf + Vec3{side * x, 0, -0.15};
            laidRope(stage, {end - up * 0.06F, end + up * 1.2F}, 0.011F);
        }
        stage.nook(shelf - Vec3{side * 0.27F, 0, 0.1});
        if (side > 0)
            hatBox(stage, hatBox(stage, shelf + Vec3{0.05, 0, 0}, 0.14F, 0x648480), 0.1F, 0xc08088);
        else
            crock(stage, bookPile(stage, shelf - Vec3{0.03, 0, 0}, 3, 0.24F), 0.15F);
        // The bunches hang under the boards from 0.05 inside the shelf's middle to 0.34 outside
        // it, with length and colour taking turns.
        for (int i = 0; i < 4; ++i)
            herbs(stage, shelf + Vec3{side * (i * 0.13F - 0.05F), -0.05, -0.1}, 0.2F + i % 2 * 0.05F,
                  rgb(i % 2 ? 0xd87888 : 0xe0b878));
    }
    drapedCloth(stage, {{-0.45, 3.17, -1.36}, {-0.45, 3.18, -1.53}, {-0.45, 2.86, -1.56}}, {0.3, 0, 0},
                roseSilk.patterned(patterns::gingham).withoutItems());
    paperShade(stage, {0.1, 3.12, -2.3}, 0.11F, 0xe09890);
    paperShade(stage, {0.75, 3, -2.4}, 0.09F, 0xe0c080);
    paperShade(stage, {-0.55, 3.05, -2.5}, 0.075F, 0xa0b8a0);
    paperStars(stage);
    stage.fillLight({0, 2.8, -2.7}, candlelight * 0.13F);
    cobweb(stage, {-1.35, 2.3, -2.1}, {0.3, 0.14, 0}, {-0.3, -0.4, 0});
}

void build(Stage& stage) {
    setLight(stage);
    {
        // Ends with the block. What follows must not be moved along with the room.
        const auto room = stage.move(gableFoot, {roomYaw});
        gable(stage);
        timbers(stage);
        openTrunk(stage);
        lumber(stage);
        rafterStore(stage);
    }
    // Fixed screen areas, to be set again by hand if the camera or the furniture moves.
    stage.keepClear({460, 300, 910, 650});
    stage.keepClear({430, 790, 700, 920});
    stage.keepClear({820, 1270, 1150, 1490});
    stage.keepClear({560, 1080, 750, 1200});
    hills(stage, 70, 7, 0.4F, turf);
    tree(stage, {3.6, -3, 16}, 6.2F, 0.5F);
    // Strings dust along the sunbeam, from 0.15 to 0.9 of the way between the window and a point
    // low in the room, near the open trunk.
    for (int i = 0; i < 6; ++i)
        sparkles(stage, mix(gableFoot + window, {-0.2, 0.6, 3.2}, 0.15F + i * 0.15F), 0.42F, 22, stage.mood.sun * 0.4F);
    litter(stage, {0, 1100, 1200, 1648}, 110, 0.03F, {0xc87880, 0xb89058});
}

// Starts from the morning mood, and whatever is not set here stays as it is there. The sun also
// feeds the fill lights and the dust in the beam, so a change to it reaches indoors.
Mood dustyNoon() {
    Mood mood = moods::morning();
    mood.sun = {5.6, 4, 2.2};
    mood.roomLight = {0.17, 0.19, 0.25};
    mood.zenith = {0.4, 0.6, 0.85};
    mood.horizon = {1.4, 0.95, 0.45};

    mood.shadowTint = {0.035, 0.028, 0.055};
    return mood;
}

} // namespace

// Hands over the build function without running it, so describing the place costs no building.
Place describeAttic() {
    using namespace themes;
    return {.build = build,
            .mood = dustyNoon(),
            .story =
                "In the attic of her old home, a sunbeam points straight at Bryony's diary. Every year, she wrote, "
                "I promise to fly a kite with the wind. The pages after that grow busier and busier, and there is "
                "not a kite in any of them.",
            .themes = {Attire, Home, Toys},
            .favourites = {"Teddy Bear", "Kite", "Top Hat", "Ballet Shoes", "Nesting Doll", "Violin", "Spider"},
            .unwanted = {"Envelope", "Vase", "Toothbrush", "Kangaroo", "Cow", "Camel", "Tulip", "Bouquet"},
            .focus = {620, 900, 0}};
}

} // namespace art::scenes
