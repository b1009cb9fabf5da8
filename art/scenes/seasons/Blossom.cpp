/*
 * Dresses a finished scene for spring blossom: it turns accent foliage pink, hangs sprigs, sets
 * out a flowering tub or a jug, and strews petals. Rooms also get a veil of petals, which is
 * stored in the model as a function and painted later. `seasons::blossom` pairs the adjusted mood
 * with `dress`.
 */
#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/seasons/Trimmings.hpp"
#include "art/scenes/sets/Moods.hpp"

namespace art::scenes {
namespace {

// Runs from strong pink at 0 to nearly white at 1.
Vec3 pink(float t) {
    return gradient({0xf078a8, 0xffacc8, 0xffd4e0, 0xfff0f0}, t);
}

void cherryInTub(Stage& stage, Random& random) {
    lathe(stage, {}, 1, {{0, 0}, {0.36, 0}, {0.48, 0.6}, {0.53, 0.68}, {0.42, 0.66}, {0, 0.6}},
          terracotta.withoutItems());
    // Eight boughs turn 2.4 radians each, so that none stands right above another. They rise from
    // 2.1 to 3.08 while their spread shrinks from 0.85 to 0.29, which rounds off the crown.
    for (int i = 0; i < 8; ++i) {
        const Vec3 tip = around(i * 2.4F) * (0.85F - i * 0.08F) + up * (2.1F + i * 0.14F);
        tube(stage, {up * 0.5F, {0.08, 1.4, 0}, tip}, 0.08F, 0.02F, darkWood.withoutItems());
        for (int j = 0; j < 42; ++j) {
            // Blooms sit on a flattened ball around the tip, and each is turned partly towards the
            // eye so that few are seen from behind.
            const Vec3 out = random.direction();
            bloom(stage, tip + out * Vec3{0.42, 0.3, 0.42}, unit(out + towardsEye), 0.13F, pink(random(0, 0.7F)));
        }
    }
}

/// Petals that have blown in at the window.
Veil strayPetals(float depth) {
    // The depth is captured by value because the veil runs after this function has returned. Its
    // own fixed seed repeats the same petals at each painting.
    return [=](const Airbrush& brush, float exposure) {
        Random random(7);
        for (int i = 0; i < 130; ++i) {
            // Squaring crowds the petals towards low y values: a draw of 0.5 lands at a quarter of
            // the height. The depth stays between half the given one and the whole.
            const Vec3 at{random(0, sceneWidth), square(random()) * sceneHeight, depth * random(0.5F, 1)};
            const float size = random(4, 8), angle = random.angle();
            // Dividing by the exposure keeps the petals equally bright in any picture.
            brush.fleck(at, size, 1.7F, angle, {pink(random()) * (0.9F / exposure), 1});
        }
    };
}

void dress(Model& model) {
    Dresser dresser(model);
    Stage& stage = dresser.stage;
    // Each tree has a pink of its own.
    dresser.recolourFoliage([&](Vec3 at, Material& foliage) {
        Vec3& colour = foliage.colour;
        if (!isShadeOf(colour, model.mood.accent))
            return;
        // The position picks the pink, in patches that broaden with distance, while the old
        // brightness still shades the leaf. The factor of 0.75 holds back the palest tones.
        colour = pink(0.75F * ramp(0.15F, 0.85F, noise(at * (5 / (at.z + 1))))) * (0.45F + 0.6F * luma(colour));
        foliage.glow = 0.2F;
    });
    const Ornament sprig = [&](Vec3 at, float pixel, Random& random) {
        for (int i = 0; i < 3; ++i) {
            // The three blooms scatter around the given point, and their offsets and radii scale
            // with `pixel`.
            const Vec3 centre = at + random.within(17 * pixel), facing = unit(towardsEye + random.within(0.7F));
            const float radius = pixel * random(10, 16);
            bloom(stage, centre, facing, radius, pink(random()));
        }
        // About two sprigs in five also get a green leaf among the blooms.
        if (random.chance(0.4F))
            leaf(stage, at, random.direction(), towardsEye, 26 * pixel, 0.22F, model.mood.leafLight);
    };
    dresser.brightened(0.2F, [&] {
        cornerBoughs(dresser, sprig);
        if (dresser.isRoom())
            dresser.stand(3, 36, 4, [&](Random&) { jugOfTwigs(dresser, china.coloured(rgb(0x78a8c8)), sprig); });
        else
            dresser.stand(2, 56, 2.5F, [&](Random& random) { cherryInTub(stage, random); });
    });
    dresser.brightened(0.06F, [&] {
        // Petals are smaller than maple leaves, so it takes many more to cover the ground, and
        // outdoors three times as many as in a room.
        strew(dresser, dresser.isRoom() ? 5000 : 15000, [&](Vec3 at, float pixel, Random& random) {
            const Vec3 direction = around(random.angle()), facing = up + random.within(0.4F), colour = pink(random());
            leaf(stage, at, direction, facing, pixel * random(8, 14), 0.4F, colour);
        });
    });
    // Outdoors has no window for petals to blow in at, so the veil is left out.
    if (dresser.isRoom())
        model.veils.push_back(strayPetals(dresser.subjectDepth()));
    sunRays(dresser, {0.12, 0.075, 0.08});
    bringSunRound(dresser);
}

} // namespace

Season seasons::blossom() {
    Mood mood = moods::blossom();
    mood.roomLight = {0.32, 0.28, 0.36};
    mood.brightness = 1.18F;
    mood.saturation = 1.05F;
    mood.accentShare = 0.8F;
    mood.zenith = {0.24, 0.66, 1.5};
    mood.fog = {0.3, 0.3, 0.48};
    return {"Blossom", mood, dress};
}

} // namespace art::scenes
