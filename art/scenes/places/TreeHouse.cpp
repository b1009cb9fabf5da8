/*
 * Builds a den high in an oak, with decks, rope bridges and foliage around it. The deck centres
 * and `porchRadius` are shared, so den, rails, bridges and hanging vines stay fitted to one
 * another. `build` first sets the camera, because boughs, leaves and many props are placed by
 * picture position and distance through `stage.camera.at`. `overgrow` runs last: its scatter asks
 * what has been hit, and it ends with near leaves in a foreground setting. Frames from
 * `stage.move` let parts be described around their own origin.
 */
#include "art/scenes/kit/Cordage.hpp"
#include "art/scenes/kit/Curios.hpp"
#include "art/scenes/kit/Kit.hpp"

#include <map>

namespace art::scenes {
namespace {

constexpr Material boards = paintedWood(0xb08450).mossy(0.04F);
constexpr Material pole = oak.withoutItems();
/// The middles of the three decks.
constexpr Vec3 porch{0.85, 0.9, 8.7}, landing{-1.75, -0.35, 4.55}, balcony{2.05, -1.05, 7.3};
constexpr float porchRadius = 1.95F;

float forestFloor(float x, float z) {
    return -7 + fractal({x * 0.3F, 0, z * 0.3F});
}

void setLight(Stage& stage) {
    stage.camera = {.height = 2.6F, .horizon = 660};
    stage.air = {.sunDirection{-0.75, 0.62, -0.12},
                 .shadowReach = 1.7F,
                 .dapple =
                     [](Vec3 at) {
                         // How far inside a clearing around x 2.6, z 7.4 the point lies: 1 at its
                         // centre, 0 at its edge, negative beyond. Height counts too, one unit up
                         // or down from 0 being enough to leave it.
                         const float gap = 1 - length((at - Vec3{2.6, 0, 7.4}) / Vec3{4.5, 1, 3.4});
                         // The clearing adds up to 0.25, other places 0.025. With both noises at
                         // 0.5 that makes 0.7, full light, at the centre but 0.475, still below
                         // the ramp, elsewhere.
                         return ramp(0.5F, 0.6F,
                                     noise(at * 1.3F) * 0.7F + noise(at * 4.5F) * 0.2F + std::max(gap, 0.1F) * 0.25F);
                     },
                 .fogStart = 9.8F,
                 .fogRate = 0.075F,
                 .enclosure = 1,
                 .shafts = 1.2F,
                 .shaftStart = 10,
                 .playDepth = 10,
                 .crookedness = 0.04F};
    stage.fillLight({0.6, -0.6, 5.6}, stage.mood.skyLight * 1.2F, 0.6F);
    stage.fillLight({-0.9, 1.7, 5.9}, stage.mood.sun * 0.26F, 0.4F);
}

void roundDeck(Stage& stage, Vec3 centre, float radius, float yaw) {
    const auto local = stage.move(centre, {yaw});
    Random random = stage.random({});
    // Planks are chords of the circle, 0.17 apart. Starting 0.09 inside the rim and stopping 0.04
    // short keeps the square root's argument positive. With radius 1 the first plank is about 0.93
    // long and a middle one 2.1.
    for (float z = 0.09F - radius; z < radius - 0.04F; z += 0.17F)
        box(stage, {random(-0.05F, 0.05F), random(-0.04F, -0.03F), z},
            {2 * std::sqrt(radius * radius - z * z) + 0.1F, 0.07, 0.16}, boards.varied(0.35F));
    cylinder(stage, up * -0.2F, radius * 0.93F, 0.12F, darkWood);
    for (int i = 0; i < 10; ++i) {
        const Vec3 out = around(i * pi / 5) * radius;
        beam(stage, out * 0.88F - up * 0.15F, out * 0.25F - up * (radius * 0.75F), radius * 0.055F, pole);
    }
}

/// Posts and rails round part of a deck, between two angles.
void deckRail(Stage& stage, Vec3 centre, float radius, float from, float to, int posts) {
    Path feet;
    // Both ends of the arc get a post, hence the division by one less than the count. It takes at
    // least two posts, as one would divide nought by nought.
    for (int i = 0; i < posts; ++i)
        feet.push_back(centre + around(blend(from, to, i / (posts - 1.0F))) * (radius - 0.08F));
    railing(stage, feet, 0.55F, paleWood.withoutItems());
    for (const Vec3 foot : feet)
        lashing(stage, foot + up * 0.42F, 0.042F, 3);
}

void slatBridge(Stage& stage, Vec3 from, Vec3 to, float sag) {
    const Path walk = slackLine(from, to, sag);
    const Vec3 side = unit(cross(up, to - from)) * 0.38F;
    const int slats = int(length(to - from) / 0.17F);
    Random random = stage.random(from);
    for (int i = 0; i < slats; ++i) {
        // The slat sits at the middle of its share of the line, and `run` looks half a share ahead
        // for its direction. For the last slat that is exactly the end of the line, not past it.
        const Vec3 at = along(walk, (i + 0.5F) / slats), run = along(walk, (i + 1.0F) / slats) - at;
        const auto local = stage.move(
            at, {std::atan2(run.z, run.x) + random(-0.06F, 0.06F), std::atan2(run.y, std::hypot(run.x, run.z))});
        box(stage, {}, {0.115, 0.035, random(0.78F, 0.9F)}, paintedWood(0xc89858).varied(0.4F).withoutItems());
    }
    for (const Vec3 edge : {side, -side}) {
        // The hand rope sags a fifth more than the walk: with a sag of 0.3 the two are 0.7 apart
        // at the posts and about 0.64 in the middle.
        const Path hand = slackLine(from + edge + up * 0.7F, to + edge + up * 0.7F, sag * 1.2F);
        laidRope(stage, hand, 0.028F);
        laidRope(stage, slackLine(from + edge, to + edge, sag), 0.018F);
        for (int i = 1; i < 9; ++i)
            tube(stage, {along(hand, i / 9.0F), along(walk, i / 9.0F) + edge}, 0.011F, 0.011F, hemp);
        for (const Vec3 end : {from + edge, to + edge}) {
            cylinder(stage, end - up * 0.25F, 0.05F, 1.08F, pole, 10);
            lashing(stage, end + up * 0.63F, 0.054F, 4);
        }
    }
}

void den(Stage& stage) {
    // The same turn as `decks` gives the porch, so the porch boards run parallel to the front.
    // Coordinates from here to the end of the function are the den's own.
    const auto local = stage.move(porch + Vec3{-0.15, 0, -0.5}, {-0.38F});
    const Material walls = paintedWood(0xd8a050), trim = paintedWood(0x2f8c88);
    const Material shingle = paintedWood(0xb85830).varied(0.45F).mossy(0.25F);
    planks(stage, {0, 0.8, 0.8}, {1.9, 1.6, 1.6}, 1, 10, walls);
    for (int i = -5; i <= 5; ++i) {
        const float height = 1.36F - std::abs(i) * 0.245F;
        box(stage, {i * 0.17F, 1.55F + height / 2, -0.02}, {0.16, height, 0.05}, trim.varied(0.35F));
        blob(stage, {i * 0.17F, 1.56, -0.02}, {0.08, 0.08, 0.035}, trim, 0, 5);
    }
    for (const float x : {-0.95F, 0.95F})
        beam(stage, {x, 0, 0}, {x, 1.6, 0}, 0.11F, darkWood);
    roof(stage, {0, 3.02, -0.28}, 1.25F, 1.65F, 2, shingle, 0.2F);
    door(stage, {-0.42, 0, -0.02}, 0.56F, 1.2F, paintedWood(0xc04030), oak);
    shutteredWindow(stage, {0.45, 0.92, -0.02}, 0.42F, 0.52F, trim);
    roundWindow(stage, {0, 2.05, -0.07}, 0.25F);
    box(stage, {0.45, 0.52, -0.17}, {0.7, 0.14, 0.2}, oak);
    for (int i = 0; i < 5; ++i) {
        bush(stage, {0.2F + i * 0.13F, 0.6, -0.2}, 0.09F, 40, 0.06F);
        if (stage.mood.flowers > 0)
            flowers(stage, {0.2F + i * 0.13F, 0.58, -0.22}, 0.17F, rgb(i % 2 ? 0xf06048 : 0xffe080), Flower::Globe);
    }
    wallLantern(stage, {-0.98, 1.4, -0.05}, 0.28F, 0.3F);

    constexpr Vec3 turret{1.4, 0, 0.55};
    for (int i = 0; i < 20; ++i) {
        // Twenty staves 18 degrees apart at radius 0.5 have 0.157 of the rim each, and at 0.16
        // wide they just close the wall.
        const auto stave = stage.move(turret, {i * pi / 10});
        box(stage, {0.5, 1.2, 0}, {0.05, 2.4, 0.16}, walls.varied(0.4F));
    }
    for (const float y : {0.2F, 1.3F})
        hoop(stage, turret + up * y, 0.53F, 0.03F, darkWood);
    turretRoof(stage, turret + up * 2.35F, 0.74F, 1.3F, trim.varied(0.45F).mossy(0.15F), 0.17F);
    // Measured from the turret and turned a little, so the windows at z -0.54 sit just outside the
    // staves, whose faces end at 0.525. What uses den coordinates must come before it.
    const auto facing = stage.move(turret, {0.2F});
    roundWindow(stage, {0, 1.8, -0.54}, 0.18F, 0.15F);
    roundWindow(stage, {0, 0.8, -0.54}, 0.14F, 0.1F);
}

/// On a twig that reaches in from the left.
void birdhouse(Stage& stage, Vec3 base) {
    tube(stage,
         {base + Vec3{-0.6, -0.3, 0}, base + Vec3{-0.2, -0.06, 0}, base + Vec3{0.15, -0.03, 0},
          base + Vec3{0.32, 0.04, 0}},
         0.07F, 0.015F, bark, 0.2F);
    bush(stage, base + Vec3{0.28, 0, 0.05}, 0.09F, 24, 0.08F);
    // The twig and its leaves are drawn before this in full-size units; after it everything
    // shrinks to 0.13, so a body 2 wide becomes 0.26.
    const auto local = stage.move(base, {0.1F}, 0.13F);
    slab(stage, {}, {{-0.75, 0}, {0.75, 0}, {1, 1.6}, {0, 2.6}, {-1, 1.6}}, 1.4F, paintedWood(0x58a0b8).withoutItems());
    roof(stage, {0, 2.75, -0.9}, 1.35F, 1.3F, 1.8F, roofTile.withoutItems(), 0.5F);
    blob(stage, {0, 1.35, -0.7}, {0.36, 0.36, 0.04}, darkWood.coloured(0.01F));
    hoop(stage, {0, 1.35, -0.72}, 0.38F, 0.07F, paleWood, towardsEye);
    tube(stage, {{0, 0.6, -0.7}, {0, 0.6, -1.3}}, 0.07F, 0.07F, paleWood);
}

void greatOak(Stage& stage) {
    const Camera& camera = stage.camera;
    tube(stage, {{1.3, -7, 9}, {0.7, -3.5, 8.8}, {1, -1.2, 8.8}, {0.85, 0.6, 9}}, 1.35F, 0.85F, bark, 0.2F);
    tube(stage, {{0.85, 0.4, 9.8}, {0.7, 3, 10.3}, {1, 5, 10}, {0.6, 8, 10}}, 0.9F, 0.5F, bark, 0.2F);
    // Boughs run through picture positions, so they frame the view and move in the world if the
    // camera changes. The lantern and the resting places on them are found with `along`, and so
    // follow their bough.
    const Path high{camera.at(720, 330, 10), camera.at(540, 215, 9), camera.at(370, 235, 8.2F),
                    camera.at(200, 150, 7.8F), camera.at(120, -30, 8)};
    const Path right{camera.at(760, 300, 10), camera.at(930, 170, 9), camera.at(1090, 190, 8.3F),
                     camera.at(1260, 90, 8)};
    const Path low{camera.at(760, 1640, 8.4F), camera.at(900, 1590, 6.8F), camera.at(1060, 1570, 5.8F),
                   camera.at(1290, 1450, 5.2F)};

    for (const Path& bough : {high, right, low})
        tube(stage, bough, 0.36F, 0.11F, bark, 0.22F);
    lantern(stage, along(right, 0.72F) - up * 0.85F, 0.4F, 0.4F, 0.4F);
    stage.nook(along(high, 0.42F) + Vec3{0, 0.17, -0.1});
    stage.keepClear({660, 530, 780, 650});
    stage.keepClear({930, 720, 1050, 860});
    stage.keepClear({600, 290, 800, 440});
    stage.nook(along(right, 0.55F) + Vec3{0, 0.15, -0.1});
    stage.nook(along(high, 0.3F) + Vec3{0, -0.2, -0.15}, Rest::Hanging);

    const Vec3 seat = camera.at(330, 560, 8);
    // The bough above slopes up to the left, so the left rope is 2.03 long and the right one 1.87.
    for (const float x : {-0.26F, 0.26F})
        laidRope(stage, {seat + Vec3{x, 0, 0}, seat + Vec3{x, 1.95F - x * 0.3F, 0}}, 0.016F);
    box(stage, seat, {0.7, 0.05, 0.3}, paintedWood(0xc04030));
    stage.nook(seat + up * 0.03F);

    ladder(stage, balcony + Vec3{-0.35, 0, 0.3}, balcony + Vec3{-0.45, 1.85, 0.6}, 0.4F, paleWood.withoutItems());
    birdhouse(stage, camera.at(120, 470, 5.2F));
    stage.fillLight(camera.at(170, 400, 4.4F), stage.mood.sun * 0.16F);
    bracketFungi(stage, camera.at(650, 1480, 7.7F), 0.22F, 5);
    roundWindow(stage, camera.at(690, 1230, 7.65F), 0.19F, 0.15F);
}

void decks(Stage& stage) {
    roundDeck(stage, porch, porchRadius, -0.38F);
    // The two rails leave a gap from -2.3 to -1.25 for the bridge from the landing, which arrives
    // at -1.95. The other gap, past 0.4, takes the lookout's bridge at 2.5, the same direction as
    // -3.78 and so just clear of the rail that starts at -3.6.
    deckRail(stage, porch, porchRadius, -1.25F, 0.4F, 6);
    deckRail(stage, porch, porchRadius, -3.6F, -2.3F, 4);
    slatBridge(stage, landing + Vec3{0.15, 0, 1.15}, porch + around(-1.95F) * porchRadius, 0.3F);
    stage.nook(barrel(stage, porch + Vec3{0.55, 0, -1.35}, 0.45F));
    pottedPlant(stage, porch + Vec3{-1.4, 0, -0.6}, 0.22F);
    garland(stage, porch + Vec3{-1.05, 1.9, -0.3}, stage.camera.at(70, 640, 5.4F), 0.4F, 0.15F);
    garland(stage, porch + Vec3{0.1, -0.1, -2}, porch + Vec3{1.8, -0.1, -1}, 0.22F, 0.15F);

    roundDeck(stage, balcony, 1.15F, 0.4F);
    deckRail(stage, balcony, 1.15F, -0.9F, 1.2F, 5);
    plumpCushion(stage, balcony + Vec3{0.6, 0.1, -0.2}, 0.5F, cloth(0xd89030));
    plumpCushion(stage, balcony + Vec3{0.4, 0.26, 0.4}, 0.5F, cloth(0xb83c40).patterned(patterns::stripes),
                 {.pitch = -0.9F});
    // The line runs along the deck and then down past its rim at 1.15, so the cloth hangs over the
    // edge.
    drapedCloth(stage,
                {balcony + Vec3{-0.1, 0.03, -0.1}, balcony + Vec3{-0.15, 0.03, -0.8}, balcony + Vec3{-0.15, 0, -1.2},
                 balcony + Vec3{-0.15, -0.4, -1.25}},
                {0.7, 0, 0}, cloth(0x3880a0).patterned(patterns::gingham));
    lantern(stage, crate(stage, balcony + Vec3{-0.75, 0, -0.15}, {0.42, 0.32, 0.36}, 0.3F), 0.34F, 0, 0.55F);

    constexpr Vec3 lookout{-3.5, 0.3, 12.5};
    tube(stage, {lookout - up * 8, lookout + Vec3{0.1, -2, 0}, lookout}, 0.7F, 0.4F, bark, 0.2F);
    roundDeck(stage, lookout, 1, 0);
    deckRail(stage, lookout, 1, -4, -0.9F, 6);
    cylinder(stage, lookout, 0.5F, 1.3F, paleWood);
    roundWindow(stage, lookout + Vec3{0.12, 0.8, -0.52}, 0.2F);
    turretRoof(stage, lookout + up * 1.3F, 0.85F, 1.2F, roofTile);
    slatBridge(stage, lookout + Vec3{0.9, 0, -0.4}, porch + around(2.5F) * porchRadius, 0.3F);
}

/// Capitals cut with a penknife. Each pair of digits is a corner on a grid of 3 by 5, and a space lifts the blade.
void carve(Stage& stage, Vec3 centre, std::string_view text, float height) {
    // Only these nine letters can be carved, since `at` throws for one that is missing. The first
    // digit of a pair is x, from 0 to 2, the second y, from 0 at the foot to 4.
    static const std::map<char, std::string_view> strokes{
        {'B', "00042312022100"}, {'E', "20000424 0212"},  {'H', "0004 2024 0222"},
        {'N', "00042024"},       {'O', "10010314232110"}, {'P', "0004142302"},
        {'R', "000414230220"},   {'Y', "041224 1210"},    {'Z', "04240020"}};
    const float unitSize = height / 4;
    // Letters are 2 units wide and advance by 3.4, so n of them span 3.4n - 1.4. Half of that is
    // 1.7n - 0.7: six letters start 9.5 units left of the centre.
    Vec3 pen = centre - Vec3{text.size() * 1.7F - 0.7F, 2, 0} * unitSize;
    for (const char letter : text) {
        const std::string_view cuts = strokes.at(letter);
        const auto corner = [&](std::size_t i) { return pen + Vec3{cuts[i] - '0', cuts[i + 1] - '0', 0} * unitSize; };
        // `i` stands on the start of a stroke. For Y, 041224 1210, it cuts 04 to 12 and 12 to 24,
        // meets the space after 24 and cuts nothing, then jumps 3 to the second 12 and cuts down
        // to 10.
        for (std::size_t i = 0; i + 3 < cuts.size(); i += cuts[i + 2] == ' ' ? 3 : 2)
            if (cuts[i + 2] != ' ')
                tube(stage, {corner(i), corner(i + 2)}, height * 0.075F, height * 0.075F, darkWood.coloured(0.015F));
        pen.x += unitSize * 3.4F;
    }
}

void nearTree(Stage& stage) {
    tube(stage, {{-2, -3, 4.9}, {-2.2, 0, 4.9}, {-2.3, 2, 5}, {-2.4, 3.6, 5}, {-2.1, 5.5, 5}}, 0.6F, 0.3F, bark, 0.2F);
    roundDeck(stage, landing, 1.25F, 0.75F);

    const Vec3 top = stool(stage, landing + Vec3{0.85, 0, -0.1}, 0.34F, paintedWood(0x2f8c88));
    stage.nook(top);
    lantern(stage, crate(stage, landing + Vec3{0.05, 0, 0.05}, {0.45, 0.3, 0.36}, 0.3F), 0.3F, 0, 0.3F);
    pottedPlant(stage, landing + Vec3{0.95, 0, 0.55}, 0.18F);
    bookPile(stage, landing + Vec3{0.42, 0, -0.35}, 2, 0.22F);

    stage.keepClear({0, 940, 220, 1080});
    const auto sign = stage.move(stage.camera.at(112, 1010, 4.35F), {.yaw = 0.2F, .roll = 0.08F});
    planks(stage, {}, {0.56, 0.34, 0.04}, 1, 2, paintedWood(0xe0b878).glowing(0.25F).withoutItems());
    carve(stage, {0, 0.08, -0.025}, "BRYONY", 0.085F);
    carve(stage, {0, -0.085, -0.025}, "ZEPHYR", 0.085F);
}

void canopy(Stage& stage) {
    const Camera& camera = stage.camera;
    for (int i = 0; i < 64; ++i) {
        Random random(i + 7);
        // The droop is nothing at x 600 and grows with the square of the distance from it, up to
        // 190 at x 0, so the leaves hang as an arch over the view.
        const float x = random(-50, 1250), y = random(-50, 60), droop = square(x / 600 - 1) * random(0, 190);
        bush(stage, camera.at(x, y + droop, random(8.4F, 10.5F)), {0.62, 0.3, 0.5}, 320, 0.15F);
    }
    for (int i = 0; i < 70; ++i) {
        Random random(i + 200);
        const float x = random(-50, 1250), y = random(1130, 1700);
        bush(stage, camera.at(x, y, random(12, 19)), {0.95, 0.5, 0.8}, 420, 0.2F);
    }
    // Size is multiplied by distance, so each bush takes up a like share of the picture, near or
    // far.
    for (const Vec3 at : {Vec3{1200, 560, 9.5}, Vec3{1180, 760, 10}, Vec3{1210, 1090, 8}, Vec3{1190, 1400, 5.6},
                          Vec3{200, 110, 7.6}, Vec3{690, 1660, 6}, Vec3{1120, 1680, 5.2}})
        bush(stage, camera.at(at.x, at.y, at.z), Vec3{0.07, 0.04, 0.05} * at.z, 420, 0.12F);
    for (const Vec3 tip : {camera.at(1200, 570, 9.6F), camera.at(1190, 770, 10.1F), camera.at(1220, 1100, 8.1F)})
        tube(stage, {{1.4, tip.y - 1.3F, 10}, mix({1.4, tip.y - 0.7F, 10}, tip, 0.6F) - up * 0.15F, tip}, 0.2F, 0.04F,
             bark, 0.2F);
    for (int i = 0; i < 44; ++i) {
        Random random(i + 400);
        const float z = random(15, 36), x = random(-0.5F, 0.5F) * z;
        tube(stage, {{x, -8, z}, {x + random(-0.5F, 0.5F), 2, z}, {x + random(-1.5F, 1.5F), 20, z}}, 0.4F, 0.15F, bark);
        for (int j = 0; j < 4; ++j)
            bush(stage, Vec3{x, 3, z} + random.within({1.8, 9, 1}), {1.5, 0.55, 1}, 300, 0.3F);
    }
}

void overgrow(Stage& stage) {
    ivy(stage, {}, 0.24F, 0.075F);
    ivy(stage, {0, 100, 70, 940}, 0.5F, 0.06F);
    mossCushions(stage, {});
    litter(stage, {0, 900, 1200, 1648}, 380, 0.06F, {0xd8a030, 0x9cb040, 0xc87028});
    stage.scatter(420, {100, 60, 1200, 300}, [&](const Hit& hit, Random& random) {
        // Only near bark counts. Each vine starts 0.3 behind the point hit, inside the bough, so
        // its top does not show.
        if (hit.material.surface == Surface::Bark && hit.position.z < 9.5F)
            vine(stage, hit.position + Vec3{0, 0, 0.3}, random(0.2F, 1), 0.08F, leafColour(stage, hit.position));
    });
    for (int i = 0; i < 26; ++i) {
        // From -3.3 to -0.05 radians, the side of the porch towards the eye. The noise depends on
        // the place, so vines come in clumps with gaps, in four lengths from 0.3 to 0.75.
        const Vec3 edge = porch + around(-3.3F + i * 0.13F) * porchRadius - up * 0.1F;
        if (noise(edge * 2) > 0.5F)
            vine(stage, edge, 0.3F + i % 4 * 0.15F, 0.08F, leafColour(stage, edge));
    }
    // `near` is held to the end of the function, so the framing leaves below must come last.
    const auto near = stage.foreground();
    for (int i = 0; i < 6; ++i)
        for (const float x : {i * 22.0F - 10, 1210 - i * 22.0F})
            vine(stage, stage.camera.at(x, -30, 3.2F), 0.55F - i * 0.075F, 0.11F, stage.mood.leafDark * 0.4F);
    bush(stage, stage.camera.at(1230, 1680, 3), 0.22F, 70, 0.11F, stage.mood.leafDark * 0.4F);
}

void build(Stage& stage) {
    setLight(stage);
    terrain(stage, forestFloor, 9, 70);
    greatOak(stage);
    den(stage);
    decks(stage);
    nearTree(stage);
    canopy(stage);
    overgrow(stage);
}

Mood earlySun() {
    // Fields not set here keep the morning mood's values.
    Mood mood = moods::morning();
    mood.fog = {0.09, 0.24, 0.15};
    mood.sunlitFog = {2.3, 1.8, 0.45};
    mood.leafLight = rgb(0xb4c838);
    mood.leafDark = rgb(0x3c7840);
    mood.brightness = 1.08F;
    return mood;
}

} // namespace

Place describeTreeHouse() {
    using namespace themes;
    return {.build = build,
            .mood = earlySun(),
            .story = "At sunrise you climb to the den that Bryony built when she was small. The rope bridge still "
                     "holds, and it sways although the leaves are still. Her name is carved by the first step, and "
                     "under it is another: Zephyr.",
            .themes = {Forest, Toys, Music},
            .favourites = {"Bow and Arrow", "Raccoon", "Boomerang", "Yo-Yo"},
            .unwanted = {"Deer", "Bison", "Canoe", "Tent", "Bicycle", "Tractor", "Whale", "Cow", "Llama", "Camel",
                         "Baby Bottle", "Giraffe", "Horse", "Rhino", "Hippo", "Zebra", "Crocodile", "Scooter"},
            .focus = {730, 680, 0}};
}

} // namespace art::scenes
