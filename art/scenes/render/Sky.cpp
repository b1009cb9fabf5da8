/*
 * Computes the colour of the sky along a direction and the fog in front of a point, both from the
 * model's mood and air. The sky is built up from back to front: gradient, glow, stars and moon,
 * clouds, then a veil of fog at the horizon. The veil and the fog on objects share one colour
 * function, so distant things fade into the same tone as the sky behind them.
 */
#include "art/scenes/render/Sky.hpp"

#include "art/scenes/core/Noise.hpp"
#include "art/scenes/core/Random.hpp"

namespace art::scenes {

// The glow direction is derived from the sun direction, so that member has to be declared first.
// Both are fixed here, whereas the colours are read from the model at every call; the model has to
// outlive the sky.
Sky::Sky(const Model& model)
    : model_(model), sunDirection_(unit(model.air.sunDirection * Vec3{1, model.mood.sunHeight, 1})),
      glowDirection_(unit({sunDirection_.x * 0.5F, sunDirection_.y * 0.26F, 1})) {}

Vec3 Sky::colour(Vec3 direction) const {
    const Mood& mood = model_.mood;
    Vec3 sky = mix(mood.horizon, mood.zenith, ramp(-0.08F, 0.36F, direction.y));
    sky += mood.sunlitFog * (0.3F * nearSun(direction));
    // Stars are placed by projecting the direction onto the picture, which needs it to point
    // clearly forwards.
    if (mood.night > 0 && direction.z > 0.1F)
        sky = withNightLights(sky, direction);
    sky = withClouds(sky, direction);
    // Fully fogged just below the horizon and clear a little above it; an enclosure of 1 hides the
    // sky altogether.
    const float veil = std::max(model_.air.enclosure, ramp(0.05F * mood.fogDensity, -0.01F, direction.y));
    return mix(sky, fogColour(direction), veil);
}

float Sky::fogAt(Vec3 point) const {
    const Air& air = model_.air;
    const float distance = point.z - std::max(air.fogStart, air.roomDepth);
    // A thickness of 1 hides 1 / 2 in open air and 0.63 in an enclosed place; at 3 it is 0.75
    // against 0.95. Points before the start of the fog get 0.
    const float thickness = std::max(0.0F, distance) * air.fogRate * model_.mood.fogDensity;
    // Open air never quite closes, so that one range of hills still stands out from the next.
    return blend(thickness / (1 + thickness), 1 - std::exp(-thickness), air.enclosure);
}

Vec3 Sky::throughFog(Vec3 colour, Vec3 point) const {
    const float fog = fogAt(point);
    return fog > 0 ? mix(colour, fogColour(unit(point - model_.camera.eye())), fog) : colour;
}

float Sky::nearSun(Vec3 direction) const {
    // The sixteenth power makes a narrow glow: a cosine of 0.9 leaves 0.19.
    return square(square(square(square(saturate(dot(direction, glowDirection_))))));
}

Vec3 Sky::fogColour(Vec3 direction) const {
    const Mood& mood = model_.mood;
    const float lit = square(nearSun(direction));
    const Vec3 open = mix(mood.horizon, mood.zenith, 0.4F) * 0.8F + mood.sunlitFog * (0.2F * lit);
    return mix(open, mix(mood.fog, mood.sunlitFog, lit * 0.55F), model_.air.enclosure);
}

Vec3 Sky::withNightLights(Vec3 colour, Vec3 direction) const {
    constexpr float starSpacing = 26;
    const Vec3 pixel = model_.camera.project(model_.camera.eye() + direction) * Vec3{1, 1, 0};
    const Vec3 cell{std::floor(pixel.x / starSpacing), std::floor(pixel.y / starSpacing), 0};
    // Seeding by cell gives all rays in a cell the same star.
    Random random(seedAt(cell));
    // The star stays at least 0.15 * 26 = 3.9 pixels from the cell's edge, more than its largest
    // radius of 2.8, so no cell border cuts it.
    const Vec3 star = (cell + Vec3{random(0.15F, 0.85F), random(0.15F, 0.85F), 0}) * starSpacing;
    const float magnitude = square(square(random()));
    Vec3 lights = Vec3{1.3, 1.4, 1.7} * (magnitude * ramp(1.4F + magnitude * 1.4F, 0.6F, length(pixel - star)));

    const Vec3 moon = model_.air.moon;
    // Measured in moon radii, so the rim lies at 1.
    const Vec3 offset = (pixel - Vec3{moon.x, moon.y, 0}) / moon.z;
    const float distance = length(offset);
    const Vec3 face = Vec3{2.3, 2.25, 1.9} * (0.35F + 0.65F * ramp(0.35F, 0.6F, fractal(offset * 2.2F + 5)));
    lights = mix(lights + Vec3{0.3, 0.42, 0.6} / (1 + distance * distance * 0.6F), face, ramp(1.02F, 0.97F, distance));
    return colour + lights * model_.mood.night;
}

Vec3 Sky::withClouds(Vec3 colour, Vec3 direction) const {
    const Mood& mood = model_.mood;
    // Projects the direction onto a level layer of cloud. The 0.26 keeps the scale finite at the
    // horizon: 7.3 there against 1.5 overhead, which packs distant clouds closer.
    const Vec3 at = Vec3{direction.x, 0, direction.z} * (1.9F / (std::max(direction.y, 0.0F) + 0.26F)) + 3.3F;
    const auto density = [](Vec3 p) { return fractal(p + swirl(p * 5) * 0.09F) + 0.06F * noise(p * 17); };
    const float here = density(at), threshold = 0.76F - mood.clouds * 0.45F;
    // Cloud that is thinner a small step towards the sun counts as lit, and thicker as shaded.
    const float lit = saturate(0.55F + (here - density(at + Vec3{sunDirection_.x * 0.12F, 0, -0.16})) * 5);
    const Vec3 shade = mix(mood.horizon, mood.zenith, 0.5F) * 0.85F;
    const Vec3 cloud = mix(shade, mood.horizon * 0.8F + mood.sun * 0.26F, lit);
    return mix(colour, cloud, 0.92F * ramp(threshold, threshold + 0.09F, here));
}

} // namespace art::scenes
