/*
 * Models a sea cove with an arch of rock, a wrecked ship and a beached boat, and returns it as a
 * Place. One shoreline function drives the sand's height, its wet edge, the water's colour and
 * foam, and the plants on the beach, so a change to it moves them together. Many shapes are placed
 * by picture pixel and depth through the camera, which therefore has to be set first. The
 * scattering steps land on surfaces already built and tell them apart by surface kind, so they
 * come after the modelling.
 */
#include "art/scenes/kit/Clinker.hpp"
#include "art/scenes/kit/Crags.hpp"
#include "art/scenes/kit/Kit.hpp"

namespace art::scenes {
namespace {

constexpr Material cliff = Material{Surface::Stone, rgb(0xc8a484), 0.2F}.varied(0.25F);
constexpr Material wetRock = Material{Surface::Stone, rgb(0x7c7068), 0.12F}.varied(0.25F);
constexpr Material driftwood = paintedWood(0x94785c).varied(0.35F);

/// How far a point lies inland of the water's edge.
float inland(float x, float z) {
    // Positive means land and negative means water, measured along x and not at right angles to
    // the shore. At z 5 the edge is near x 1.55, so x 0 is 1.55 inland. Past z 14 the edge stops
    // drifting left and only the sine still moves it.
    return 1.25F - (std::min(z, 14.0F) - 5) * 0.62F + 0.3F * std::sin(z * 1.5F + 0.4F) - x;
}

float ground(float x, float z) {
    const float rise = inland(x, z);
    // Sand climbs 0.09 for each unit inland and levels off at 0.3, about 3.3 in. The bumps fade to
    // nothing at the water's edge, which keeps the shoreline clean, and the last ramp sinks the
    // ground by 1 between z 13 and 15 so that it goes under the sea.
    return std::clamp(rise * 0.09F, -1.0F, 0.3F) +
           0.09F * (fractal({x * 1.3F, 0, z * 1.3F}) - 0.5F) * ramp(0, 1, rise) - ramp(13, 15, z);
}

Vec3 seenOnSand(const Stage& stage, float x, float y) {
    // The height depends on the place and the place on the height, so the pixel is first cast on
    // level 0 and then again on the height found there. One correction is enough only because the
    // sand is gentle. Heights below the sea count as 0 for the cast, but the returned point still
    // lies on the ground.
    const Vec3 rough = stage.camera.onLevel(x, y),
               at = stage.camera.onLevel(x, y, std::max(0.0F, ground(rough.x, rough.z)));
    return onGround(ground, at.x, at.z);
}

Vec3 rippledSand(Vec3 at, Vec3 colour) {
    // Noise bends the stripes and also decides where they show, so ripples come in patches.
    const float ripple = std::sin((at.z + at.x * 0.5F) * 34 + noise(at * 2) * 16) * ramp(0.3F, 0.7F, noise(at));
    // Within 0.2 of the water the sand is at its darkest, about half its colour, and by 0.5 it is
    // dry. The ripple adds or takes up to 13 percent.
    return mix(colour * Vec3{0.5, 0.5, 0.42}, colour, ramp(0.2F, 0.5F, inland(at.x, at.z))) * (1 + 0.13F * ripple);
}

Vec3 shallows(Vec3 at, Vec3 colour) {
    const float out = -inland(at.x, at.z);
    // Foam is full within about 0.16 of the edge and gone by 0.3, with noise making it ragged. It
    // fades between z 12 and 13, before the sand starts to sink.
    const float lace = ramp(13, 12, at.z) * ramp(0.3F, 0.16F, out + 0.3F * (fractal({at.x * 5, 0, at.z * 5}) - 0.5F));
    // Dark patches need both high noise and a distance from shore: none appear closer than 0.8.
    const float reef = ramp(0.55F, 0.65F, fractal({at.x * 1.3F, 0, at.z * 1.3F})) * ramp(0.8F, 1.5F, out);
    // Pale green at the edge gives way to the water's own colour 1.3 out, and depth from 11 to 20
    // turns that to deep blue.
    const Vec3 depths = mix(mix(rgb(0x90e0b8), colour, ramp(0, 1.3F, out)), rgb(0x045888), ramp(11, 20, at.z));
    return mix(depths * (1 - 0.55F * reef), 0.95F, lace);
}

void setLight(Stage& stage) {
    stage.camera = {.height = 3.4F, .horizon = 600};
    stage.air = {.sunDirection{0.66, 0.46, -0.5},
                 .dapple =
                     [](Vec3 at) {
                         // The result is 0 close to the eye and rises to 1 over half a unit of
                         // depth, along a line that noise makes uneven. The second factor falls to
                         // 0.3 on the far left, beyond x -9, and lets go again between z 18 and
                         // 22.
                         const float edge = noise(at * 2.5F) * 0.9F;
                         return ramp(4.7F, 5.2F, at.z + at.x * 0.25F + edge) *
                                (1 - 0.7F * ramp(-6.5F, -9, at.x + edge) * ramp(22, 18, at.z));
                     },
                 .ambient = 1.25F,
                 .fogStart = 11,
                 .fogRate = 0.008F,
                 .moon{800, 430, 42},
                 .playDepth = 12.5F};
}

void sea(Stage& stage) {
    // The lagoon throws its own colour up under the arch.
    stage.fillLight({0.8, 3.6, 11.2}, stage.mood.skyLight * Vec3{6, 7, 5}, 0.8F);
    terrain(stage, ground, 3.6F, 16, Material{Surface::Plaster, rgb(0xf4dcbc)}.varied(0).patterned(rippledSand));
    sheet(stage, 160, 260, water.coloured(rgb(0x10a8a8)).patterned(shallows), [](float u, float v) {
        // Squaring v inside the power crowds the rows near the eye: z is 3.6 at v 0, about 12.8 at
        // v 0.5 and 576 at v 1. The width grows with z, from 2.8 either side to 289.
        const float z = 3.6F * std::pow(160.0F, v * v), x = (u * 2 - 1) * (z * 0.5F + 1);
        const float out = -inland(x, z) + 0.4F * (noise({x * 2, 0, z * 2}) - 0.5F);
        // Three bands of surf lie at the edge, around 0.95 out and, weaker, around 1.6 out.
        const float surf = 1.2F * ramp(0.55F, 0.2F, out) + ramp(0.16F, 0, std::abs(out - 0.95F)) +
                           0.7F * ramp(0.2F, 0, std::abs(out - 1.6F));
        // The water itself stays flat at y 0; the surf travels only in the second vector, and none
        // is left past z 13.
        return SheetPoint{{x, 0, z}, {x, surf * ramp(13, 12, z), z}};
    });
    for (const Vec3 pixel : {Vec3{385, 560, 50}, Vec3{460, 660, 42}, Vec3{990, 600, 38}}) {
        const Vec3 top = stage.camera.at(pixel.x, pixel.y, pixel.z);
        // Each stack winds down from its top, turning 2.4 radians and spreading 0.13 more per
        // step. Dividing by 9.5 keeps the ninth rock above the sea, at about 0.16 of the height.
        for (int i = 0; i < 9; ++i)
            crag(stage, top + around(i * 2.4F) * (i * 0.13F) - up * (top.y * i / 9.5F), {0.55, top.y * 1.1F, 0.55},
                 cliff);
        bush(stage, top, {0.7, 0.35, 0.6}, 300, 0.25F);
    }
}

void cliffs(Stage& stage) {
    // This is a picture height, so smaller is higher: 110 at x 300, the top of the curve, and
    // about 228 at x 1200. The bushes and the rock edge share it.
    const auto crest = [](float x) { return 110 + 210 * square(x / 1200 - 0.25F); };
    // The function gives a depth for each pixel, and 0 leaves the rock out. Pixels inside the oval
    // or above the crest give 0, which opens the arch. Lower pixels come slightly nearer, by y /
    // 1500.
    rockFace(stage, {100, 80, 1300, 1060}, {125, 48}, cliff, [&](float x, float y) {
        const float fromOpening = fromOval(x, y, {660, 740}, {450, 460});
        return fromOpening > 1 && y > crest(x) ? 13 - y / 1500 + 0.6F * noise({x / 150, y / 150, 0}) : 0;
    });
    // The nearer cliff on the left widens towards its foot, since its edge moves 0.21 to the right
    // per pixel down, and its top leans back. The small oval is the cave mouth.
    rockFace(stage, {-60, -40, 340, 1120}, {120, 56}, cliff, [](float x, float y) {
        const bool inCave = fromOval(x, y, {135, 1010}, {115, 215}) < 1;
        return !inCave && x < 40 + y * 0.21F + 50 * noise({0, y / 130, 0}) ? 8.9F + x / 260 + (1000 - y) / 1300 : 0;
    });
    const Vec3 cave = stage.camera.at(115, 980, 10.9F);
    // Twelve dark rocks, three across and four up, fill the view through the cave mouth. They
    // stand at about 11.3, while the cliff there is near 9.4.
    for (int i = 0; i < 12; ++i)
        crag(stage, cave + Vec3{i % 3 * 0.45F - 0.5F, i / 3 * 0.55F - 0.3F, 0.4}, {0.45, 0.8, 0.4},
             wetRock.coloured(rgb(0x383048)).withoutItems());
    stage.keepClear({60, 830, 240, 1060});
    stage.lamp(cave + towardsEye * 0.3F, rgb(0x6860ff) * 2.4F, 0.3F, 2);
    lantern(stage, stage.camera.at(150, 915, 9.1F), 0.3F, 0.35F, 0.5F);
    for (int i = 0; i < 16; ++i) {
        const float x = 120 + i * 72.0F;
        bush(stage, stage.camera.at(x, crest(x) - 22, 13.3F), {0.6, 0.22F + i % 3 * 0.11F, 0.5}, 420, 0.15F);
    }
    tree(stage, stage.camera.at(960, 165, 13.8F), 1.7F, 0.5F);
    for (const Vec3 at : {Vec3{10, 20, 8.6}, Vec3{130, -10, 8.8}, Vec3{40, 130, 8.9}, Vec3{250, -20, 9.2}})
        bush(stage, stage.camera.at(at.x, at.y, at.z), {0.65, 0.36, 0.5}, 800, 0.13F);
}

// Uses the wreck's frame, so it has to be called while wreck holds that frame open.
void rigging(Stage& stage, const ClinkerHull& hull) {
    constexpr Vec3 top{0.2, 4.9, -0.7}, port{-0.85, 3.75, 0.1}, starboard{1.5, 4.1, -0.7};
    const Vec3 bowsprit = hull.at(1, 1) + Vec3{0.9, 0.5, 0};
    tube(stage, {{0.2, 0, 0.2}, top}, 0.12F, 0.06F, driftwood);
    // Multiplying by {1, 1, 0} moves the spar's foot from the side of the hull to its centre line.
    tube(stage, {hull.at(0.9F, 0.95F) * Vec3{1, 1, 0}, bowsprit}, 0.08F, 0.04F, driftwood);
    tube(stage, {port, starboard}, 0.05F, 0.04F, driftwood);
    barrel(stage, top - Vec3{0, 0.72, -0.12}, 0.4F);
    sheet(
        stage, 60, 16, cloth(0xc85848).patterned(patterns::stripes).withoutItems().glowing(0.1F),
        [&](float u, float v) {
            // The drop is multiplied by v, so the upper edge stays along the yard while noise
            // gives the lower one an uneven, torn hem.
            const float drop =
                v * (0.55F + 1.1F * std::sin(u * 2.6F) * noise({u * 3, 2, 0}) + 0.7F * square(noise({u * 17, 0, 0})));
            const Vec3 belly{-0.12F * drop, -drop, 0.1F + 0.42F * std::sin(drop * 1.3F) + 0.1F * v * std::sin(u * 24)};
            return SheetPoint{mix(port, starboard, 0.04F + u * 0.92F) + belly, {u * 1.28F, 0, 0}};
        });
    sheet(stage, 12, 2, cloth(0xd03828).withoutItems(), [&](float u, float v) {
        // The factor 1 - u narrows the pennant from 0.26 at the mast to a point.
        return top + Vec3{-u * 0.9F, (v - 0.5F) * 0.26F * (1 - u) - 0.1F + 0.06F * std::sin(u * 9), -0.4F * u};
    });
    const Vec3 hounds = top - up * 0.8F;
    // Pulling the middle point down by 0.3 makes these ropes sag.
    for (const Vec3 end : {bowsprit, hull.at(0, -1) + up * 0.7F})
        tube(stage, {hounds, mix(hounds, end, 0.5F) - up * 0.3F, end}, 0.013F, 0.013F, twine);
    for (const float side : {-1, 1}) {
        for (int i = 0; i < 4; ++i)
            tube(stage, {hounds, hull.at(0.36F + i * 0.05F, side)}, 0.012F, 0.012F, twine);
        // Ten rungs per side join the first shroud, at 0.36, to the fourth, at 0.36 + 3 * 0.05 =
        // 0.51. The shrouds are straight, so the same t on both lines lands on the ropes.
        for (float t = 0.35F; t < 1; t += 0.07F)
            tube(stage, {mix(hounds, hull.at(0.36F, side), t), mix(hounds, hull.at(0.51F, side), t)}, 0.009F, 0.009F,
                 twine);
    }
    stage.nook(mix(port, starboard, 0.85F) + up * 0.05F, Rest::Standing, "Parrot");
    stage.nook(bowsprit - Vec3{0.25, 0.16, -0.05}, Rest::Hanging, "Bell");
}

void wreck(Stage& stage) {
    constexpr ClinkerHull hull{4.7F, 1, 1.45F};
    // The hull is turned by a little more than half a circle, so inside this frame towardsEye
    // points away from the viewer. That is why the portholes and vines subtract it, and why the
    // cabin windows are turned by pi.
    const auto local = stage.move({0.8, -0.04, 9.6}, {pi + 0.42F, 0.13F, 0.12F});
    // The test leaves planks out inside an oval from run 0.43 to 0.69. Girth is signed by side and
    // the oval lies at positive values, so just one side is holed. The portholes at 0.14, 0.27 and
    // 0.8 stay clear of it.
    planking(stage, hull, 10, paintedWood(0x9c7450).varied(0.4F), paintedWood(0xa83c2c).varied(0.3F),
             [](float run, float girth) {
                 return fromOval(run, girth, {0.56, 0.72}, {0.13, 0.24}) < 1;
             });
    tube(stage, hull.wale(0.96F), 0.04F, 0.04F, paintedWood(0xd8a848));
    // A dark mass inside the hull keeps the hole from showing the far planking.
    blob(stage, {0.2, 0.7, 0}, {1.3, 0.55, 0.5}, Material{Surface::Plain, rgb(0x181418)}.withoutItems());
    hoop(stage, hull.at(1, 1.08F) + Vec3{0.08, 0.03, 0}, 0.1F, 0.08F, oak, towardsEye);
    // The deck skips the boards at 0.64 and 0.68, which leaves a gap around 0.66. Each is 1.94
    // times the half width, slightly short of both sides.
    for (float run = 0.28F; run < 0.95F; run += 0.04F)
        if (const Vec3 edge = hull.at(run, 0.9F); std::abs(run - 0.66F) > 0.05F)
            box(stage, {edge.x, edge.y, 0}, {0.17, 0.04, edge.z * 1.94F}, paleWood.varied(0.35F));
    for (const float run : {0.14F, 0.27F, 0.8F}) {
        hoop(stage, hull.at(run, 0.75F) - towardsEye * 0.04F, 0.1F, 0.026F, brass, towardsEye);
        blob(stage, hull.at(run, 0.75F), {0.1, 0.1, 0.05}, {Surface::Glass, rgb(0x103040)});
    }
    planks(stage, {-1.68, 1.72, 0}, {1.25, 0.9, 1.5}, 1, 6, paintedWood(0x387880));
    planks(stage, {-1.65, 2.2, 0}, {1.5, 0.06, 1.7}, 2, 9, paleWood);
    railing(stage, {{-0.95, 2.2, -0.8}, {-1.65, 2.2, -0.8}, {-2.35, 2.2, -0.8}, {-2.35, 2.2, 0}, {-2.35, 2.2, 0.8}},
            0.36F);
    lantern(stage, {-2.35, 2.6, 0.8}, 0.4F, 0, 0.2F);
    for (const float x : {-2.0F, -1.4F}) {
        const auto side = stage.move({x, 1.92, 0.77}, {pi});
        roundWindow(stage, {}, 0.15F, 0);
    }
    {
        const auto front = stage.move({-1, 1.85, 0.1}, {pi / 2});
        cartwheel(stage, {0, 0, -0.15}, 0.3F, paleWood);
    }
    stage.nook(barrel(stage, {0.1, 1.22, -0.5}, 0.5F));
    ropeCoil(stage, {1.45, 1.38, 0}, 0.22F);
    for (float run = 0.05F; run < 1; run += 0.06F)
        if (noise({run * 9, 0, 0}) > 0.5F)
            vine(stage, hull.at(run, 0.86F) - towardsEye * 0.08F, 0.5F, 0.07F, stage.mood.leafDark);
    stage.nook({-1.6, 2.24, 0.3});
    rigging(stage, hull);
}

void rowingBoat(Stage& stage) {
    constexpr ClinkerHull hull{2, 0.42F, 0.4F};
    // The keel is set from a picture position on the sand, so the boat follows the ground if the
    // shore changes.
    const auto local = stage.move(seenOnSand(stage, 640, 1400), {pi - 0.5F, 0.03F, 0.2F});
    planking(stage, hull, 6, paintedWood(0xe8dcc4).varied(0.1F), paintedWood(0x2870b0).varied(0.1F));
    for (const float run : {0.1F, 0.42F, 0.72F}) {
        const Vec3 edge = hull.at(run, 0.85F);
        box(stage, {edge.x, edge.y, 0}, {0.22, 0.03, edge.z * 2}, paleWood);
    }
    stage.nook({-0.15, 0.33, 0}, Rest::Standing, "Sun Hat");
    tube(stage, {{0.55, 0.4, -0.2}, {-0.75, 0.47, 0.55}}, 0.018F, 0.02F, paleWood);
    blob(stage, {-0.85, 0.475, 0.6}, {0.22, 0.015, 0.08}, paintedWood(0xc84030));
}

void starfish(Stage& stage, Vec3 at, float radius, Vec3 colour) {
    // Five arms lie 72 degrees apart, and adding at.x * 9 turns each starfish differently without
    // a random draw.
    for (int i = 0; i < 5; ++i)
        tube(stage, {at + up * 0.012F, at + around(i * pi * 0.4F + at.x * 9) * radius + up * 0.01F}, radius * 0.27F,
             radius * 0.07F, Material{Surface::Plain, colour}.withoutItems());
}

/// Posts with a net hung between them to dry.
void dryingNet(Stage& stage, Vec3 left, Vec3 right) {
    for (const Vec3 foot : {left, right})
        tube(stage, {foot - up * 0.1F, foot + up * 1.05F}, 0.045F, 0.035F, driftwood, 0.15F);
    // Here u runs from post to post and v down the net. The upper edge sags from 0.98 to 0.82 in
    // the middle, and the lower corners are drawn a quarter of the way to the centre, so u 0 ends
    // up at 0.125.
    const auto knot = [&](float u, float v) {
        return mix(left, right, blend(u, 0.5F, v * 0.25F)) + up * (0.98F - 0.16F * std::sin(pi * u) - v * 0.7F);
    };
    // Twelve cords each way. The limit of 1.01 keeps the last one, since repeated adding of 1/11
    // may come out slightly above 1.
    for (float t = 0; t < 1.01F; t += 1 / 11.0F) {
        tube(stage, {knot(t, 0), knot(t, 0.5F), knot(t, 1)}, 0.005F, 0.005F, twine);
        tube(stage, {knot(0, t), knot(0.33F, t), knot(0.66F, t), knot(1, t)}, 0.005F, 0.005F, twine);
    }
    for (const float u : {0.1F, 0.3F, 0.7F, 0.9F})
        blob(stage, knot(u, 0), 0.04F, terracotta.coloured(rgb(0xe86830)).withoutItems());
    stage.nook(knot(0.5F, 0) + towardsEye * 0.05F, Rest::Hanging);
}

void beach(Stage& stage) {
    const auto on = [&](float x, float y) { return seenOnSand(stage, x, y); };
    // The trail's last point, at pixel 150, 1080, falls inside the cave mouth cut by cliffs, so
    // the two have to be moved together.
    const Path trail{on(430, 1430), on(370, 1330), on(400, 1240), on(290, 1160), on(150, 1080)};
    for (int i = 0; i < 24; ++i) {
        // Dividing by 23 puts the last of the 24 prints at the very end. Odd prints step 0.13
        // aside, and the sidestep is why the height is looked up again below.
        const Vec3 at = along(trail, i / 23.0F) + Vec3{i % 2 * 0.13F, 0, 0};
        blob(stage, onGround(ground, at.x, at.z), {0.036, 0.008, 0.075}, {Surface::Plain, rgb(0x9c7c54)});
    }
    dryingNet(stage, on(-10, 1360), on(195, 1310));
    stage.nook(barrel(stage, on(380, 1110) - up * 0.08F, 0.55F, driftwood));
    stage.nook(crate(stage, on(90, 1480), {0.5, 0.36, 0.42}, 0.5F, driftwood));
    crate(stage, on(215, 1500), {0.3, 0.22, 0.3}, -0.3F);
    ropeCoil(stage, on(330, 1530), 0.17F);
    tube(stage,
         {on(420, 1640) + up * 0.05F, on(580, 1600) + up * 0.08F, on(700, 1620) + up * 0.05F,
          on(800, 1570) + up * 0.15F},
         0.1F, 0.035F, Material{Surface::Bark, rgb(0xb8a48c)}, 0.25F);
    // The pixel of each rock's foot, and its radius.
    for (const Vec3 rock : {Vec3{1180, 1290, 0.5}, Vec3{1090, 1340, 0.3}, Vec3{1190, 1500, 0.42},
                            Vec3{1060, 1620, 0.36}, Vec3{1200, 1700, 0.45}, Vec3{930, 1680, 0.22}, Vec3{20, 1640, 0.42},
                            Vec3{190, 1700, 0.3}, Vec3{-10, 1180, 0.4}}) {
        const Vec3 foot = on(rock.x, rock.y);
        crag(stage, foot + up * (rock.z * 0.6F + 0.1F), Vec3{1, 1, 0.9} * rock.z, wetRock);
        // Small boulders ring each rock's foot; rock.x, a pixel, only serves to turn each ring
        // differently.
        for (int i = 0; i < 5; ++i)
            boulder(stage, foot + around(i * 1.3F + rock.x) * rock.z + up * 0.04F, rock.z * 0.36F, wetRock);
    }
    for (const Vec3 pixel :
         {Vec3{250, 470, 9.3}, Vec3{110, 690, 8.7}, Vec3{130, 330, 9}, Vec3{1130, 610, 12}, Vec3{1090, 400, 12.3}}) {
        const Vec3 ledge = stage.camera.at(pixel.x, pixel.y, pixel.z);
        crag(stage, ledge - towardsEye * 0.35F, {0.55, 0.4, 0.7}, cliff);
        // The rock is set 0.35 back and the item 0.1 forward, so the item stands in front of the
        // stone.
        stage.nook(ledge + towardsEye * 0.1F);
    }
    // Uses the plain water level instead of the sand, since this item floats.
    stage.nook(stage.camera.onLevel(960, 1400), Rest::Floating, "Turtle");
}

void strandLife(Stage& stage) {
    // Barnacles and weed mark the tide line on the wreck.
    stage.scatter(1500, {420, 950, 1100, 1130}, [&](const Hit& hit, Random& random) {
        const Vec3 at = hit.position;
        // Only wood low on the hull is kept, and noise in the height limit makes the tide line
        // uneven.
        if (hit.material.surface != Surface::Wood || at.y > 0.75F * noise(at * 2))
            return;
        if (random.chance(0.5F))
            blob(stage, at, random(0.012F, 0.03F), china.withoutItems(), 0.3F, 3);
        else
            vine(stage, at + towardsEye * 0.04F, 0.14F, 0.06F, rgb(0x3c7c48));
    });
    stage.scatter(900, {0, 1050, 1200, 1648}, [&](const Hit& hit, Random& random) {
        const Vec3 at = hit.position;
        const float rise = inland(at.x, at.z);
        // Plaster is the surface that sea gives the sand, so this test keeps growth off the rocks,
        // wood and water. Changing that material would empty the beach.
        if (hit.material.surface != Surface::Plaster)
            return;
        if (random.chance(0.04F))
            starfish(stage, at, random(0.06F, 0.1F), random.colour({0xf06030, 0xe04858, 0xf09838}));
        else if (std::abs(rise - 0.6F) < 0.09F)
            bush(stage, at, {0.1, 0.015, 0.06}, 22, 0.05F, random.colour({0x4c6428, 0x6c4c24}));
        else if (rise > 2.5F && noise(at * 2) > 0.5F)
            tuft(stage, at, random(0.15F, 0.36F), grassColour(stage, at), 18);
        else if (const Vec3 colour = random.colour({0xf8ece0, 0x8c8890, 0xe0b0a0}); noise(at * 2.5F) > 0.45F)
            blob(stage, at, Vec3{1.2, 0.6, 1} * random(0.012F, 0.04F), {Surface::Plain, colour}, 0.3F, 4);
    });
}

void cliffLife(Stage& stage) {
    stage.scatter(2600, {}, [&](const Hit& hit, Random& random) {
        const Vec3 at = hit.position;
        // The depth limit leaves out the far stacks, which stand at 38 to 50, and the height limit
        // leaves out rock near the water.
        if (hit.material.surface != Surface::Stone || at.z > 15 || at.y < 0.3F || noise(at * 0.9F) < 0.5F)
            return;
        if (hit.normal.y > 0.7F) {
            // A normal.y above 0.7 means a slope under about 45 degrees. Size grows with depth,
            // 0.2 at z 9 and 0.29 at 13, so tufts look alike in the picture.
            tuft(stage, at, at.z * 0.022F, grassColour(stage, at), 14);
            if (at.z > 7 && random.chance(0.4F * stage.mood.flowers))
                flowers(stage, at, 0.2F, rgb(0xf880b0), Flower::Globe);
        } else if (at.y > 3.6F && random.chance(0.45F)) {
            bush(stage, at, {0.25, 0.1, 0.2}, 60, 0.1F);
            vine(stage, at + towardsEye * 0.25F, random(0.3F, 1.3F), 0.1F, leafColour(stage, at));
        }
    });
    for (const Vec3 pixel :
         {Vec3{230, 130, 8.9}, Vec3{30, 480, 8.7}, Vec3{230, 790, 9.2}, Vec3{400, 170, 12.4}, Vec3{560, 110, 12.5},
          Vec3{1160, 260, 12.2}, Vec3{1170, 720, 12}, Vec3{20, 800, 8.5}, Vec3{330, 300, 12.2}}) {
        const Vec3 at = stage.camera.at(pixel.x, pixel.y, pixel.z);
        bush(stage, at, {0.42, 0.24, 0.3}, 420, 0.1F);
        for (int i = 0; i < 5; ++i) {
            // Five sprays span 0.6 across the bush and hang 0.28 in front of it, with lengths of
            // 0.35, 0.57 and 0.79 in turn.
            const Vec3 spray = at + Vec3{i * 0.15F - 0.3F, i % 2 * 0.14F - 0.05F, -0.28};
            vine(stage, spray, 0.35F + i % 3 * 0.22F, 0.085F, leafColour(stage, spray));
            if (stage.mood.flowers > 0)
                bush(stage, spray, {0.12, 0.09, 0.08}, 60, 0.065F, rgb(i % 2 ? 0xff58a8 : 0xffa0c8));
        }
    }
    for (const Vec3 gull : {Vec3{900, 430, 16}, Vec3{830, 470, 22}, Vec3{420, 500, 18}, Vec3{700, 45, 18}})
        for (const float wing : {-1, 1}) {
            const Vec3 body = stage.camera.at(gull.x, gull.y, gull.z);
            // The wing tips end at different heights, level with the body on one side and 0.1
            // above it on the other, so the birds seem to bank.
            tube(stage, {body, body + Vec3{wing * 0.13F, 0.1, 0}, body + Vec3{wing * 0.32F, 0.05F + wing * 0.05F, 0}},
                 0.04F, 0.006F, china.glowing(0.7F));
        }
}

void build(Stage& stage) {
    setLight(stage);
    sea(stage);
    cliffs(stage);
    wreck(stage);
    rowingBoat(stage);
    beach(stage);
    strandLife(stage);
    cliffLife(stage);
    stage.shows("Sailboat");
    stage.shows("Canoe");

    // The tufts below are placed while this object is alive, and their feet at pixel 1720 lie
    // under the 1648 where the beach's scatter area ends.
    const auto near = stage.foreground();
    for (const float x : {-20, 50, 1160, 1220})
        tuft(stage, stage.camera.at(x, 1720, 3), 0.45F, stage.mood.grassDark * 0.5F, 30);
}

} // namespace

Place describeCove() {
    using namespace themes;
    // Starts from the summer preset, and fields not set here, flowers among them, keep its values.
    // The sky light set below also tints the fill light in sea.
    Mood mood = moods::summer();
    mood.sun = {5, 4.1, 2.8};
    mood.zenith = {0.04, 0.55, 2};
    mood.horizon = {1.2, 2.2, 2.7};
    mood.skyLight = {0.36, 0.56, 1};
    mood.groundLight = {0.3, 0.44, 0.5};
    mood.clouds = 0.4F;
    mood.brightness = 1.2F;
    return {.build = build,
            .mood = mood,
            .story =
                "Morning finds you in a hidden cove, where an old ship sleeps under an arch of stone. Aunt Bryony's "
                "little blue boat is drawn up on the sand, its oar still wet. Her footprints lead straight into "
                "the cliff.",
            .themes = {Sea, Treasure, Travel},
            .favourites = {"Seashell", "Parrot", "Bell", "Sun Hat", "Turtle", "Crab", "Treasure Chest", "Anchor"},
            .unwanted = {"Camel", "Elephant", "Giraffe", "Tent", "Peacock", "Whale", "Penguin", "Dartboard", "Shark",
                         "Dragon", "Kite", "Ice Cream"},
            .focus = {700, 800, 0}};
}

} // namespace art::scenes
