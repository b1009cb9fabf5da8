/*
 * Builds a market street at noon and returns it as a Place, which carries build as a callback
 * beside the mood, themes and story. When build runs, it sets the camera and air, lays the ground
 * at three levels joined by steps, and then fills those levels with a gate, a distant town,
 * houses, stalls and street goods. The parts share one Stage and the level constants below, with x
 * running across, y up and z away from the viewer. A part that calls stage.move keeps the result
 * in a local, and its coordinates are relative to that frame until the local goes out of scope.
 */
#include "art/scenes/kit/Clockwork.hpp"
#include "art/scenes/kit/Kit.hpp"
#include "art/scenes/kit/Pantry.hpp"
#include "art/scenes/kit/Townscape.hpp"

namespace art::scenes {
namespace {

constexpr Material cobbles = sandstone.coloured(rgb(0x988478)).varied(0.4F);
constexpr Material honeyStone = sandstone.coloured(rgb(0xc8a878)).mossy(0.08F);
// The levels follow from the steps in street, each 0.16 high: five steps reach 5 * 0.16 = 0.8, and
// eight more reach 0.8 + 1.28 = 2.08. Change a step count or the rise and these must change too,
// because houses, lamp, bench and tower stand on them.
constexpr float terrace = 0.8F, upperStreet = 2.08F, gateDepth = 12.6F;

// Reads stage.mood for the fill light, so the mood must already be on the stage when build is
// called.
void setLight(Stage& stage) {
    stage.camera = {.height = 3.2F, .horizon = 740};
    // The dapple changes over a band of 0.4 in depth whose place slants across the street. Leaving
    // the noise aside, it runs from z 5.5 to 5.9 at x = 0, but from 6.2 to 6.6 at x = 2. The noise
    // term makes the edge uneven. The play depth is derived from gateDepth, so it stays just
    // behind the gate if the gate is moved.
    stage.air = {.sunDirection{0.2, 0.66, -0.72},
                 .dapple = [](Vec3 at) { return ramp(5.5F, 5.9F, at.z - 0.35F * at.x + 0.5F * noise(at * 2)); },
                 .fogStart = 12,
                 .fogRate = 0.012F,
                 .moon{450, 330, 34},
                 .playDepth = gateDepth + 0.2F,
                 .crookedness = 0.018F};
    stage.fillLight({0.2, 4.6, 8.4}, stage.mood.sun * 0.6F, 1);
    // These rectangles are left, top, right and bottom in picture units, not positions in the
    // street, so they do not follow if the camera or the geometry is changed.
    stage.keepClear({0, 0, 1200, 230});
    stage.keepClear({0, 810, 440, 990});
    stage.keepClear({790, 770, 1200, 970});
}

/// Two flights, each of single stones, lead from the square up to the gate.
void street(Stage& stage) {
    // Each step is 0.16 up and 0.24 back from the one before. The dark box is the core, and the
    // cobbles laid on it have their tops 0.17 above the step's origin, which is the height
    // anything standing on a step has to use.
    const auto flight = [&](Vec3 foot, int steps) {
        for (int i = 0; i < steps; ++i) {
            const auto step = stage.move(foot + Vec3{0, i * 0.16F, i * 0.24F + 0.1F});
            box(stage, {0, 0.04, 0.1}, {10, 0.16, 0.3}, honeyStone.coloured(rgb(0x6c5844)));
            // Odd steps start 0.4 further right, half the 0.8 pitch, so the joints of neighbouring
            // steps do not line up. Stones 0.785 wide leave a gap of 0.015.
            for (float x = i % 2 * 0.4F - 4.8F; x < 5; x += 0.8F)
                box(stage, {x, 0.14, 0.08}, {0.785, 0.06, 0.31}, cobbles, 0.02F, 0.004F);
        }
    };
    paving(stage, {0, 0, 6.6}, 8.4F, 4.2F, 0.15F, cobbles);
    flight({0, 0, 8.5}, 5);
    paving(stage, {0, terrace, 10.3}, 10, 1.4F, 0.17F, cobbles);
    flight({0, terrace, 10.8}, 8);
    // Boxes are placed by their centre, so a slab 1 thick goes half a unit below upperStreet to
    // bring its top level with it. Its front edge is at 27.7 - 15 = 12.7, where the second flight
    // ends.
    box(stage, {0, upperStreet - 0.5F, 27.7}, {30, 1, 30}, cobbles);
    // The pots climb beside the upper flight at its own slope: 1.4 steps of rise for 0.34 of
    // depth, close to 1.4 * 0.24. They also draw in slightly towards the gate and alternate
    // between two sizes.
    for (int i = 0; i < 6; ++i)
        for (const float side : {-1, 1})
            pottedPlant(stage, {side * (1.5F - i * 0.03F), terrace + 0.17F + i * 0.16F * 1.4F, 10.85F + i * 0.34F},
                        0.2F + i % 2 * 0.06F);
}

void gate(Stage& stage) {
    constexpr float radius = 1.75F, spring = 6.2F, top = 8.5F;
    const auto local = stage.move({0, 0, gateDepth});
    // The wall starts at 1.9, a little under the upper street, so no gap shows at its foot. Its
    // opening has a radius of 1.9 against 1.75 for the arch, which is set 0.08 nearer the viewer.
    masonry(stage, {-4.5, 1.9}, {4.5, top}, 0.275F, honeyStone, archway({0, spring}, radius + 0.15F, 5));
    arch(stage, {0, spring, -0.08}, radius, spring - 2, 0.3F, sandstone.coloured(rgb(0xd8c8a8)));
    // Twelve battlements run from -4.4 to 4.4, and the limit of 4.5 leaves room for rounding in
    // the float counter. Each is sunk 0.03 into the wall top.
    for (float x = -4.4F; x < 4.5F; x += 0.8F)
        box(stage, {x, top + 0.17F, 0}, {0.48, 0.4, 0.3}, honeyStone, 0.04F, 0.02F);
    for (const float x : {-1.7F, 1.5F})
        flowerSpill(stage, {x, top - 0.1F, -0.25}, 1.3F, rgb(0xc078e0));
}

void clockTower(Stage& stage) {
    const auto local = stage.move({0.15, upperStreet, 25}, {0.22F});
    // Two sides of the tower are built, the front and the left one. Side 0 leaves the frame where
    // it is, while side -1 moves it 1.2 left and 1.2 back and gives it a quarter turn. The faces
    // are 2.6 wide but stand 1.2 from the axis, so they overlap at the corner, and the roof is
    // centred on that axis at z 1.2.
    for (const int side : {0, -1}) {
        const auto face = stage.move({side * 1.2F, 0, side ? 1.2F : 0}, {side * pi / 2});
        masonry(stage, {-1.3, 0}, {1.3, 7.2}, 0.3F, honeyStone);
        for (const float y : {2.6F, 4.4F, 7.2F})
            box(stage, up * y, {2.85, 0.16, 0.45}, sandstone);
        clockDial(stage, {0, 5.8, -0.2}, 1, china.glowing(0.15F * stage.mood.lamps));
        casement(stage, {0, 3.6, -0.12}, 0.5F, 0.85F, 0xb04030);
        door(stage, {0, 0.3, -0.1}, 1.1F, 1.9F, paintedWood(0x2f7890));
    }
    turretRoof(stage, {0, 7.25, 1.2}, 1.95F, 2.6F, slate.coloured(rgb(0x3c9488)), 0.3F);
}

// Closes the view beyond the gate. The left house stands at z 18 and the right one at 20, turned
// opposite ways and built at 0.8 scale.
void upperTown(Stage& stage) {
    for (const float side : {-1, 1}) {
        const auto local = stage.move({side * 2.55F, upperStreet, 19 + side}, {-side * 0.7F}, 0.8F);
        townHouse(stage, {},
                  {.width = 2.2F, .depth = 2, .stoneHeight = 1.4F, .wash = side < 0 ? 0xf0b8a0U : 0xf0dcb4U});
    }
    for (int i = -4; i <= 4; ++i)
        bush(stage, {i * 1.3F, upperStreet + 0.8F, 28}, {1.1, 1.3, 0.8}, 700, 0.28F);
    hills(stage, 120, 16, 0.6F, granite.coloured(rgb(0x6884a8)));
    tree(stage, {-3.2, upperStreet, 29}, 6, 0.5F);
    tree(stage, {3.6, upperStreet, 30}, 6.5F, 0.5F);
}

/// A painted board on a scrolled bracket.
void shopSign(Stage& stage, Vec3 mount, float side, unsigned colour) {
    // Every sideways offset below is multiplied by side, so 1 hangs the sign to the right of its
    // mount and -1 to the left. The callers use this to make both signs reach in over the street.
    const auto local = stage.move(mount);
    tube(stage, {{}, {side * 0.95F, 0, 0}}, 0.018F, 0.018F, iron);
    tube(stage, {-up * 0.4F, {side * 0.12F, -0.14, 0}, {side * 0.4F, 0, 0}}, 0.014F, 0.014F, iron);
    hoop(stage, {side * 0.95F, 0.07, 0}, 0.07F, 0.013F, iron, towardsEye);
    const Vec3 middle{side * 0.6F, -0.36, 0};
    // The chain runs from just inside the board's top edge, 0.24 above its middle with a radius of
    // 0.25, up to 0.36, which is exactly the height of the bracket.
    chain(stage, middle + up * 0.24F, middle + up * 0.36F);
    blob(stage, middle, {0.25, 0.25, 0.02}, paintedWood(colour).withoutItems());
    hoop(stage, middle, 0.25F, 0.022F, brass, towardsEye);
    bloom(stage, middle + towardsEye * 0.04F, towardsEye, 0.19F, rgb(0xf8d060));
}

void houses(Stage& stage) {
    {
        // The braces end this frame before the next house begins. Without them the second house
        // would be placed relative to the first, and the signs and garlands below, which use
        // street coordinates, would shift as well.
        const auto local = stage.move({-3.25, terrace, 10.3}, {0.85F});
        townHouse(stage, {}, {.width = 2.7F, .storeys = 2, .wash = 0xf4cc78});
        door(stage, {0.65, 0.05, -0.06}, 0.75F, 1.6F, paintedWood(0xb04030));
        casement(stage, {-0.55, 1.25, -0.04}, 0.6F, 0.7F, 0x2f7890);
        wallLantern(stage, {1.3, 1.75, -0.05}, 0.36F, 0.2F);
    }
    {
        const auto local = stage.move({3.35, terrace, 10.5}, {-0.85F});
        townHouse(
            stage, {},
            {.width = 2.7F, .stoneHeight = 2.3F, .storeys = 2, .wash = 0xf4c4b0, .shutters = 0x48844c, .tiles = slate});
        door(stage, {-0.65, 0.05, -0.06}, 0.75F, 1.6F, paintedWood(0x345c94));
        awning(stage, {0, 2.15, -0.1}, 2.56F, 0.7F, rgb(0x3c8858));
    }
    shopSign(stage, {-2.25, 4.2, 10.6}, 1, 0x28506c);
    shopSign(stage, {2.35, 4.6, 10.8}, -1, 0x8c2c30);
    garland(stage, {-3.9, 7.6, 8.6}, {4.3, 8, 9.5}, 0.6F, 0.24F);
    garland(stage, {-2.4, 4.1, 11.6}, {2.4, 4, 11.8}, 0.5F, 0.19F);
}

/// A counter under a striped roof; what is sold is built in the same frame.
void stall(Stage& stage, unsigned colour) {
    planks(stage, {0, 0.72, 0}, {1.75, 0.05, 0.95}, 2, 5, paleWood);
    curtain(stage, {-0.86, 0.7, -0.44}, 1.72F, 0.62F, cloth(colour).patterned(patterns::stripes));
    for (const float x : {-0.85F, 0.85F}) {
        beam(stage, {x, 0, -0.4}, {x, 2.15, -0.4}, 0.055F, oak);
        beam(stage, {x, 0, 0.5}, {x, 2.5, 0.5}, 0.055F, oak);
    }
    awning(stage, {0, 2.58, 0.55}, 2, 1.1F, rgb(colour));
    // The top of this back shelf is at 1.2 + 0.02 = 1.22, and the counter's is just under 0.75.
    // Both stalls set their goods at those heights, so moving either board means moving the goods.
    box(stage, {0, 1.2, 0.42}, {1.7, 0.04, 0.26}, paleWood);
    stage.fillLight({0, 1.7, -0.7}, stage.mood.sun * 0.07F + candlelight * (0.1F * stage.mood.lamps));
}

void produceTray(Stage& stage, Vec3 base, Vec3 piece, unsigned colour) {
    const auto local = stage.move(base, {.pitch = -0.3F});
    crate(stage, {}, {0.38, 0.11, 0.38}, 0, paleWood.withoutItems());
    heap(stage, up * 0.09F, 0.16F, piece, china.coloured(rgb(colour)));
}

void fruitStall(Stage& stage) {
    const auto local = stage.move({-1.95, 0, 7.2}, {0.5F});
    stall(stage, 0xd03830);
    constexpr unsigned fruit[] = {0xd02820, 0xf09018, 0x90b830, 0x683080, 0xf0d030, 0xe86040};
    // Integer division splits the trays into rows. Trays 0 to 3 stand in front at x -0.63, -0.21,
    // 0.21 and 0.63, while 4 and 5 stand behind, 0.14 higher, at x 0.17 and 0.59.
    for (int i = 0; i < 6; ++i)
        produceTray(stage, {i % 4 * 0.42F - 0.63F + i / 4 * 0.8F, 0.8F + i / 4 * 0.14F, i / 4 * 0.38F - 0.28F}, 0.04F,
                    fruit[i]);
    // These names are listed separately from the colours above, and the two lists are not matched
    // by index.
    for (const char* name : {"Apple", "Lemon", "Peach", "Pumpkin", "Grapes", "Cheese"})
        stage.shows(name);
    for (const float x : {-0.6F, -0.45F, 0.55F, 0.7F})
        jamJar(stage, {x, 1.22, 0.4}, 0.17F);
    bulbString(stage, {0.74, 2, -0.46}, 0.6F, 0xd8a058);
    bulbString(stage, {-0.7, 2, -0.46}, 0.5F, 0xe8e0d0);
    stage.nook({0.05, 1.22, 0.38});
    stage.nook({0.3, 1.9, -0.55}, Rest::Hanging);
    fruitBasket(stage, {0.55, 0, -0.8}, 0.24F, 0.045F, 0xf09018);
    sack(stage, {0, 0, -0.75}, 0.45F, rgb(0xa85030));
    stage.nook(barrel(stage, {1.2, 0, -0.1}, 0.62F));
}

void potteryStall(Stage& stage) {
    const auto local = stage.move({2.15, 0, 7.6}, {-0.55F});
    stall(stage, 0x2c68b0);
    const Stock pots{.books = 0, .bottles = 0.3F, .crockery = 1.2F, .plates = 0.8F, .gaps = 0.5F};
    stockShelf(stage, {-0.82, 1.22, 0.4}, 1.64F, 0.36F, pots);
    stockShelf(stage, {-0.82, 0.75, 0.1}, 1.64F, 0.36F, pots);
    // Each bowl rises by its own height of 0.07 and is 0.025 narrower than the one below, so the
    // three stack without gaps.
    for (int i = 0; i < 3; ++i)
        cylinder(stage, {-0.6, 0.75F + i * 0.07F, -0.25}, 0.16F - i * 0.025F, 0.07F,
                 china.coloured(rgb(0xe8b840)).withoutItems());
    for (const float x : {-0.6F, -0.3F, 0.45F})
        hangingPan(stage, {x, 1.95, -0.46}, 0.085F);
    stage.nook({0.1, 1.9, -0.55}, Rest::Hanging);
    crock(stage, {-1.1, 0, -0.3}, 0.55F);
    crock(stage, {-0.8, 0, -0.7}, 0.36F);
    stage.nook(crate(stage, {-0.2, 0, -0.8}, {0.5, 0.36, 0.4}, 0.2F));
}

void flowerCart(Stage& stage) {
    const auto local = stage.move({1.5, 0, 5.55}, {0.3F}, 0.85F);
    // farmCart returns the place of its bed, and the posies are set out from there in two rows of
    // three. The back row is 0.12 higher so that it shows above the front one: number 4 lands at x
    // 0, 0.18 up and 0.18 back.
    const Vec3 bed = farmCart(stage, {}, paintedWood(0x2f8478));
    constexpr unsigned blooms[] = {0xf04060, 0xffc830, 0x9070e0, 0xff90b8, 0xff7030, 0x70a0f0};
    for (int i = 0; i < 6; ++i)
        posy(stage, bed + Vec3{i % 3 * 0.4F - 0.4F, 0.06F + i / 3 * 0.12F, i / 3 * 0.36F - 0.18F}, 0.6F, blooms[i]);
    flowerSpill(stage, {0, 0.88, -0.42}, 0.9F, rgb(0xfff0e0));
}

/// A stone basin under a spout, at the foot of the steps.
void fountain(Stage& stage, Vec3 base) {
    const auto local = stage.move(base);
    roundWall(stage, {}, 0.58F, 0.3F, 0.15F, sandstone.mossy(0.15F));
    blob(stage, up * 0.22F, {0.45, 0.004, 0.45}, water.coloured(rgb(0x2890b0)));
    // The profile gives radius and height pairs from the bottom up. The upper bowl's lip, 0.26
    // wide at 0.58, ends up 0.78 above the ground because the lathe starts at 0.2.
    lathe(stage, up * 0.2F, 1,
          {{0.14, 0},
           {0.06, 0.15},
           {0.09, 0.32},
           {0.05, 0.45},
           {0.26, 0.58},
           {0.22, 0.6},
           {0.04, 0.58},
           {0.07, 0.75},
           {0, 0.88}},
          china.coloured(rgb(0x3c9488)).withoutItems());
    const Material jet = china.coloured(rgb(0xb0e0f0)).glowing(0.3F).withoutItems();
    // Nine jets 0.7 radians apart make almost one full turn, 6.3 against 6.28. Each leaves just
    // above the lip at 0.79 and ends at 0.22, the height of the water, so these numbers depend on
    // the bowl and basin above.
    for (int i = 0; i < 9; ++i) {
        const Vec3 out = around(i * 0.7F);
        tube(stage, {out * 0.24F + up * 0.79F, out * 0.32F + up * 0.68F, out * 0.36F + up * 0.22F}, 0.009F, 0.005F,
             jet);
    }
    sparkles(stage, up * 0.35F, {0.38, 0.12, 0.38}, 30, 1.5F);
}

void square(Stage& stage) {
    fountain(stage, {0.05, 0, 7.1});
    stage.keepClear({530, 1110, 690, 1350});
    const Vec3 lid = crate(stage, {-1.75, 0, 5.35}, {0.62, 0.42, 0.5}, 0.4F);
    drapedCloth(stage, lid + Vec3{0.05, 0, -0.3}, 0.4F, 0.5F, 0.2F, 0x3c68a8);
    stage.nook(lid + up * 0.02F);
    fruitBasket(stage, {-1.1, 0, 5.3}, 0.25F, 0.07F, 0x78a848);
    tiedSack(stage, {-2.25, 0, 5.8}, 0.65F);
    for (const Vec3 at : {Vec3{-0.75, 0.16, 5.9}, Vec3{-0.5, 0.11, 5.65}})
        for (int i = 0; i < 9; ++i) {
            // at.y serves as both centre height and scale. A rib has a half height of 1, so at
            // 0.16 it is 0.16 tall on either side of its centre and the pumpkin just touches the
            // ground. Nine ribs 40 degrees apart close the circle.
            const auto rib = stage.move(at, {i * pi / 4.5F}, at.y);
            blob(stage, {0.6, 0, 0}, {0.7, 1, 0.5}, china.coloured(rgb(0xe07820)).withoutItems());
            tube(stage, {up * 0.7F, {0.05, 1.3, 0}}, 0.12F, 0.07F, twine);
        }
    lampPost(stage, {-1.15, terrace, 9.9}, 2.1F, 0.3F);
    bench(stage, {1.2, terrace, 10.3}, 1, paintedWood(0x2f8478));
    // The heights are those of cobble tops on the lower flight: 0.16 + 0.17 = 0.33 on the second
    // step and 0.48 + 0.17 = 0.65 on the fourth.
    for (const Vec3 at : {Vec3{0.75, 0.33, 8.88}, Vec3{1, 0.65, 9.36}, Vec3{-0.7, 0.65, 9.36}})
        pottedPlant(stage, at, 0.24F);
}

void build(Stage& stage) {
    setLight(stage);
    street(stage);
    gate(stage);
    clockTower(stage);
    upperTown(stage);
    houses(stage);
    fruitStall(stage);
    potteryStall(stage);
    flowerCart(stage);
    square(stage);
    // Ivy and litter are given areas of the picture rather than places in the street, and are
    // added after the solid parts.
    ivy(stage, {200, 100, 1000, 900}, 0.28F, 0.11F);
    litter(stage, {0, 1000, 1200, 1648}, 420, 0.06F, {0x6a9a38, 0xe8b848, 0xe87890, 0x88a840});
}

// Starts from the summer preset and replaces the values listed. Light colours may exceed 1, and
// the sun also feeds the fill lights: red 5.8 gives 3.48 in setLight and about 0.41 under each
// stall roof.
Mood noon() {
    Mood mood = moods::summer();
    mood.sun = {5.8, 4.6, 3};
    mood.sunHeight = 1.1F;
    mood.groundLight = {0.32, 0.24, 0.18};
    mood.zenith = {0.2, 0.7, 2};
    mood.horizon = {1.6, 2, 2.2};
    mood.skyLight = {0.5, 0.68, 1};
    mood.clouds = 0.52F;
    mood.brightness = 1.2F;
    return mood;
}

} // namespace

Place describeMarketStreet() {
    using namespace themes;
    return {.build = build,
            .mood = noon(),
            .story = "Everyone in the market saw the page, and everyone points a different way. Then the flower seller "
                     "looks up and frowns. It is noon by the sun, but the town clock has stopped at ten to two.",
            .themes = {Town, Attire, Festival, Toys},
            .favourites = {"Purse", "Dove", "Umbrella", "Watermelon", "Accordion", "Dog", "Pineapple"},
            .unwanted = {"Elephant", "Scooter", "Seashell", "Pizza", "Dinosaur", "Rhino", "Hippo", "Giraffe"},
            .focus = {600, 560, 0}};
}

} // namespace art::scenes
