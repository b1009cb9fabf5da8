#include "art/scenes/render/Sprites.hpp"

#include "art/scenes/core/Noise.hpp"
#include "art/scenes/core/Random.hpp"

namespace art::scenes {
namespace {

/// Lays soft shapes over the picture at a depth.
struct Airbrush {
    Image& light;
    const Grid<float>& depth;

    /// `shape` gets positions from -1 to 1, y up, within `radii` pixels of `centre` (a pixel and a depth). A shape
    /// with no alpha adds light.
    void spray(Vec3 centre, Vec3 radii, auto shape, float softness = 0.02F) const {
        const float scale = float(light.width) / sceneWidth;
        const Vec3 middle = centre * scale, reach = radii * scale;
        const int left = std::max(0, int(middle.x - reach.x)),
                  right = std::min(light.width - 1, int(middle.x + reach.x));
        const int top = std::max(0, int(middle.y - reach.y)),
                  bottom = std::min(light.height - 1, int(middle.y + reach.y));
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (const float shown = ramp(-softness, softness, depth(x, y) - centre.z); shown > 0) {
                    const Vec3 at{(x + 0.5F - middle.x) / reach.x, (middle.y - y - 0.5F) / reach.y, 0};
                    light(x, y) = over(shape(at) * shown, light(x, y));
                }
    }

    void spark(Vec3 centre, float radius, Vec3 colour) const {
        spray(centre, radius * 5, [&](Vec3 at) {
            return Pixel{colour *
                         (saturate(1 - dot(at, at)) / square(1 + dot(at, at) * 40) + 0.04F * ramp(1, 0, length(at)))};
        });
    }

    /// An ellipse turned by an angle; a `slimness` of 1 is a disc.
    void fleck(Vec3 centre, float radius, float slimness, float angle, Pixel paint) const {
        const Vec3 axis{std::sin(angle), std::cos(angle), 0}, across{axis.y, -axis.x, 0};
        spray(centre, radius,
              [&](Vec3 at) { return paint * ramp(1, 0.55F, std::hypot(dot(at, axis), dot(at, across) * slimness)); });
    }
};

/// A licking teardrop: white-hot low in the middle, the sprite's colour at its edges.
Pixel flameAt(Vec3 at, const Sprite& flame, Vec3 seed, float exposure) {
    const float rise = at.y * 0.5F + 0.5F, wildness = ramp(0.05F, 0.3F, flame.size) + 0.2F;
    const float sway = (fractal(Vec3{at.x * 1.6F * wildness, rise * 3.5F, 0} + seed) - 0.5F) * rise * 2.4F * wildness;
    const float width = 1.9F * std::sqrt(saturate(rise)) * (1 - rise) + 1e-3F;
    const float heat = saturate(1 - std::abs(at.x + sway) / width) * (1.1F - rise * 0.6F);
    const Vec3 colour =
        mix(flame.colour * Vec3{0.8, 0.4, 0.3}, flame.colour * Vec3{1.6, 3, 3} + 0.25F, ramp(0.3F, 1, heat));
    return Pixel{colour * (flame.strength / exposure), 1} * ramp(0, 0.35F, heat);
}

void paintDrift(const Airbrush& brush, const Mood& mood, Vec3 at, Random& random) {
    const float size = random(0.6F, 1.3F) * std::min(2.0F, 7 / at.z), angle = random.angle(), shade = random(0.4F, 1);
    const Vec3 light = mood.skyLight + mood.sun * 0.25F;
    switch (mood.drift) {
    case Drift::Pollen:
        return brush.spark(at, size * 2.2F, mood.sun * (0.6F * shade));
    case Drift::Fireflies:
        return brush.spark(at, size * 3.6F, Vec3{3.2, 3.4, 0.7} * shade);
    case Drift::Snow:
        return brush.fleck(at, size * 2.9F, 1, 0, Pixel{light * 0.6F + luma(light), 1} * shade);
    case Drift::Rain:
        return brush.fleck(at, size * 30, 26, 0.16F, Pixel{light * 1.5F, 1} * (0.4F * shade));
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
    std::ranges::stable_sort(sprites, std::greater{}, [](const Sprite& sprite) { return sprite.position.z; });
    for (const Sprite& sprite : sprites) {
        if (sprite.position.z < 0.1F)
            continue;
        const Vec3 centre = model.camera.project(sprite.position), seed = sprite.position * 37;
        const float size = sprite.size * model.camera.focal / centre.z;
        const auto puff = [&](Vec3 at) {
            const float billow = fractal(at * 1.7F + swirl(at * 2 + seed) * 0.7F + seed);
            return Pixel{sprite.colour, 1} * (sprite.strength * ramp(1, 0.15F, length(at)) * ramp(0.3F, 0.7F, billow));
        };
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
    constexpr std::array countByDrift{130, 110, 1500, 3400, 170, 420};
    constexpr int dustCount = 70;
    const Airbrush brush{light, depth};
    const float room = model.air.roomDepth;
    const auto somewhere = [](Random& random, float nearest, float furthest) {
        return Vec3{random(0, sceneWidth), random(0, sceneHeight), random(nearest, furthest)};
    };
    Random random(11);
    for (int i = 0; i < countByDrift[int(model.mood.drift)] * model.mood.driftAmount; ++i)
        paintDrift(brush, model.mood, somewhere(random, std::max(room, 3.0F), room + model.air.playDepth), random);
    for (int i = 0; i < dustCount && room > 0; ++i) {
        const Vec3 at = somewhere(random, room / 2, room);
        brush.spark(at, 1.5F, Vec3{0.9, 0.7, 0.4} * random(0.2F, 1));
    }
}

} // namespace art::scenes
