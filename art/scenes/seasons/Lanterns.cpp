/*
 * Dresses a scene for a night of paper lanterns, with strings across the view, lights on water,
 * lanterns on posts and fireworks in open sky. The season pairs a mood with the dress function,
 * which surveys the place through a Dresser and then adds geometry, lamps and one veil. Both the
 * strings and the posts build their lanterns with paperLantern. Lamps are limited and handed out
 * in the order of the calls, so the strings come before the floating lanterns and the posts.
 */
#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/seasons/Trimmings.hpp"
#include "art/scenes/sets/Moods.hpp"

namespace art::scenes {
namespace {

Vec3 paperColour(Random& random) {
    // Two of the five entries are the same red, which weights the choice towards it.
    return random.colour({0xff4020, 0xff4020, 0xff8428, 0xffb440, 0xff5870});
}

/// Ribbed paper, brightest round the flame.
Vec3 ribbed(Vec3 at, Vec3 colour) {
    // The ribs swing the brightness between 0.6 and 1. The extra light fades out at 0.7 from the
    // middle and holds little blue, so the centre turns yellower.
    return (colour + Vec3{0.3, 0.3, 0.08} * ramp(0.7F, 0, std::abs(at.y))) * (0.8F + 0.2F * std::sin(at.y * 22));
}

/// Hangs from its hook.
void paperLantern(Dresser& dresser, Vec3 hook, float radius, Random& random, bool lights) {
    Stage& stage = dresser.stage;
    const Vec3 colour = paperColour(random);
    const float tall = random.chance(0.3F) ? 1.25F : 0.85F, wide = tall > 1 ? 0.75F : 1;
    // The centre lies tall + 0.3 radii below the hook, which is just where the cord built further
    // down ends. Change the two together.
    const auto local = stage.move(hook - up * (radius * (tall + 0.3F)), {.roll = random(-0.08F, 0.08F)}, radius);
    sheet(stage, 14, 10, glow(0, 2.3F).coloured(colour).patterned(ribbed), [&](float u, float v) {
        // The narrowed range keeps the ends from closing to a point: they stay open by about 0.15
        // of a radius, which the wooden caps of 0.36 cover.
        const Vec3 ball =
            around(2 * pi * u) * std::pow(std::sin(pi * blend(0.03F, 0.97F, v)), 0.8F) + up * std::cos(pi * v);
        return SheetPoint{ball * Vec3{wide, tall, wide}, ball};
    });
    // Each cap is 0.18 high and straddles an end of the paper, from 0.08 inside it to 0.1 or 0.08
    // beyond.
    for (const float end : {-tall - 0.1F, tall - 0.08F})
        cylinder(stage, up * end, 0.36F, 0.18F, darkWood.withoutItems(), 10);
    tube(stage, {up * (tall + 0.3F), up * tall}, 0.04F, 0.04F, darkWood.withoutItems());
    tube(stage, {up * -tall, up * (-tall - 0.9F)}, 0.03F, 0.12F, glow(0xe03018, 0.5F));
    stage.sprite({Sprite::Kind::Spark, towardsEye * 1.1F, mix(colour, candlelight, 0.6F), 0.8F, 0.7F});
    // The stage is still moved to this lantern, so the empty position means its centre.
    if (lights)
        dresser.lamp({}, mix(colour, candlelight, 0.6F) * 1.5F, 0.35F);
}

void lanternString(Dresser& dresser, const Path& line, float pixels) {
    cord(dresser, line);
    int count = 0;
    thread(dresser, line, pixels * 3.5F, [&](Vec3 at, float pixel, Random& random) {
        // Turns pixels into metres at this point of the line, so that the lanterns keep their size
        // in the picture at any depth.
        const float radius = pixels * pixel * random(0.8F, 1.1F);
        // Every second lantern casts light, which saves lamps; the others still glow.
        paperLantern(dresser, at, radius, random, count++ % 2 == 1);
    });
}

void floatingLanterns(Dresser& dresser) {
    Path floating;
    dresser.scatter(260, {}, [&](const Hit& hit, Random& random) {
        const Vec3 at = hit.position;
        // Seventeen pixels at the subject's depth, in metres. The size is the same for all, so
        // nearer lanterns look larger.
        const float size = 17 * dresser.subjectDepth() / dresser.model.camera.focal;
        // Stops at 17 lanterns and keeps them seven sizes apart. A place without level water gets
        // none.
        if (hit.material.surface != Surface::Water || hit.normal.y < 0.99F || floating.size() > 16 ||
            std::ranges::any_of(floating, [&](Vec3 other) { return length(other - at) < size * 7; }))
            return;
        floating.push_back(at);
        const Vec3 colour = paperColour(random);
        // A turn of 2.4 radians, close to the golden angle, keeps petals from lining up, while
        // their tilt falls from 0.95 to 0.08.
        for (int i = 0; i < 16; ++i) {
            const auto petal = dresser.stage.move(at, {i * 2.4F, 0.95F - i * 0.058F}, size);
            blob(dresser.stage, {0.9, 0, 0}, {0.8, 0.1, 0.36}, glow(0, 3).coloured(colour + 0.12F), 0, 4);
        }
        flame(dresser.stage, at + up * size, size * 1.1F);
        // Seventeen lanterns take at most five lamps.
        if (floating.size() % 3 == 0)
            dresser.lamp(at + up * (size * 2.5F), candlelight * 0.5F, 0.3F);
    });
}

void firework(const Airbrush& brush, Vec3 centre, float radius, Vec3 colour, Random& random) {
    for (int i = 0; i < 70; ++i) {
        // Flattening directions from all round gives streaks of unequal length, so the burst looks
        // like a ball and not a wheel.
        const Vec3 out = random.direction() * Vec3{1, 1, 0} * radius;
        // The sparks droop with the square of t, by 25 pixels at the tip for a radius of 140, and
        // go from pale to coloured on the way out.
        for (float t = 0.3F; t < 1; t += 0.025F)
            brush.spark(centre + out * t + up * (radius * 0.18F * t * t),
                        (0.7F + t * t * 1.4F) * std::sqrt(radius / 140),
                        mix(luma(colour), colour, t) * (t * radius / 140));
    }
}

/// Fireworks where there is sky enough, and lanterns that have been let go.
Veil festiveSky(Vec3 sky, float depth) {
    constexpr float farAway = 500;
    // Captures by value, because the veil outlives the Dresser that measured the sky.
    return [=](const Airbrush& brush, float exposure) {
        // Seeded by the place in the sky, so each run of the veil draws the same picture.
        Random random(seedAt(sky));
        // Sky with a radius of 30 or less gets no fireworks. Above that, 40 gives a burst of 60
        // and 150 one of 140.
        if (const float radius = std::clamp(sky.z * 1.1F, 60.0F, 140.0F); sky.z > 30) {
            const Vec3 centre{sky.x, sky.y, farAway};
            firework(brush, centre, radius, Vec3{2.6, 1.5, 0.35} / exposure, random);
            firework(brush, centre + Vec3{-1.3, 0.7, 0} * radius, radius * 0.6F, Vec3{2.4, 0.4, 1.2} / exposure,
                     random);
            firework(brush, centre + Vec3{1.3, 0.5, 0} * radius, radius * 0.55F, Vec3{0.4, 1.8, 2.2} / exposure,
                     random);
        }
        for (int i = 0; i < 90; ++i) {
            // The root favours far lanterns. At 1.5 times the depth one spans about 15 by 20 in
            // the units of the spray, at 6.5 times about 3 by 5.
            const float distance = 1.5F + 5 * std::sqrt(random());
            const Vec3 at{random(0, sceneWidth), random(0, 800), depth * distance};
            brush.spark(at, 26 / distance, Vec3{1, 0.4, 0.1} / exposure);
            brush.spray(at, Vec3{22, 30, 0} / distance, [&](Vec3 point) {
                // Fourth powers make a box with rounded corners that narrows towards one end,
                // which is also the brighter one.
                const float outline = square(square(point.x / (0.8F + 0.2F * point.y))) + square(square(point.y));
                return Pixel{mix({3, 1.7, 0.4}, {1.2, 0.3, 0.06}, point.y / 2 + 0.5F) / exposure, 1} *
                       ramp(1, 0.6F, outline);
            });
        }
    };
}

void dress(Model& model) {
    Dresser dresser(model);
    model.air.moon.y = -sceneHeight; // the fireworks have the sky to themselves
    // An enclosed place passes a zero radius, which leaves the fireworks out but keeps the
    // drifting lanterns.
    const Vec3 sky = model.air.enclosure < 0.5F ? dresser.widestSky() : Vec3{};
    // Taking the larger depth puts the drifting lanterns behind a room's own depth, as if seen
    // through its windows.
    model.veils.push_back(festiveSky(sky, std::max(dresser.subjectDepth(), model.air.roomDepth)));
    // Drawn from the subject's depth, so a place keeps its slant. The second string outdoors takes
    // the opposite slant: with 70 the first runs from 90 to -50 and the second from 230 to 370.
    const float tilt = dresser.stage.random(dresser.subjectDepth()).chance(0.5F) ? 70 : -70;
    lanternString(dresser, dresser.swag({-40, 20 + tilt, 0}, {1240, 20 - tilt, 0}, 75), 36);
    if (!dresser.isRoom())
        lanternString(dresser, dresser.swag({-40, 300 - tilt, 0}, {1240, 300 + tilt, 0}, 110), 21);
    floatingLanterns(dresser);
    dresser.stand(dresser.isRoom() ? 3 : 5, 27, 5, [&](Random& random) {
        tube(dresser.stage, {{0.9, 0, 0}, {1.2, 2.6, 0}, {0.9, 4.4, 0}, {-0.2, 4.6, 0}}, 0.1F, 0.06F,
             paleWood.withoutItems());
        cylinder(dresser.stage, {0.9, 0, 0}, 0.5F, 0.2F, darkWood.withoutItems());
        // Hook and post share the height of 4.6, inside the tallness of 5 that was checked for
        // free space.
        paperLantern(dresser, {-0.2, 4.6, 0}, 0.95F, random, true);
    });
}

} // namespace

Season seasons::lanterns() {
    // Starts from the set's own mood, so a field not assigned here keeps its value from there.
    Mood mood = moods::lanterns();
    mood.sun = {0.36, 0.34, 0.6};
    mood.skyLight = {0.11, 0.14, 0.36};
    mood.groundLight = {0.1, 0.06, 0.07};
    mood.roomLight = {0.13, 0.11, 0.22};
    mood.lamps = 1.3F;
    mood.zenith = {0.012, 0.015, 0.1};
    mood.horizon = {0.26, 0.09, 0.22};
    mood.clouds = 0.05F;
    mood.night = 0.5F;
    mood.driftAmount = 0;
    mood.brightness = 0.89F;
    return {"Lanterns", mood, dress};
}

} // namespace art::scenes
