/*
 * Lays out landscape and then dresses it. `terrain`, `lake` and `hills` are sheets computed from u
 * and v, the first two on a shared grid that follows the view. The growing functions instead
 * scatter samples over an area of the picture, look at the surface each one hits, and plant
 * something where material, slope or noise allow. They therefore depend on what already stands on
 * the stage.
 */
#include "art/scenes/kit/Land.hpp"

namespace art::scenes {
namespace {

/// The x and z of a grid that fans out with the view.
Vec3 acrossView(const Stage& stage, float u, float v, float nearest, float furthest) {
    // Equal steps of v multiply the depth by equal factors, so rows crowd near the eye: from 1 to
    // 100, v 0.5 lies at 10. `nearest` must be above 0.
    const float z = nearest * std::pow(furthest / nearest, v);
    // Half the view is 0.5 * sceneWidth * z / focal wide, so 0.6 leaves a margin at both sides,
    // and the added 1 widens it close to the eye.
    return {(u * 2 - 1) * (z * sceneWidth * 0.6F / stage.camera.focal + 1), 0, z};
}

/// A number of samples given for each million pixels.
int samplesFor(Area area, float density) {
    // An area of 1000 by 500 with a density of 6000 gets 3000 samples. The result is cut to a
    // whole number, so a tiny area may get none.
    return int((area.right - area.left) * (area.bottom - area.top) * density / 1e6F);
}

void wildFlowers(Stage& stage, Vec3 at, Random& random) {
    // The noise varies slowly with place, so one kind of flower grows in a drift. Values from 0.45
    // to 0.66 plant nothing and keep the drifts apart.
    const float drift = noise(at * 1.1F + 5), size = random(0.6F, 1);
    if (drift > 0.66F)
        flowers(stage, at, size * 0.42F, random.colour({0x9a84dc, 0xe08cc0, 0x8094e0}), Flower::Spike);
    else if (drift < 0.45F)
        flowers(stage, at, size * 0.22F, random.colour({0xfff4e0, 0xfff4e0, 0xffd850, 0x98b8ff}));
}

} // namespace

void terrain(Stage& stage, const Ground& ground, float nearest, float furthest, const Material& material) {
    sheet(stage, 180, 220, material, [&](float u, float v) {
        const Vec3 at = acrossView(stage, u, v, nearest, furthest);
        return onGround(ground, at.x, at.z);
    });
}

void lake(Stage& stage, float level, float nearest, float furthest, const Material& material) {
    sheet(stage, 8, 24, material, [&](float u, float v) {
        const Vec3 at = acrossView(stage, u, v, nearest, furthest);
        return SheetPoint{at + up * level, at};
    });
}

void boulder(Stage& stage, Vec3 centre, float radius, const Material& material) {
    Random random = stage.random(centre, 2);
    const auto local = stage.move(centre, {random.angle(), random(-0.3F, 0.3F)});
    const Vec3 radii = Vec3{random(1, 1.35F), random(0.7F, 0.95F), 1} * radius;
    Path facets;
    for (int i = 0; i < 14; ++i)
        facets.push_back(unit(random.direction()));
    sheet(stage, 28, 14, material, [&](float u, float v) {
        Vec3 point = (around(2 * pi * u) * std::sin(pi * v) + up * std::cos(pi * v)) * 1.15F;
        // Flattens whatever bulges more than 0.78 along a facet by taking back 85% of the excess:
        // a point at 1.15 ends near 0.84. Facets act in turn on the point as already cut.
        for (const Vec3 facet : facets)
            point += facet * (-0.85F * std::max(0.0F, dot(point, facet) - 0.78F));
        return SheetPoint{point * radii, point * radii + centre};
    });
}

void steppingStones(Stage& stage, const Ground& ground, const Path& path, float width, int count) {
    for (int i = 0; i < count; ++i) {
        // Turning 2.4 rad from one stone to the next scatters them about the path without a
        // visible pattern.
        const Vec3 at = along(path, i / (count - 1.0F)) + around(i * 2.4F) * (width * 0.3F);
        Random random = stage.random(at);
        blob(stage, onGround(ground, at.x, at.z), Vec3{0.3, 0.085, 0.24} * (width * random(0.7F, 1.2F)),
             sandstone.mossy(0.05F), 0.4F);
    }
}

void hills(Stage& stage, float depth, float height, float ruggedness, const Material& material) {
    sheet(stage, 200, 36, material.withoutItems(), [&](float u, float v) {
        // Dividing the field by the height keeps the shape of the hills the same at different
        // sizes.
        const Vec3 at{(u - 0.5F) * depth * 1.6F, 0, depth + (v - 0.5F) * height * 3}, field = at * (0.55F / height);
        // Depth feeds the noise, so ranges at different depths get different outlines.
        const float massif = 0.4F + 0.75F * noise({field.x * 2.2F, depth, 0});
        // Folding the noise about 0.5 makes sharp ridges: 0.5 gives 1, while 0.25 and 0.75 both
        // give 0.4.
        const float peaks = massif * (1 - std::abs(fractal(field * 1.6F) - 0.5F) * 2.4F) + 0.08F * fractal(field * 7);
        // The sine brings the front and back edges down to zero, so the range has no cut face.
        return at + up * (height * std::sin(pi * v) * blend(0.3F + 0.7F * noise(field * 0.6F), peaks, ruggedness));
    });
}

void meadow(Stage& stage, Area area, float lushness) {
    const Mood& mood = stage.mood;
    // Every kind of plant goes through this filter: soil, on a slope of less than 60 degrees. A
    // density of 0, as from a mood without flowers, sows nothing.
    const auto sow = [&](float density, auto grow) {
        stage.scatter(samplesFor(area, density * lushness), area, [&](const Hit& hit, Random& random) {
            if (hit.material.surface == Surface::Soil && hit.normal.y > 0.5F)
                grow(hit.position, random);
        });
    };
    sow(11000 * mood.undergrowth, [&](Vec3 at, Random& random) {
        const float rankness = ramp(0.35F, 0.75F, noise(at * 1.7F));
        tuft(stage, at, random(0.06F, 0.1F + 0.15F * rankness), grassColour(stage, at + up * random()), 6);
    });
    sow(3000 * (1 - mood.snow), [&](Vec3 at, Random& random) {
        const Vec3 direction = around(random.angle()), facing = up + random.direction() * 0.5F;
        const Vec3 colour = random.chance(0.12F + mood.accentShare) ? mood.accent : leafColour(stage, at);
        leaf(stage, at + up * 0.035F, direction, facing, random(0.04F, 0.08F), 0.36F, colour);
    });
    // The limit is drawn afresh for each fern, so they thin out gradually: none within 250 pixels
    // of the middle, about half at 385, all beyond 520.
    sow(130 * mood.undergrowth, [&](Vec3 at, Random& random) {
        // Ferns keep to the sides, and leave the middle for the eye and the items.
        if (std::abs(stage.camera.project(at).x - sceneWidth / 2.0F) > random(250, 520))
            fern(stage, at, random(0.3F, 0.62F), grassColour(stage, at));
    });
    sow(330 * mood.flowers, [&](Vec3 at, Random& random) { wildFlowers(stage, at, random); });
}

void ivy(Stage& stage, Area area, float share, float leafLength) {
    stage.scatter(samplesFor(area, 6000), area, [&](const Hit& hit, Random&) {
        const Surface surface = hit.material.surface;
        const bool takesIvy = surface == Surface::Bark || surface == Surface::Stone || surface == Surface::Plaster;
        // Share moves the noise threshold from 0.67 at 0 down to 0.31 at 1. The noise is smooth,
        // so the ivy spreads as patches that grow, not as single leaves.
        if (takesIvy && hit.position.z < stage.air.playDepth && fractal(hit.position * 1.9F) > 0.67F - share * 0.36F)
            vine(stage, hit.position + hit.normal * (leafLength * 0.6F), leafLength * 2.4F, leafLength,
                 leafColour(stage, hit.position));
    });
}

void mossCushions(Stage& stage, Area area) {
    stage.scatter(samplesFor(area, 24000 * (1 - stage.mood.snow)), area, [&](const Hit& hit, Random&) {
        const Vec3 at = hit.position;
        // Upward faces need less luck: with moss of 0.5, level stone takes a cushion where the
        // noise passes 0.46, but a wall needs 0.9.
        const float growth = hit.normal.y * 0.4F + fractal(at * 2.6F) * 0.9F + hit.material.moss * 0.5F;
        if (hit.material.moss > 0 && hit.material.surface != Surface::Soil && at.z < stage.air.playDepth &&
            growth > 1.06F)
            bush(stage, at, 0.02F, 3, 0.03F, grassColour(stage, at));
    });
}

// Here `count` is the number of samples, not a density, and those that miss a level surface that
// holds items are dropped, so fewer leaves may land.
void litter(Stage& stage, Area area, int count, float size, std::initializer_list<unsigned> palette) {
    stage.scatter(count, area, [&](const Hit& hit, Random& random) {
        const Vec3 direction = around(random.angle()), colour = random.colour(palette);
        if (hit.normal.y > 0.9F && hit.material.holdsItems)
            leaf(stage, hit.position + up * (size * 0.2F), direction, up, size * random(0.6F, 1.2F), 0.3F, colour);
    });
}

} // namespace art::scenes
