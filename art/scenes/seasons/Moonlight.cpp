/*
 * Turns a scene into a moonlit night: the moon goes to the widest sky, and rooms get hanging stars
 * where other places get glowing toadstools and lanterns. Two veils follow, one that drains colour
 * and one that draws moonbeams. The moon must be placed before the beams are made, since they
 * start from its position.
 */
#include "art/scenes/seasons/Season.hpp"
#include "art/scenes/seasons/Trimmings.hpp"
#include "art/scenes/sets/Moods.hpp"

namespace art::scenes {
namespace {

constexpr Vec3 moonBlue{0.5, 0.95, 1.9};

/// The eye sees little colour by moonlight: only what a flame lights stays warm.
void nightSight(const Airbrush& brush, float exposure) {
    brush.wash([&](Vec3, Vec3& light) {
        // Warmth is red minus blue after exposure. From 0.3 up a pixel keeps its colour; without
        // any warmth it moves 42 percent towards blue of the same luma.
        const float lamplit = ramp(0, 0.3F, (light.x - light.z) * exposure);
        light = mix(light, moonBlue * luma(light), 0.42F * (1 - lamplit));
    });
}

void hangingStars(Dresser& dresser) {
    Stage& stage = dresser.stage;
    Outline star;
    // Ten points, 36 degrees apart, alternate between radius 1 and 0.45, which gives five tips
    // with the first one upright.
    for (int i = 0; i < 10; ++i)
        star.emplace_back(std::sin(i * pi / 5) * (i % 2 ? 0.45F : 1), std::cos(i * pi / 5) * (i % 2 ? 0.45F : 1));
    for (const Path& swag : festoons(dresser)) {
        cord(dresser, swag);
        thread(dresser, swag, 30,
               [&](Vec3 at, float pixel, Random&) { fairyLight(dresser, at, pixel * 0.7F, rgb(0xb8d8ff)); });
        thread(dresser, swag, 95, [&](Vec3 at, float pixel, Random& random) {
            const Vec3 end = at - up * (pixel * random(35, 140));
            cord(dresser, {at, end});
            // The star is built at the cord's lower end, with its size in pixels turned into
            // metres.
            const auto local = stage.move(end, {random(-0.5F, 0.5F), random(-0.3F, 0.3F)}, pixel * 21);
            slab(stage, {}, star, 0.2F, glow(0xffe8a8, 1.3F));
        });
    }
}

void glowingToadstools(Dresser& dresser, Random& random) {
    const Vec3 colour = random.colour({0x58d8ff, 0x70ffe0, 0xa898ff});
    // From first to last the toadstools move outwards and shrink from 1.4 to 0.55, so the tallest
    // stands in the middle.
    for (int i = 0; i < 6; ++i)
        toadstool(dresser.stage, around(i * 2.4F) * (0.3F * i), 1.4F - i * 0.17F, colour, 0.45F);
    // Placed relative to the cluster, since stand has moved the stage there.
    dresser.lamp({0, 2.6, -1}, colour * 0.25F, 0.3F);
}

void dress(Model& model) {
    Dresser dresser(model);
    // A radius of 0 means that no open sky was found, and the moon stays where it was. Otherwise
    // 150 gives a moon of 84 and 30 one of 36.
    if (const Vec3 sky = dresser.widestSky(); sky.z > 0)
        model.air.moon = {sky.x, sky.y, std::clamp(sky.z * 0.8F, 36.0F, 84.0F)};
    model.air.enclosure *= 0.75F;
    if (dresser.isRoom())
        hangingStars(dresser);
    else
        dresser.stand(
            5, 28, 1.4F, [&](Random& random) { glowingToadstools(dresser, random); },
            [](const Hit& hit) { return hit.material.moss > 0.3F; });
    // A count of 0 refuses every spot, so rooms get no lanterns.
    dresser.stand(dresser.isRoom() ? 0 : 3, 24, 2.6F, [&](Random&) {
        lantern(dresser.stage, {}, 2.6F, 0, 0);
        dresser.lamp({0, 1.6, -1.2}, candlelight * 1.6F);
    });
    model.veils.push_back(nightSight);
    model.veils.push_back(rays(model.air.moon, moonBlue * 0.035F, dresser.subjectDepth()));
}

} // namespace

Season seasons::moonlight() {
    // Fields not assigned below keep what the set's own mood gives them.
    Mood mood = moods::moonlight();
    mood.sun = {0.6, 0.88, 1.45};
    mood.roomLight = {0.075, 0.115, 0.25};
    mood.lamps = 0.8F;
    mood.clouds = 0.12F;
    mood.grassDark = rgb(0x346858);
    mood.grassLight = rgb(0x7ca880);
    mood.driftAmount = 0.55F;
    mood.brightness = 0.9F;
    return {"Moonlight", mood, dress};
}

} // namespace art::scenes
