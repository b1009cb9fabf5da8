#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/seasons/Trimmings.hpp"
#include "art/scenes/sets/Moods.hpp"

namespace art::scenes {
namespace {

Vec3 pink(float t) {
    return gradient({0xf078a8, 0xffacc8, 0xffd4e0, 0xfff0f0}, t);
}

void dress(Model& model) {
    Dresser dresser(model);
    Stage& stage = dresser.stage;
    // Each tree has a pink of its own.
    dresser.recolourFoliage([&](Vec3 at, Vec3& colour) {
        if (isShadeOf(colour, model.mood.accent))
            colour = pink(ramp(0.15F, 0.85F, noise(at * (5 / (at.z + 1))))) * (0.5F + 0.5F * luma(colour));
    });
    const Ornament sprig = [&](Vec3 at, float pixel, Random& random) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 centre = at + random.within(17 * pixel), facing = unit(towardsEye + random.within(0.7F));
            const float radius = pixel * random(10, 16);
            bloom(stage, centre, facing, radius, pink(random()));
        }
        if (random.chance(0.4F))
            leaf(stage, at, random.direction(), towardsEye, 26 * pixel, 0.22F, model.mood.leafLight);
    };
    dresser.brightened(0.2F, [&] {
        cornerBoughs(dresser, sprig);
        if (dresser.isRoom())
            dresser.stand(3, 36, 4, [&](Random&) { jugOfTwigs(dresser, china.coloured(rgb(0x78a8c8)), sprig); });
    });
    dresser.brightened(0.06F, [&] {
        strew(dresser, dresser.isRoom() ? 5000 : 15000, [&](Vec3 at, float pixel, Random& random) {
            const Vec3 direction = around(random.angle()), facing = up + random.within(0.4F), colour = pink(random());
            leaf(stage, at, direction, facing, pixel * random(8, 14), 0.4F, colour);
        });
    });
    model.veils.push_back(
        rays({model.air.sunDirection.x > 0 ? 1400 : -200, -200, 0}, {0.16, 0.1, 0.11}, dresser.subjectDepth()));
}

} // namespace

Season seasons::blossom() {
    Mood mood = moods::blossom();
    mood.roomLight = {0.32, 0.28, 0.36};
    mood.brightness = 1.12F;
    return {"Blossom", mood, dress};
}

} // namespace art::scenes
