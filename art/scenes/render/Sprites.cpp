/*
 * Paints small glowing or drifting things straight into the linear light, with the depth grid
 * passed to the airbrush. `paintSprites` handles those placed in the model, from far to near, and
 * `paintWeather` scatters the mood's drift and the dust of a room. Positions and shapes come from
 * seeds, so the same model gives the same picture.
 */
#include "art/scenes/render/Sprites.hpp"

#include "art/scenes/core/Noise.hpp"
#include "art/scenes/core/Random.hpp"
#include "art/scenes/render/Airbrush.hpp"

namespace art::scenes {
namespace {

/// A licking teardrop: white-hot low in the middle, the sprite's colour at its edges.
Pixel flameAt(Vec3 at, const Sprite& flame, Vec3 seed, float exposure) {
    const float rise = at.y * 0.5F + 0.5F, wildness = ramp(0.05F, 0.3F, flame.size) + 0.2F;
    // The sway grows with the height, so the foot stays put while the tip wanders. The seed makes
    // flames in different places differ.
    const float sway = (fractal(Vec3{at.x * 1.6F * wildness, rise * 3.5F, 0} + seed) - 0.5F) * rise * 2.4F * wildness;
    // Narrow at both ends and widest a third of the way up, at about 0.73. The small addition
    // keeps the division below from being by zero at the ends.
    const float width = 1.9F * std::sqrt(saturate(rise)) * (1 - rise) + 1e-3F;
    const float heat = saturate(1 - std::abs(at.x + sway) / width) * (1.1F - rise * 0.6F);
    const Vec3 colour =
        mix(flame.colour * Vec3{0.8, 0.4, 0.3}, flame.colour * Vec3{1.6, 3, 3} + 0.25F, ramp(0.3F, 1, heat));
    // Dividing by the exposure cancels the grade's later multiplication: an exposure of 2 halves
    // the light painted here.
    return Pixel{colour * (flame.strength / exposure), 1} * ramp(0, 0.35F, heat);
}

void paintDrift(const Airbrush& brush, const Mood& mood, Vec3 at, Random& random) {
    // Nearer things are larger, 1 at depth 7, but the factor stops at 2 from depth 3.5 inwards so
    // that none fills the picture. The three draws are made for every kind of drift.
    const float size = random(0.6F, 1.3F) * std::min(2.0F, 7 / at.z), angle = random.angle(), shade = random(0.4F, 1);
    const Vec3 light = mood.skyLight + mood.sun * 0.25F;
    switch (mood.drift) {
    case Drift::Pollen:
        return brush.spark(at, size * 2.2F, mood.sun * (0.6F * shade));
    case Drift::Fireflies:
        return brush.spark(at, size * 3.6F, Vec3{3.2, 3.4, 0.7} * shade);
    case Drift::Snow:
        // Most flakes are specks; the few large ones are near, and blurred by their fall.
        return brush.fleck(at, size * (1.5F + 2.6F * square(square(square(shade)))), 1.25F, 0.3F,
                           Pixel{light * 0.6F + luma(light), 1} * random(0.45F, 0.9F));
    case Drift::Rain:
        // Squaring the shade makes most streaks faint: the strength runs from 0.07 to 0.42.
        return brush.fleck(at, size * 34, 26 + size * 5, 0.16F, Pixel{light * 1.7F, 1} * (0.42F * square(shade)));
    case Drift::Leaves:
        return brush.fleck(at, size * 9, 2.2F, angle, {mood.accent * light * (shade * 1.6F), 1});
    case Drift::Petals:
        return brush.fleck(at, size * 5.5F, 1.7F, angle, {mood.accent * (light + luma(light)) * (0.4F + shade / 2), 1});
    }
}

} // namespace

void paintSprites(Image& light, const Grid<float>& depth, const Model& model, float exposure) {
    const Airbrush brush{light, depth};
    std::vector<Sprite> sprites = model.sprites;
    // Furthest first, so that nearer sprites cover those behind. The sort is stable, which keeps
    // sprites at equal depth in model order.
    std::ranges::stable_sort(sprites, std::greater{}, [](const Sprite& sprite) { return sprite.position.z; });
    for (const Sprite& sprite : sprites) {
        // Anything at or behind the eye is dropped before the size is divided by its depth.
        if (sprite.position.z < 0.1F)
            continue;
        const Vec3 centre = model.camera.project(sprite.position), seed = sprite.position * 37;
        const float size = sprite.size * model.camera.focal / centre.z;
        const auto puff = [&](Vec3 at) {
            // Noise shifted by the sprite's position breaks up the round falloff, so that
            // neighbouring puffs are not copies.
            const float billow = fractal(at * 1.7F + swirl(at * 2 + seed) * 0.7F + seed);
            return Pixel{sprite.colour, 1} * (sprite.strength * ramp(1, 0.15F, length(at)) * ramp(0.3F, 0.7F, billow));
        };
        // A flame's centre is moved by half its height, so the sprite's position marks one end of
        // it, not the middle.
        if (sprite.kind == Sprite::Kind::Puff)
            brush.spray(centre, size * 1.3F, puff, sprite.size * 0.6F);
        else if (sprite.kind == Sprite::Kind::Spark)
            brush.spark(centre, size, sprite.colour * sprite.strength);
        else
            brush.spray(centre - up * (size / 2), {size * 0.27F, size / 2, 0},
                        [&](Vec3 at) { return flameAt(at, sprite, seed, exposure); });
    }
}

void paintWeather(Image& light, const Grid<float>& depth, const Model& model) {
    // Indexed by the value of `Drift`, so the order has to match that enumeration, with an entry
    // for every kind.
    constexpr std::array countByDrift{130, 110, 1500, 3400, 170, 420};
    constexpr int dustCount = 70;
    const Airbrush brush{light, depth};
    const float room = model.air.roomDepth;
    const auto somewhere = [](Random& random, float nearest, float furthest) {
        return Vec3{random(0, sceneWidth), random(0, sceneHeight), random(nearest, furthest)};
    };
    Random random(11);
    // Drift starts behind the room, or at depth 3 outdoors, so none of it falls inside. The amount
    // scales the count: 130 at 0.6 gives 78.
    for (int i = 0; i < countByDrift[int(model.mood.drift)] * model.mood.driftAmount; ++i)
        paintDrift(brush, model.mood, somewhere(random, std::max(room, 3.0F), room + model.air.playDepth), random);
    // A room depth of 0 means outdoors and skips the dust; otherwise it floats in the further half
    // of the room.
    for (int i = 0; i < dustCount && room > 0; ++i) {
        const Vec3 at = somewhere(random, room / 2, room);
        brush.spark(at, 1.5F, Vec3{0.9, 0.7, 0.4} * random(0.2F, 1));
    }
}

} // namespace art::scenes
