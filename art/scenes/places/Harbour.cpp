/*
 * Builds a harbour at dusk, with sea, lighthouse, village, quay and boats, and describes it as a
 * Place. describeHarbour passes on build, which runs the parts in turn on one Stage. setLight has
 * to come first, because gulls and yardarm place things by picture position through stage.camera;
 * the lighthouse also reads stage.mood. Helpers such as crate, barrel and pile return a point on
 * top of what they made, and callers put a nook, a lantern or another crate there. Frames from
 * stage.move last as long as the local that holds them.
 */
#include "art/scenes/kit/Cordage.hpp"
#include "art/scenes/kit/Kit.hpp"
#include "art/scenes/kit/Smack.hpp"

namespace art::scenes {
namespace {

/// The sea is at level 0.
constexpr float quay = 0.8F;
constexpr Material quayStone = granite.coloured(rgb(0x948c90)), driftwood = paintedWood(0x94785c);

void setLight(Stage& stage) {
    stage.camera = {.height = 3.5F, .horizon = 640, .focal = 1350};
    stage.air = {.sunDirection{0.75, 0.42, 0.42},
                 .ambient = 1.15F,
                 .fogStart = 12,
                 .fogRate = 0.007F,
                 .moon{680, 150, 44},
                 .playDepth = 12.5F,
                 .crookedness = 0.04F};
}

void lighthouse(Stage& stage, Vec3 foot) {
    Random random(3);
    for (int i = 0; i < 46; ++i) {
        // The square root spreads the boulders evenly over the mound instead of crowding the
        // middle. With foot.y = 2.3 their centres sink from 1.6 to about -0.65, so the outermost
        // lie in the sea.
        const float out = std::sqrt(i / 46.0F);
        boulder(stage,
                Vec3{foot.x + 1, foot.y * (1 - out * out) - 0.7F, foot.z} + around(i * 2.4F) * Vec3{4.4, 0, 3} * out,
                random(0.7F, 1.2F), granite.coloured(rgb(0x686078)).mossy(0.3F * (1 - out)));
    }
    const auto local = stage.move(foot, {}, 1.2F);
    constexpr float height = 6.6F;
    roundWall(stage, up * -0.4F, 1.35F, 1.1F, 0.28F, quayStone);
    // Six bands of height 1.1 narrow by 0.075 at a time. The upper radius of one equals the lower
    // radius of the next, so the wall has no steps, and it ends at 0.75, where the gallery's
    // profile begins.
    for (int band = 0; band < 6; ++band)
        lathe(stage, up * (band * height / 6), 1, {{1.2F - band * 0.075F, 0}, {1.125F - band * 0.075F, height / 6}},
              plaster.coloured(rgb(band % 2 ? 0xd84838 : 0xfff0e0)), 32);
    // The depth follows the taper of the wall, 0.45 over 6.6 or about 0.068. At y = 3.8 it gives
    // -0.94, which is the wall's radius there, so the window sits on the surface.
    for (const float y : {1.6F, 3.8F, 5.9F})
        shutteredWindow(stage, {-0.2, y, y * 0.068F - 1.2F}, 0.24F, 0.42F, darkWood, 0);
    // Nested inside the tower's frame, so heights now count from the top of the wall and are still
    // enlarged by 1.2.
    const auto top = stage.move(up * height);
    lathe(stage, {}, 1, {{0.75, -0.4}, {0.85, -0.15}, {1.15, 0}, {1.15, 0.1}, {0, 0.1}}, darkWood);
    hoop(stage, up * 0.6F, 1.1F, 0.025F, iron);
    for (int i = 0; i < 20; ++i)
        tube(stage, {around(i * pi / 10) * 1.1F, around(i * pi / 10) * 1.1F + up * 0.6F}, 0.018F, 0.018F, iron);
    lathe(stage, {}, 1, {{0.58, 0.1}, {0.58, 1.3}}, glow(0xffc868, 5));
    for (int i = 0; i < 8; ++i)
        tube(stage, {around(i * pi / 4) * 0.6F, around(i * pi / 4) * 0.6F + up * 1.3F}, 0.03F, 0.03F, iron);
    lathe(stage, up * 1.3F, 1, {{0.8, 0}, {0.6, 0.3}, {0.2, 0.62}, {0.06, 0.75}, {0.12, 0.9}, {0, 1.3}}, copper);
    stage.lamp(up * 0.75F, rgb(0xffc878) * 7, 0.4F, 60);
    stage.fillLight({-3, -4, -5}, candlelight * 16, 1);
    // A row of 70 sprites forms the beam towards -x. The last value fades with the square of the
    // distance, and dividing by 72 keeps it above zero even at i = 69.
    for (int i = 0; i < 70; ++i)
        stage.sprite({Sprite::Kind::Spark,
                      {-0.6F - i * 0.1F, 0.75F + i * 0.006F, 0},
                      Vec3{2, 1.5, 0.75} * stage.mood.lamps,
                      0.42F + i * 0.012F,
                      0.09F * square(1 - i / 72.0F)});
}

/// A gabled house whose door is at `front`.
void house(Stage& stage, Vec3 front, float yaw, int floors, unsigned colour, const Material& tiles) {
    constexpr float half = 0.95F, storey = 1.25F, depth = 2.2F;
    const auto local = stage.move(front, {yaw});
    const float eaves = floors * storey + 0.2F;
    const Material render = plaster.coloured(rgb(colour)), shutters = paintedWood(0x306080);
    // The box is eaves + 3 tall and centred so that its top is at the eaves and its bottom 3 below
    // the doorstep. A house on sloping ground thus shows no gap beneath it.
    box(stage, {0, eaves / 2 - 1.5F, depth / 2}, {half * 2, eaves + 3, depth}, render);
    slab(stage, {0, eaves, 0.05}, {{-half, 0}, {half, 0}, {0, 1.1}}, 0.1F, render);
    roof(stage, {0, eaves + 1.2F, -0.2}, half + 0.25F, 1.35F, depth + 0.3F, tiles);
    chimney(stage, {0.3, eaves + 0.6F, 1.2}, 0.36F, 0.9F, brick);
    roundWindow(stage, {0, eaves + 0.36F, -0.02}, 0.18F, 0);
    door(stage, {-0.4, 0, 0}, 0.52F, 1.1F, shutters, quayStone);
    for (int floor = 0; floor < floors; ++floor) {
        const float y = floor * storey + 0.8F;
        beam(stage, {-half, y + 0.6F, -0.03}, {half, y + 0.6F, -0.03}, 0.1F, darkWood);
        // The door at x = -0.4 takes the place of the left window on the ground floor, so that one
        // is left out.
        for (const float x : {-0.45F, 0.45F})
            if (floor > 0 || x > 0)
                shutteredWindow(stage, {x, y, -0.02}, 0.36F, 0.54F, shutters, x > 0 && front.z < 14 ? 0.2F : 0);
        // After the quarter turn, local x runs along the depth of the house and -z points out of
        // the right-hand wall, so the window faces outwards.
        const auto side = stage.move({half, 0, 0}, {pi / 2});
        shutteredWindow(stage, {1, y, -0.02}, 0.4F, 0.54F, shutters, 0);
    }
    for (const float x : {-half, half})
        beam(stage, {x, 0, -0.02}, {x, eaves, -0.02}, 0.11F, darkWood);
}

void keepersCottage(Stage& stage, Vec3 front) {
    house(stage, front, -0.35F, 1, 0xf0e0d0, roofTile);
    for (int i = 0; i < 14; ++i)
        boulder(stage, front + Vec3{i % 7 * 0.6F - 2.2F, -0.75F - i / 7 * 0.9F, -0.6F - i / 7 * 0.9F - i % 2 * 0.3F},
                0.6F + i % 3 * 0.12F, quayStone.mossy(i < 7 ? 0.4F : 0));
    lampPost(stage, front + Vec3{-1.6, -0.2, -0.9}, 1.5F, 2.5F);
}

void village(Stage& stage) {
    house(stage, {-3.75, quay, 9.3}, 0.55F, 3, 0xe89078, slate);
    house(stage, {-3, quay, 12}, 0.4F, 2, 0xf0d8a0, roofTile);
    house(stage, {-2.3, quay, 16}, 0.25F, 2, 0x88b0c0, roofTile);
    house(stage, {-4.6, 3.6, 17.5}, 0.3F, 2, 0xf0e0d0, roofTile);
    house(stage, {-1.3, quay, 21}, 0.1F, 1, 0xe8b0a0, slate);
    house(stage, {-3.6, 3.4, 23}, 0.2F, 2, 0xe8c078, slate);
    {
        // Repeats the front and yaw of the first house so that the awning, lantern and table fit
        // its face; the two must be changed together. The braces end this frame before the next
        // house is placed.
        const auto shop = stage.move({-3.75, quay, 9.3}, {0.55F});
        awning(stage, {0.1, 1.5, -0.05}, 1.9F, 0.8F, rgb(0x305890));
        wallLantern(stage, {0.95, 2.3, -0.05}, 0.36F, 0.6F);
        table(stage, {0.45, 0, -0.65}, {1, 0.55, 0.5}, driftwood);
    }
    house(stage, {-6.4, 6.8, 20}, 0.35F, 2, 0xa8c0a8, roofTile);
    house(stage, {-8.8, 9.2, 22}, 0.3F, 2, 0xf0c8a0, slate);
    constexpr Vec3 belfry{-5.6, 4, 27};
    roundWall(stage, belfry, 0.9F, 7, 0.35F, sandstone);
    turretRoof(stage, belfry + up * 7, 1.25F, 2.6F, slate, 0.35F);
    roundWindow(stage, belfry + Vec3{0.15, 6.1, -0.92}, 0.4F, 0);
    for (const Vec3 at :
         {Vec3{-5.8, 6.9, 18.5}, Vec3{-4.6, 7.2, 22}, Vec3{-7.8, 9.2, 20.5}, Vec3{-2.2, 3.8, 24}, Vec3{-7, 10, 25}})
        bush(stage, at, {1.1, 0.9, 0.9}, 700, 0.22F);
    garland(stage, {-2.95, 4.6, 9.8}, {1.53, 3.4, 8.65}, 0.45F);
    hills(stage, 150, 11, 0.6F, granite.coloured(rgb(0x484870)));
}

/// A length of sea wall with its coping, and the paving that lies to its left.
void seaWall(Stage& stage, Vec3 from, Vec3 to, float paved) {
    const float run = length(to - from);
    // Local x runs along the wall and +z lies to its left. The order of the ends matters: swapping
    // them would put the paving on the water side.
    const auto local = stage.move(from, {std::atan2(to.z - from.z, to.x - from.x)});
    masonry(stage, {0, -0.2}, {run, quay - 0.2F}, 0.2F, quayStone.coloured(rgb(0x686870)));
    // Stones of 0.49 at a spacing of 0.5 leave a thin joint. A stone is laid if its centre falls
    // short of the end, so the last may run past it by up to half its length.
    for (float x = 0.25F; x < run; x += 0.5F)
        box(stage, {x, quay - 0.07F, 0.05}, {0.49, 0.2, 0.42}, sandstone, 0.04F, 0.015F);
    // The height drops by a thousandth of from.z, so stretches that overlap at a bend do not share
    // exactly the same surface: the first lies at 0.7968 and the second at 0.7918.
    paving(stage, {run / 2, quay - from.z * 0.001F, 0.2F + paved / 2}, run, paved, from.z < 9 ? 0.17F : 0.4F,
           quayStone);
}

Vec3 pile(Stage& stage, Vec3 at, float height) {
    // Starts one unit below `at`, so the foot is under water even for the piles of the jetty: 0.65
    // - 1 = -0.35.
    tube(stage, {at - up, at + up * height}, 0.11F, 0.1F, driftwood.withoutItems(), 0.06F);
    blob(stage, at + up * height, {0.105, 0.012, 0.105}, endGrain);
    lashing(stage, at + up * (height - 0.25F), 0.11F, 4);
    return at + up * height;
}

void creel(Stage& stage, Vec3 base, float yaw) {
    const auto local = stage.move(base, {yaw});
    box(stage, up * 0.02F, {0.52, 0.04, 0.36}, driftwood);
    const auto rib = [](float x, float angle) { return Vec3{x, std::sin(angle) * 0.28F, std::cos(angle) * 0.17F}; };
    for (int i = 0; i <= 9; ++i) {
        Path bow;
        for (int j = 0; j <= 6; ++j)
            bow.push_back(rib(i * 0.055F - 0.25F, j * pi / 6));
        // Bows 0, 3, 6 and 9 are thick wooden hoops, and those between are thin twine that makes
        // up the netting with the lengthwise strands below.
        const float thickness = i % 3 ? 0.004F : 0.014F;
        tube(stage, bow, thickness, thickness, i % 3 ? twine : paleWood.withoutItems());
        tube(stage, {rib(-0.25F, i * pi / 9), rib(0.25F, i * pi / 9)}, 0.007F, 0.007F, twine);
    }
}

void waterfront(Stage& stage) {
    // The three stretches are laid end to end, so the end of one has to equal the start of the
    // next.
    seaWall(stage, {-0.1, 0, 3.2}, {-1.35, 0, 8.2}, 2.6F);
    seaWall(stage, {-1.35, 0, 8.2}, {-1.4, 0, 14}, 3.4F);
    seaWall(stage, {-1.4, 0, 14}, {0.4, 0, 22}, 3);
    lampPost(stage, {-1.35, quay, 6.9}, 2.3F, 1.5F);
    lampPost(stage, {-1.55, quay, 13}, 2, 1.5F);
    stage.nook(barrel(stage, {-1.85, quay, 4.75}, 0.62F));
    pottedPlant(stage, {-2.2, quay, 9.4}, 0.3F);
    pottedPlant(stage, {-2.1, quay, 11.6}, 0.3F);
    stage.nook(barrel(stage, {-2.3, quay, 7.6}, 0.6F, paintedWood(0x48687c)));
    const Vec3 lid = crate(stage, {-2.25, quay, 5.75}, {0.7, 0.45, 0.55}, 0.3F);
    stage.nook(crate(stage, lid + Vec3{-0.1, 0, 0.05}, {0.45, 0.32, 0.4}, -0.2F, paintedWood(0xb06048)));
    creel(stage, {-1.45, quay, 5.6}, 0.4F);
    creel(stage, {-1.45, quay, 4}, -0.3F);
    ropeCoil(stage, {-0.85, quay, 4.75}, 0.2F);
    sack(stage, {-1.9, quay, 6.6}, 0.45F, rgb(0xe09040));
    // The sums put the posts at x = -2.91, z = 6.9 and x = -1.55, z = 7.7, to match the ends of
    // the net hung below.
    for (const float z : {6.3F, 7.1F})
        tube(stage, {{-1.55F - (7.1F - z) * 1.7F, quay, z + 0.6F}, {-1.55F - (7.1F - z) * 1.7F, quay + 1.3F, z + 0.6F}},
             0.03F, 0.025F, driftwood);
    hangingNet(stage, {-2.9, quay + 1.28F, 6.9}, {-1.55, quay + 1.28F, 7.7}, 0.9F);
    for (const Vec3 at : {Vec3{-0.65, quay, 5.3}, Vec3{-1.35, quay, 8.4}})
        lathe(stage, at, 0.36F, {{0.36, 0}, {0.26, 0.15}, {0.22, 0.65}, {0.38, 0.85}, {0.25, 1}, {0, 1.02}}, iron);
    laidRope(stage, slackLine({-0.65, quay + 0.2F, 5.3}, {-0.45, 0.7, 7.7}, 0.3F), 0.018F);

    // From here to the end of the function positions are in the jetty's frame, so `quay` no longer
    // belongs in them. The boards are 0.06 thick, which puts their upper face at 0.03, where the
    // crates stand.
    const auto jetty = stage.move({-0.3, quay - 0.15F, 4.05}, {0.16F});
    planks(stage, {1.5, 0, -0.1}, {3, 0.06, 1.2}, 0, 17, driftwood);
    for (const float x : {0.55F, 2.2F})
        stage.nook(pile(stage, {x, 0, 0.55}, 0.4F));
    lantern(stage, crate(stage, {1.75, 0.03, 0.1}, {0.42, 0.26, 0.36}, 0.3F), 0.32F, 0, 0.5F);
    stage.shows("Grapes");
    const Vec3 tray =
        crate(stage, {0.95, 0.03, -0.08}, {0.46, 0.12, 0.32}, -0.2F, paintedWood(0x48788c).withoutItems());
    heap(stage, tray, 0.15F, {0.03, 0.016, 0.02}, Material{Surface::Glaze, rgb(0x48507c)}.withoutItems());
    laidRope(stage, slackLine({0.55, 0.2, 0.55}, {2.2, 0.2, 0.55}, 0.14F), 0.016F);
}

void boats(Stage& stage) {
    {
        // This frame enlarges by 1.85, so measures on board are given at the hull's own scale: the
        // barrel of 0.2 comes out 0.37 tall. The braces end the frame before the dinghy is placed.
        const auto moored = stage.move({1.2, 0, 8.5}, {0.42F, 0.015F}, 1.85F);
        fishingSmack(stage, paintedWood(0x28688c));
        lantern(stage, {-0.92, 0.42, 0}, 0.17F, 0, 0.6F);
        lantern(stage, {0.25, 0.62, -0.1}, 0.15F, 0, 0.9F);
        stage.fillLight({0.1, 0.55, -1}, candlelight * 1.3F);
        stage.nook(barrel(stage, {0.55, 0.17, 0}, 0.2F));
        stage.nook({-0.33, 0.445, -0.1});
        ropeCoil(stage, {0.05, 0.17, -0.12}, 0.09F);
    }
    {
        const auto dinghy = stage.move({1.75, 0, 6.2}, {-0.35F}, 0.85F);
        stage.shows("Canoe");
        clinkerHull(stage, paintedWood(0xc84838), paintedWood(0xe8c070), 0.04F);
        for (const float x : {-0.4F, 0.3F})
            box(stage, {x, 0.17, 0}, {0.2, 0.03, 0.6}, paleWood);
        tube(stage, {{-0.6, 0.2, 0.1}, {0.6, 0.32, 0.3}}, 0.016F, 0.016F, paleWood);
        blob(stage, {0.7, 0.33, 0.32}, {0.2, 0.012, 0.055}, paleWood);
    }
    {
        const auto far = stage.move({1.9, 0, 62}, {0.2F}, 0.8F);
        fishingSmack(stage, darkWood);
    }
    for (const Vec3 at : {Vec3{4.3, 0, 11}, Vec3{4.55, 0, 11.1}, Vec3{4.4, 0, 11.3}})
        pile(stage, at, 1 + (at.x - 4.3F) * 2);
}

/// The yard of a tall ship that lies just out of the picture, with its sail furled.
void yardarm(Stage& stage) {
    const Camera& camera = stage.camera;
    const Vec3 slings = camera.at(-60, 150, 5.5F), tip = camera.at(560, 62, 6);
    tube(stage, {slings, tip}, 0.07F, 0.035F, oak.withoutItems());
    // Five stretches of 0.18 cover nine tenths of the yard and leave the tip bare for the lantern
    // at 0.92. The bundle thins outwards: its lowest fold sags 0.188 in the first stretch and
    // 0.108 in the last.
    for (int i = 0; i < 5; ++i) {
        const Vec3 from = mix(slings, tip, i * 0.18F), to = mix(slings, tip, i * 0.18F + 0.18F);
        for (int fold = 0; fold < 5; ++fold)
            tube(stage, slackLine(from - up * 0.05F, to - up * 0.05F, 0.02F + fold * (0.042F - i * 0.005F)), 0.035F,
                 0.035F, cloth(0xe0c8a8).withoutItems());
        hoop(stage, to - up * 0.02F, 0.075F, 0.012F, hemp, tip - slings);
    }
    laidRope(stage, {tip, camera.at(330, -30, 6)}, 0.012F);
    lantern(stage, mix(slings, tip, 0.92F) - up * 0.6F, 0.3F, 0.28F, 0.4F);
    stage.nook(mix(slings, tip, 0.36F) + Vec3{0, -0.16, -0.1}, Rest::Hanging);
    stage.nook(mix(slings, tip, 0.72F) + Vec3{0, -0.14, -0.1}, Rest::Hanging);
}

void gulls(Stage& stage) {
    for (int i = 0; i < 7; ++i) {
        // Seeded by index, so a gull keeps its height and tilt when the number of gulls changes.
        Random random(i + 11);
        const auto local =
            stage.move(stage.camera.at(600 + i * 45, random(70, 260), 30), {.roll = random(-0.4F, 0.4F)});
        for (const float side : {-1, 1})
            tube(stage, {{}, {side * 0.15F, 0.11, 0}, {side * 0.38F, 0.06, 0}}, 0.035F, 0.008F, darkWood);
    }
}

void build(Stage& stage) {
    setLight(stage);
    // The water lies at 0, the level from which `quay` and the boats' frames are measured.
    lake(stage, 0, 3, 400, water.coloured(rgb(0x1c4064)));
    lighthouse(stage, {7.4, 2.3, 26});
    keepersCottage(stage, {9.6, 2, 23.6});

    village(stage);
    stage.keepClear({0, 760, 260, 920});
    stage.keepClear({0, 320, 130, 450});
    waterfront(stage);
    boats(stage);
    gulls(stage);
    yardarm(stage);
    ivy(stage, {0, 300, 460, 900}, 0.34F);
    litter(stage, {0, 1100, 1200, 1648}, 160, 0.06F, {0x486838, 0x706830});
}

Mood coralDusk() {
    // Starts from the shared dusk mood, so fields not set here keep its values. The lighthouse
    // multiplies its beam by lamps, so a change to that field shows there too.
    Mood mood = moods::dusk();
    mood.horizon = {1.7, 0.56, 0.34};
    mood.zenith = {0.07, 0.1, 0.42};
    mood.skyLight = {0.22, 0.26, 0.52};
    mood.clouds = 0.58F;
    mood.driftAmount = 0;
    mood.lamps = 1.7F;
    mood.groundLight = {0.12, 0.11, 0.18};
    mood.brightness = 1.05F;
    return mood;
}

} // namespace

Place describeHarbour() {
    using namespace themes;
    // build is handed over as a function, so nothing is modelled at this point.
    return {
        .build = build,
        .mood = coralDusk(),
        .story = "You reach the harbour as the lamps are being lit, just one hour too late. Bryony's little boat is "
                 "a speck beyond the lighthouse. Never mind, says an old captain, help me find my things and we "
                 "shall sail with the tide.",
        .themes = {Sea, Travel, Town},
        .favourites = {"Anchor", "Lifebuoy", "Lobster", "Fishing Rod", "Crab", "Seal"},
        .unwanted = {"Camel", "Aeroplane", "Tent", "Bicycle", "Flamingo", "Dartboard", "Whale", "Guitar", "Frying Pan"},
        .focus = {760, 760, 0}};
}

} // namespace art::scenes
