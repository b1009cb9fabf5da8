/*
 * Builds a round observatory room at night and returns it as a Place, with build as the callback
 * and a darkened moonlight mood. The wall bays and the dome are both worked out from one centre,
 * radius and slit bearing, so the low window in the wall lies under the opening in the roof.
 * Telescope, orrery, desk and clutter then furnish the room at fixed positions. setLight has to
 * come first, because walls and clutter turn picture positions into places in the scene through
 * the camera it sets.
 */
#include "art/scenes/kit/Kit.hpp"
#include "art/scenes/kit/Kites.hpp"

namespace art::scenes {
namespace {

// With a radius of 3.2 the room reaches from z 1.5 to 7.9. The room depth of 8.1 and play depth of
// 8 in setLight lie just beyond that and need adjusting if either value changes.
constexpr Vec3 middle{0, 0, 4.7};
constexpr float radius = 3.2F, wallHeight = 2.55F;
/// The dome's slit opens towards this bearing, and is twice this wide.
constexpr float slitBearing = 1.12F, slitHalfWidth = 1.12F;
/// The dome is left out nearer than this, where it would hide the room.
constexpr float cutaway = 3.6F;
constexpr Material gold = Material{Surface::Metal, rgb(0xb08030)}.varied(0.06F).withoutItems();
constexpr Material midnight = paintedWood(0x2c4484);
constexpr Material mahogany = paintedWood(0x5c3c30);
constexpr Stock almanacs{.books = 1.6F, .bottles = 0.3F, .crockery = 0.1F, .gaps = 0.65F};

/// A frame whose -z faces the middle of the room, at a bearing on the wall.
Stage::Scope atWall(Stage& stage, float bearing, float inset = 0) {
    return stage.move(middle + around(bearing) * (radius - inset), {bearing - pi / 2});
}

void setLight(Stage& stage) {
    stage.camera = {.height = 2.35F, .horizon = 770, .focal = 1150};
    stage.air = {.sunDirection{0.42, 0.62, 0.75},
                 .roomDepth = 8.1F,
                 .ambient = 1.1F,
                 .bounceReach = 0.8F,
                 .fogRate = 0.004F,
                 .moon{640, 190, 44},
                 .playDepth = 8};
    stage.fillLight({-0.9, 3.3, 3.4}, rgb(0xffd098) * 1.2F, 0.4F);
    stage.fillLight({0.6, 1.9, 2.4}, rgb(0xb0c0ff) * 0.4F);
    // The last light takes its colour from the mood's sky light, so it changes with the mood,
    // while the two above are fixed.
    stage.fillLight({1.3, 3.6, 6.4}, stage.mood.skyLight * 5);
}

// Walks round the centre in half steps, alternating between the full size and 0.38 of it. Five
// points give ten corners 36 degrees apart, the first one straight up. The star stands upright in
// its frame, so callers turn the frame to lay it flat.
void star(Stage& stage, Vec3 centre, float size, int points, const Material& material) {
    Outline outline;
    for (int i = 0; i < points * 2; ++i) {
        const Vec3 tip = around(pi / 2 + i * pi / points) * (size * (i % 2 ? 0.38F : 1));
        outline.emplace_back(tip.x, tip.z);
    }
    slab(stage, centre, outline, 0.008F, material);
}

void dome(Stage& stage) {
    // Turns the frame so that its z axis points along the slit. The slit is then simply the strip
    // where x is between -slitHalfWidth and slitHalfWidth, and the two sides mirror each other.
    const auto local = stage.move(middle + up * wallHeight, {slitBearing - pi / 2});
    // Hoops stand side by side along x, and each rises from the far side over the top.
    const auto shell = [](float x, float angle, float inset = 0) {
        // A hoop at x is a circle of radius sqrt(r * r - x * x). At the outermost edge x equals
        // the radius, so rounding could make the difference slightly negative, and the clamp keeps
        // the root from giving NaN.
        const float reach = std::sqrt(std::max(0.0F, square(radius - inset) - x * x));
        return Vec3{x, reach * std::sin(angle), reach * std::cos(angle)};
    };
    for (const float side : {-1, 1}) {
        for (int band = 0; band < 6; ++band) {
            // Steps evenly in angle rather than in x, so that the six bands are equally wide along
            // the curved shell. The slit edge is at asin(1.12 / 3.2), about 0.36, which makes each
            // band about 0.2 radians. Even steps in x would stretch the outer bands.
            const auto across = [&](float u) {
                return side * radius * std::sin(blend(std::asin(slitHalfWidth / radius), pi / 2, (band + u) / 6));
            };
            Path rib;
            for (int panel = 0; panel <= 16; ++panel) {
                const float angle = panel * pi / 16;
                // Depth falls steadily as the hoop comes over the top, so once one panel starts
                // too near, the rest of that hoop would too and the loop can stop.
                if (stage.toWorld(shell(across(0), angle)).z < cutaway)
                    break;
                sheet(stage, 2, 2, Material{Surface::Plaster, rgb(0x283c70)}.withoutItems(),
                      [&](float u, float v) { return shell(across(u), angle + v * pi / 16); });
                rib.push_back(shell(across(0), angle, 0.04F));
                if (panel % 2 == 0)
                    tube(stage, {shell(across(0), angle), shell(across(0.5F), angle), shell(across(1), angle)}, 0.022F,
                         0.022F, gold);
            }
            // A hoop that was cut off at once leaves fewer than two points, which is too few for a
            // rib.
            if (rib.size() < 2)
                continue;
            // Band 0 borders the slit, so its rib is a thick wooden frame with gold studs. Scaling
            // a stud by 0.972 pulls it in towards the dome's centre, and the shift in x moves it
            // towards the opening.
            tube(stage, rib, band ? 0.035F : 0.1F, band ? 0.035F : 0.1F, band ? gold : mahogany);
            for (float t = 0; t < 1 && band == 0; t += 0.014F)
                blob(stage, along(rib, t) * 0.972F - Vec3{side * 0.04F, 0, 0}, 0.024F, gold, 0, 3);
        }
        // The seed is 0 for the left side and 1 for the right, so the two sides differ but each
        // repeats on every build.
        Random random(side > 0);
        for (int i = 0; i < 170; ++i) {
            const float x = side * random(slitHalfWidth + 0.15F, radius - 0.1F);
            // Angles up to 1.5 stop short of the top at pi / 2, which keeps the stars on the far
            // half of the dome. The inset of 0.025 sets them just inside the plaster.
            const Vec3 at = shell(x, random(0.05F, 1.5F), 0.025F);
            const auto onShell = stage.move(at, {std::atan2(at.z, at.x) - pi / 2, 0, -std::asin(at.y / radius)});
            // The fourth power makes large stars rare: a draw of 0.5 gives a size of about 0.036,
            // and a draw of 1 gives 0.12.
            star(stage, {}, 0.03F + 0.09F * square(square(random())), 5, gold.glowing(1.1F));
        }
    }
}

void walls(Stage& stage) {
    for (int bay = -2; bay < 11; ++bay) {
        // Bays 2 and 3 fall 0.18 either side of the slit bearing, which is why those two are left
        // open. The bays run from about -0.5 to 3.82 radians, leaving the side nearest the viewer
        // without a wall. At this radius 0.36 spans about 1.15, so pieces 1.2 wide overlap a
        // little.
        const float bearing = slitBearing + (bay - 2.5F) * 0.36F;
        const auto local = atWall(stage, bearing);
        const bool open = bay == 2 || bay == 3;
        masonry(stage, {-0.6, 0}, {0.6, open ? 0.75F : wallHeight}, 0.19F, granite.coloured(rgb(0x788098)));
        box(stage, {0, open ? 1.3F : wallHeight, -0.12}, {1.2, open ? 0.07 : 0.14, 0.5}, mahogany);
        for (int i = 0; i < 7; ++i)
            if (const float x = i * 0.165F - 0.5F; open)
                lathe(stage, {x, 0.75, -0.1}, 0.52F, {{0.1, 0}, {0.05, 0.1}, {0.12, 0.35}, {0.04, 0.75}, {0.1, 1}},
                      sandstone);
            else
                box(stage, {x, wallHeight - 0.11F, -0.3}, {0.07, 0.09, 0.1}, gold);
        if (open) {
            stage.nook({0, 1.34, -0.25});
            continue;
        }
        bookcase(stage, {0, 0, -0.3}, {1, 2.2, 0.34}, 5, almanacs, mahogany);
        stage.nook({0.1, wallHeight + 0.07F, -0.33});
        // Bay 1 is added to the even bays and has its lantern on the other side. Bay 2 is even too
        // but has already been skipped as open.
        if (bay % 2 == 0 || bay == 1)
            wallLantern(stage, {bay == 1 ? -0.5 : 0.54, 2.15, -0.45}, 0.26F, 0.45F);
    }
    // Nearer hills are set lower, at -8.2, -5.2 and 0.2, so that the farther ranges show above
    // them. They also turn paler with distance, reaching the light colour fully at 110.
    for (const float depth : {40, 65, 110}) {
        const auto below = stage.move(up * (depth * 0.12F - 13));
        hills(stage, depth, 8, 1, Material{Surface::Cloth, mix(rgb(0x405888), rgb(0xb8c8f0), depth / 110)});
    }
    if (stage.mood.night > 0)
        sparkles(stage, stage.camera.at(830, 885, 22), {1, 0.25, 0}, 16, {3, 1.8, 0.5});
}

void floorAndDais(Stage& stage) {
    planks(stage, {0, -0.03, 5}, {6.6, 0.06, 6}, 0, 34, oak);
    const auto local = stage.move({0, 0, 5.3});
    // The steps end at heights of 0.15 and 0.3 with radii of 1.5 and 1.14. The telescope's foot,
    // the candles, a pile of books and a note are set at those heights by number.
    for (int step = 0; step < 2; ++step) {
        const float reach = 1.5F - step * 0.36F;
        cylinder(stage, up * (step * 0.15F), reach, 0.15F, step ? midnight : sandstone.coloured(rgb(0x9498a8)), 48);
        hoop(stage, up * (step * 0.15F + 0.145F), reach - 0.01F, 0.016F, gold);
    }
    hoop(stage, up * 0.3F, 0.85F, 0.01F, gold);
    for (int i = 0; i < 16; ++i) {
        const auto flat = stage.move(around(i * pi / 8) * 0.99F + up * 0.305F, {.pitch = pi / 2});
        star(stage, {}, 0.08F, 4, gold);
    }
}

void cogwheel(Stage& stage, Vec3 centre, float size) {
    hoop(stage, centre, size, size * 0.09F, gold, towardsEye);
    blob(stage, centre, size * 0.22F, gold);
    // Twenty-four teeth stand 15 degrees apart, and every fourth turn also gets a spoke, which
    // makes six. Sizes are multiples of the wheel's own, so a tooth reaches from 1.0 to 1.2 of it.
    for (int i = 0; i < 24; ++i) {
        const auto spoke = stage.move(centre, {.roll = i * pi / 12});
        box(stage, {size * 1.1F, 0, 0}, Vec3{0.2, 0.12, 0.12} * size, gold, 0);
        if (i % 4 == 0)
            box(stage, {size / 2, 0, 0}, Vec3{1, 0.09, 0.06} * size, gold, 0);
    }
}

void telescope(Stage& stage) {
    constexpr Vec3 foot{-0.05, 0.3, 5.3}, pivot{-0.05, 2.45, 5.3};
    lathe(stage, foot, 1,
          {{0.56, 0},
           {0.56, 0.12},
           {0.56, 0.12},
           {0.4, 0.2},
           {0.27, 0.5},
           {0.2, 1.2},
           {0.22, 1.5},
           {0.34, 1.62},
           {0, 1.66}},
          Material{Surface::Glaze, rgb(0x24485c)}.withoutItems(), 32);
    // These rings repeat heights and radii from the column's profile, so a change of shape there
    // has to be made here too.
    for (const Point ring : Outline{{0.55, 0.13}, {0.28, 0.5}, {0.21, 1.2}, {0.34, 1.62}})
        hoop(stage, foot + up * ring.y, ring.x, 0.03F, gold);
    for (const float z : {-0.27F, 0.27F})
        slab(stage, pivot + Vec3{0, 0, z}, {{-0.26, -0.55}, {0.26, -0.55}, {0.1, 0.1}, {-0.1, 0.1}}, 0.06F, iron);
    cogwheel(stage, pivot + towardsEye * 0.36F, 0.34F);
    cogwheel(stage, pivot + Vec3{0.25, -0.52, -0.38}, 0.17F);
    stage.nook(foot + Vec3{0.02, 1.15, -0.25}, Rest::Hanging);
    tube(stage, {pivot, pivot + Vec3{0.8, -0.72, 0}}, 0.028F, 0.028F, gold);
    blob(stage, pivot + Vec3{0.68, -0.61, 0}, 0.15F, gold, 0, 12);

    // From here on, up means along the barrel. The stand, cogs and counterweight are built before
    // this line because they must not tilt with it.
    const auto aimed = stage.move(pivot, {0.12F, -0.58F});
    // The barrel's lengths from the eyepiece up: where each starts, its radius, and its length.
    constexpr Vec3 lengths[] = {{-1.62, 0.035, 0.2}, {-1.45, 0.07, 0.3}, {-1.2, 0.13, 0.35}, {-0.9, 0.2, 0.55},
                                {-0.4, 0.235, 0.9},  {0.5, 0.25, 0.8},   {1.3, 0.27, 0.65},  {1.9, 0.32, 0.5}};
    for (int i = 0; const Vec3 part : lengths) {
        const bool enamelled = i == 4 || i == 6;
        cylinder(stage, up * part.x, part.y, part.z,
                 enamelled ? Material{Surface::Glaze, rgb(0x8c2428)}.withoutItems() : gold, 32);
        for (const float end : {0.02F, part.z - 0.04F})
            hoop(stage, up * (part.x + end), part.y, 0.012F + part.y * 0.06F, gold);
        for (int rivet = 0; rivet < 16 && i > 2; ++rivet)
            blob(stage, up * (part.x + 0.1F) + around(rivet * pi / 8) * part.y, 0.016F, gold, 0, 3);
        ++i;
    }
    cylinder(stage, {-0.4, -0.6, -0.1}, 0.05F, 1.1F, gold);
    cylinder(stage, {-0.4, 0.4, -0.1}, 0.07F, 0.22F, gold);
    for (const float y : {-0.3F, 0.25F})
        tube(stage, {{0, y, 0}, {-0.4, y, -0.1}}, 0.02F, 0.02F, gold);
    stage.shows("Telescope");
    stage.shows("Cog");
}

Vec3 cloudBelts(Vec3 at, Vec3 colour) {
    // The noise is sampled six times as densely in y as in x and z, which stretches its patches
    // into level belts.
    return mix(colour, rgb(0xf0e0c0), 0.7F * ramp(0.45F, 0.65F, noise(at * Vec3{7, 42, 7})));
}

void planet(Stage& stage, Vec3 centre, float size, unsigned colour, bool ringed = false) {
    blob(stage, centre, size, Material{Surface::Glaze, rgb(colour)}.patterned(cloudBelts).glowing(0.12F).withoutItems(),
         0, 12);
    for (float out = 1.4F; out < 1.9F && ringed; out += 0.1F)
        hoop(stage, centre, size * out, size * 0.05F, gold, {0.35, 1, -0.3});
}

void orrery(Stage& stage) {
    const auto local = stage.move({1.35, 0, 3.85});
    lathe(stage, {}, 1, {{0.36, 0}, {0.3, 0.06}, {0.07, 0.16}, {0.12, 0.38}, {0.06, 0.6}, {0.2, 0.7}}, mahogany);
    cylinder(stage, up * 0.7F, 0.55F, 0.05F, mahogany, 40);
    cylinder(stage, up * 0.75F, 0.24F, 0.05F, midnight.withoutItems(), 32);
    hoop(stage, up * 0.75F, 0.54F, 0.012F, gold);
    cylinder(stage, up * 0.8F, 0.02F, 0.4F, gold);
    blob(stage, up * 1.27F, 0.11F, glow(0xffb040, 3.2F), 0, 12);
    // Stands at the centre of the glowing ball and has the same radius, so the light appears to
    // come from it.
    stage.lamp(up * 1.27F, candlelight * 0.6F, 0.11F, 1.5F);
    for (int i = 0; const unsigned colour : {0xc05030, 0x3080c0, 0xd09850, 0x50b0a0}) {
        // Each arm is longer and lower than the one before. For i = 2 it is 0.35 long at height
        // 0.90, and an upright then lifts the ringed planet to 1.18, level with the others.
        const Vec3 arm = around(i * 1.9F + 4) * (0.2F + i * 0.075F) + up * (0.98F - i * 0.04F);
        tube(stage, {up * arm.y, arm}, 0.008F, 0.008F, gold);
        tube(stage, {arm, {arm.x, 1.15, arm.z}}, 0.006F, 0.006F, gold);
        planet(stage, {arm.x, 1.18, arm.z}, 0.035F + i * 0.008F, colour, i == 2);
        ++i;
    }
    for (const float tilt : {-0.5F, 0.5F})
        hoop(stage, up * 1.24F, 0.46F, 0.01F, gold, {tilt, 0.5, -1 + tilt});
    stage.nook({-0.3, 0.75, -0.3});
    stage.nook({0.15, 0.75, -0.42});
}

void desk(Stage& stage) {
    const auto local = stage.move({-1.05, 0, 3.3}, {0.3F});
    table(stage, {}, {1.5, 0.8, 0.85}, mahogany);
    // Moves the origin to the desk top on top of the frame above, so a height of 0 below means
    // resting on the wood. The streamer goes negative where it hangs over the front edge.
    const auto top = stage.move(up * 0.8F);
    kite(stage, {0.2, 0.2, 0.16}, 0.62F, {0.1F, 0.6F, 0.95F}, rgb(0xb83020), rgb(0xc89838), 0);
    bookPile(stage, {0.12, 0, 0.3}, 4, 0.24F);
    streamer(stage, {{0.42, 0.02, -0.1}, {0.56, 0.02, -0.4}, {0.58, -0.2, -0.47}, {0.5, -0.5, -0.46}}, 0.035F,
             rgb(0xe04830));
    note(stage, {-0.2, 0.008, -0.12}, 0.2F, 0.26F, {.yaw = -0.3F, .pitch = pi / 2});
    candlestick(stage, {-0.22, 0, 0.3}, 0.36F, 0.45F);
    stage.nook(bookPile(stage, {-0.5, 0, 0.2}, 4, 0.28F));
    bottle(stage, {0.6, 0, 0.3}, 0.14F);
    crock(stage, {0.46, 0, 0.34}, 0.13F);
    bowl(stage, {0.62, 0, 0.05}, 0.06F);
    openBook(stage, {0.28, 0.02, -0.26}, 0.32F, {.yaw = -0.2F});
    // The middle roll is 0.03 higher than its neighbours, so it lies in the hollow between them.
    for (int i = 0; i < 3; ++i)
        tube(stage,
             {{-0.66, 0.02F + i % 2 * 0.03F, i * 0.025F - 0.06F}, {-0.32, 0.02F + i % 2 * 0.03F, i * 0.03F - 0.02F}},
             0.02F, 0.02F, paper);
    stage.nook({-0.32, 0, -0.28});
    stage.nook({0.6, 0, -0.14});
}

void clutter(Stage& stage) {
    roundRug(stage, {0.25, 0, 3.1}, 0.72F, rgb(0x7c2830));
    stage.nook(crate(stage, {-0.95, 0, 3.3}, {0.4, 0.24, 0.34}, 0.4F, oak));
    lantern(stage, {-0.55, 0, 3.2}, 0.24F, 0, 0.12F);
    stage.keepClear({250, 1170, 390, 1300});
    ladder(stage, {-1.85, 0, 5.9}, {-2.05, 2.5, 6.6}, 0.4F, paleWood);
    trunk(stage, {2.05, 0, 5.6}, {0.8, 0.5, 0.45}, mahogany);
    // The depth picks the number of books: 3.3 gives three, 4.7 and 4.6 give four, and 5.1 gives
    // five.
    for (const Vec3 at : {Vec3{0.62, 0.015, 3.3}, Vec3{-2, 0, 4.7}, Vec3{0.75, 0.3, 5.1}, Vec3{2.1, 0, 4.6}})
        stage.nook(bookPile(stage, at, 3 + int(at.z) % 3, 0.32F));
    for (const Vec3 at : {Vec3{0.45, 0.15, 4.05}, Vec3{0.55, 0.15, 4.1}, Vec3{-0.55, 0.3, 4.7}})
        candle(stage, at, 0.1F + at.x * at.x * 0.2F, 0.12F);
    for (const Vec3 at : {Vec3{0.1, 0.025, 3.5}, Vec3{0.25, 0.03, 3.35}, Vec3{-0.1, 0.16, 4.12}})
        note(stage, at, 0.2F, 0.26F, {.yaw = at.x * 7, .pitch = pi / 2});
    basket(stage, {1.25, 0, 3.15}, 0.17F);
    for (int i = 0; i < 6; ++i)
        tube(stage, {{1.25, 0.03, 3.15}, Vec3{1.25, 0.36F + i * 0.025F, 3.15} + around(i * 1.1F) * 0.15F}, 0.028F,
             0.028F, paper);

    const Camera& camera = stage.camera;
    // Finds the scene point that appears at a picture position at depth 4.4 and runs a thread
    // straight up from it. The thread ends at 6, above the dome's crown at 2.55 + 3.2 = 5.75, so
    // its end is out of sight. The point is returned for the thing that hangs there.
    const auto hung = [&](float x, float y) {
        const Vec3 at = camera.at(x, y, 4.4F);
        tube(stage, {at, {at.x, 6, at.z}}, 0.005F, 0.005F, gold);
        return at;
    };
    planet(stage, hung(150, 300), 0.2F, 0xd08848, true);
    planet(stage, hung(370, 180), 0.13F, 0x3888c0);
    planet(stage, hung(300, 470), 0.09F, 0xc04830);
    lantern(stage, camera.at(70, 620, 4.4F), 0.34F, 2.9F, 0.7F);
    for (const Point at : Outline{{470, 370}, {235, 90}})
        stage.nook(hung(at.x, at.y), Rest::Hanging);

    const Vec3 comet = camera.at(700, 85, 50);
    // The tail shrinks from 0.16 to about 0.06, and its last value falls by the square, to 0.25
    // halfway along. Dividing by 50.0F avoids integer division, which would leave that value at 1
    // throughout.
    for (int i = 0; i < 50 && stage.mood.night > 0; ++i)
        stage.sprite({Sprite::Kind::Spark,
                      comet + Vec3{0.14, 0.07, 0} * i,
                      {1.6, 2, 2.6},
                      0.16F - i * 0.002F,
                      square(1 - i / 50.0F)});
}

void build(Stage& stage) {
    setLight(stage);
    dome(stage);
    walls(stage);
    floorAndDais(stage);
    telescope(stage);
    orrery(stage);
    desk(stage);
    clutter(stage);
}

} // namespace

Place describeObservatory() {
    using namespace themes;
    Mood mood = moods::moonlight();
    mood.clouds = 0.12F;
    mood.sunlitFog = {0.08, 0.14, 0.34};
    mood.zenith = {0.004, 0.01, 0.07};
    mood.horizon = {0.035, 0.1, 0.26};
    mood.driftAmount = 0.3F;
    mood.brightness = 0.9F;
    return {.build = build,
            .mood = mood,
            .story =
                "\"There you are!\" says Aunt Bryony, and hugs you under the stars. Together you smooth out the last "
                "page, and she begins to laugh. It holds no spell at all, only how to make a kite.",
            .themes = {Study, Travel, Magic, Home},
            .favourites = {"Rocket", "Scissors", "Thread", "Owl", "Compass", "Coffee Cup", "Set Square"},
            .unwanted = {"Tent", "Bicycle", "Crystal Ball", "Scroll", "Hook", "Sandwich", "Boomerang"},
            .focus = {640, 700, 0}};
}

} // namespace art::scenes
