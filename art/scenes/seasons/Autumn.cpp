/*
 * Dresses a finished scene for autumn: it recolours the foliage that is already there, then adds
 * maple sprigs, pumpkins, fallen leaves and sun rays. `seasons::autumn` hands out the adjusted
 * mood together with `dress`, which does its work when it is called with a model. One colour
 * scale, `turned`, serves both the old foliage and the new leaves.
 */
#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/seasons/Trimmings.hpp"
#include "art/scenes/sets/Moods.hpp"

namespace art::scenes {
namespace {

// Runs from deep red at 0 through orange to yellow at 1.
Vec3 turned(float t) {
    return gradient({0xa82418, 0xdc4c1c, 0xf08c20, 0xf4c030}, t);
}

void mapleLeaf(Stage& stage, Vec3 stalk, Vec3 direction, Vec3 facing, float length, Vec3 colour) {
    const Vec3 forward = unit(direction), side = unit(cross(forward, facing));
    // Five narrow leaves fan out from the stalk, 0.72 radians apart, with lengths of 0.62, 0.81,
    // 1, 0.81 and 0.62. Each is shifted slightly along `facing`, so that overlapping lobes do not
    // lie in one plane.
    for (int lobe = -2; lobe <= 2; ++lobe)
        leaf(stage, stalk + facing * (length * 0.02F * lobe),
             forward * std::cos(lobe * 0.72F) + side * std::sin(lobe * 0.72F), facing,
             length * (1 - 0.19F * std::abs(lobe)), 0.23F, colour);
}

void pumpkins(Stage& stage, Random& random) {
    stage.shows("Pumpkin");
    for (const auto& [at, size] :
         {std::pair{Vec3{-0.15, 0, 0.2}, 0.8F}, {{0.65, 0, -0.45}, 0.46F}, {{-0.6, 0, -0.65}, 0.34F}}) {
        // The large pumpkin is orange, and the two small ones draw from paler and redder rinds.
        const Material rind =
            Material{Surface::Plain, size > 0.5F ? rgb(0xe87018) : random.colour({0xf0a828, 0xe8d8a8, 0xd05418})};
        const auto local = stage.move(at, {random.angle(), 0.1F}, size);
        // Ten ribs stand 36 degrees apart. Their centres are about 0.34 from each other and each
        // reaches 0.46 sideways, so they merge into one body with grooves.
        for (int rib = 0; rib < 10; ++rib)
            blob(stage, around(rib * pi / 5) * 0.55F + up * 0.66F, {0.46, 0.68, 0.46},
                 rind.varied(0.08F).withoutItems());
        tube(stage, {up * 1.1F, up * 1.5F, {0.2, 1.68, 0}}, 0.15F, 0.08F, twine.coloured(rgb(0x586030)));
    }
}

/// Every tree turns in its own time, and a few are still green.
void turnFoliage(Dresser& dresser) {
    const Mood& mood = dresser.model.mood;
    dresser.recolourFoliage([&](Vec3 at, Material& foliage) {
        Vec3& colour = foliage.colour;
        // The noise gets coarser with distance, its scale falling from 1 at depth 3 to 0.5 at
        // depth 7, so that colour patches stay broad on far trees.
        const float drift = ramp(0.25F, 0.75F, noise(at * (4 / (at.z + 1))));
        // Accent foliage takes a new hue, but the ratio of brightnesses keeps its light and dark
        // leaves apart. Green foliage instead moves up to 80% towards yellow.
        if (isShadeOf(colour, mood.accent)) {
            colour = turned(drift * 0.85F + 0.15F) * (luma(colour) / luma(mood.accent));
            foliage.glow = 0.08F;
        } else if (isGreen(colour)) {
            colour = mix(colour, luma(colour) * Vec3{1.5, 0.95, 0.15}, drift * 0.8F);
        }
    });
}

void dress(Model& model) {
    Dresser dresser(model);
    Stage& stage = dresser.stage;
    // Comes before the trimmings, which already get their colours from `turned`.
    turnFoliage(dresser);
    bringSunRound(dresser);
    const Ornament sprig = [&](Vec3 at, float pixel, Random& random) {
        // The downward pull makes the leaves hang, and facing roughly towards the eye shows their
        // outline.
        const Vec3 direction = random.within({1, 0.8, 0.3}) - up * 0.5F, facing = towardsEye + random.within(0.5F);
        const Vec3 colour = turned(random());
        mapleLeaf(stage, at + random.within(9 * pixel), direction, facing, pixel * 31, colour);
    };
    dresser.brightened(0.16F, [&] {
        // This leaves the lambda alone: outdoors gets boughs instead of swags and a jug, but the
        // pumpkins and litter below still follow.
        if (!dresser.isRoom())
            return cornerBoughs(dresser, sprig);
        for (const Path& swag : festoons(dresser))
            thread(dresser, swag, 4, sprig);
        dresser.stand(2, 34, 4, [&](Random&) { jugOfTwigs(dresser, copper, sprig); });
    });
    dresser.brightened(0.04F, [&] { dresser.stand(3, 56, 1.3F, [&](Random& random) { pumpkins(stage, random); }); });
    strew(dresser, dresser.isRoom() ? 1500 : 7000, [&](Vec3 at, float pixel, Random& random) {
        // Fallen leaves lie almost flat, and are smaller and darker than those on the sprigs.
        const Vec3 direction = around(random.angle()), facing = up + random.within(0.45F), colour = turned(random());
        mapleLeaf(stage, at, direction, facing, pixel * random(12, 21), colour * 0.8F);
    });
    sunRays(dresser, {0.17, 0.085, 0.02});
}

} // namespace

Season seasons::autumn() {
    // The shared autumn mood is the starting point; fields not set here keep its values.
    Mood mood = moods::autumn();
    mood.sun = {4.8, 3.3, 1.7};
    mood.skyLight = {0.32, 0.42, 0.62};
    mood.roomLight = {0.25, 0.19, 0.17};
    mood.zenith = {0.14, 0.36, 0.8};
    mood.fog = {0.1, 0.12, 0.19};
    mood.leafDark = rgb(0x7c5420);
    mood.accentShare = 0.6F;
    mood.driftAmount = 0.6F;
    mood.brightness = 1.07F;
    return {"Autumn", mood, dress};
}

} // namespace art::scenes
