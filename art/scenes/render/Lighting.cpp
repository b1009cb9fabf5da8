/*
 * Gathers the light at a point from sun, lamps and surroundings, and the haze along a line of
 * sight. Shadow and bounce rays test only solid things and foliage; glowing things sit in a tracer
 * of their own, which look alone consults, so they cast no shadows. Bounced light stops after one
 * step, because leaving estimates with ambient light, sun and a few lamps and never calls
 * fromSurroundings. Many results are single random samples, so they are noisy until averaged.
 */
#include "art/scenes/render/Lighting.hpp"

#include "art/scenes/core/Noise.hpp"
#include "art/scenes/render/Finish.hpp"

#include <stdexcept>

namespace art::scenes {
namespace {

constexpr float sunSoftness = 0.016F;

/// The share of a lamp's colour that would arrive if nothing stood between. It wraps a little round the form.
float falloff(const Lamp& lamp, Vec3 point, Vec3 normal) {
    const Vec3 way = lamp.position - point;
    const float squared = dot(way, way) + 1e-6F;
    // Light fades out about 10 degrees past the edge of the lit side. The added 0.09 and squared
    // radius keep the result finite right beside a lamp.
    return saturate(dot(way, normal) / std::sqrt(squared) * 0.85F + 0.15F) / (squared + 0.09F + square(lamp.radius));
}

} // namespace

Lighting::Lighting(const Model& model)
    : model_(model), sky_(model), obstacles_({&model.solid, &model.foliage}, Tracer::Use::ManyRays),
      glowing_({&model.glowing}, Tracer::Use::ManyRays) {
    // fromLamps fills an array of `mostLamps` entries without checking, and relies on this limit.
    if (model.lamps.size() > mostLamps)
        throw std::runtime_error("a place may have " + std::to_string(mostLamps) + " lamps, and this one has " +
                                 std::to_string(model.lamps.size()));
}

std::optional<Hit> Lighting::look(Vec3 origin, Vec3 direction, float reach) const {
    const auto obstacle = obstacles_.cast(origin, direction, reach);
    // The obstacle's distance limits the second cast, so a glow that is found is the nearer hit.
    const auto glow = glowing_.cast(origin, direction, obstacle ? obstacle->distance : reach);
    return glow ? glow : obstacle;
}

float Lighting::sunReaching(Vec3 point, Random& random) const {
    const Vec3 sun = sky_.sunDirection();
    // Slides the point along the sun's direction to height 0, so all points on one sunbeam share
    // one dapple value. From height 2 with a sun.y of 0.5, it moves back by 4 times the direction.
    // A dappled place needs a sun.y other than 0.
    const float dapple = model_.air.dapple ? model_.air.dapple(point - sun * (point.y / sun.y)) : 1;
    if (dapple < 0.01F)
        return 0;
    return obstacles_.blocked(point + sun * 0.015F, sun + random.within(sunSoftness), model_.air.shadowReach) ? 0
                                                                                                              : dapple;
}

Vec3 Lighting::fromLamps(Vec3 point, Vec3 normal, Random& random) const {
    const std::vector<Lamp>& lamps = model_.lamps;
    std::array<float, mostLamps> cumulative;
    Vec3 unshadowed;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        unshadowed += lamps[i].colour * falloff(lamps[i], point, normal);
        cumulative[i] = luma(unshadowed);
    }
    const float total = luma(unshadowed);
    // Faint light is not worth a ray. This also handles a place without lamps, where the search
    // below would have no last lamp to fall back on.
    if (total < 0.015F)
        return unshadowed * 0.5F;

    // Shadow rays go to lamps in proportion to their light; some light always gets round, as if bounced.
    const int rays = total > 0.12F ? 2 : 1;
    Vec3 light = unshadowed * 0.1F;
    for (int i = 0; i < rays; ++i) {
        // Each ray draws from its own slice of the total. If two lamps give 0.3 and 0.1, the first
        // ray aims below 0.2 and takes the first lamp; the second aims between 0.2 and 0.4 and
        // takes either.
        const float target = (i + random()) / rays * total;
        const Lamp& lamp = lamps[std::lower_bound(cumulative.data(), cumulative.data() + lamps.size() - 1, target) -
                                 cumulative.data()];
        const Vec3 way = lamp.position + random.within(lamp.radius * 0.7F) - point;
        if (!obstacles_.blocked(point, unit(way), length(way) - lamp.radius * 1.5F))
            light += lamp.colour * (total / (luma(lamp.colour) + 1e-9F) / rays);
    }
    return light;
}

Vec3 Lighting::fromSurroundings(Vec3 point, Vec3 normal, Random& random) const {
    // Favours directions near the normal; the factor below 1 keeps the sum from vanishing when the
    // random direction is opposite.
    const Vec3 direction = unit(normal + random.direction() * 0.98F);
    const float reach = model_.air.bounceReach;
    const Vec3 open = ambient(point, direction);
    const auto hit = obstacles_.cast(point, direction, reach);
    if (!hit)
        return open;
    // The cap tames rare bright samples. A near hit lets through 8 percent of the open light and
    // one at full reach 58 percent, which darkens corners softly.
    return lower(leaving(*hit, random), 1.6F) + open * (0.08F + 0.5F * hit->distance / reach);
}

Vec3 Lighting::highlights(Vec3 point, Vec3 normal, Vec3 mirrored) const {
    Vec3 sum;
    for (const Lamp& lamp : model_.lamps)
        if (const float aim = dot(mirrored, unit(lamp.position - point)); aim > 0.92F)
            sum += lamp.colour * (falloff(lamp, point, normal) * ramp(0.92F, 0.99F, aim));
    return sum;
}

Vec3 Lighting::leaving(const Hit& hit, Random& random) const {
    const Material& material = hit.material;
    if (material.surface == Surface::Glow)
        return material.colour * material.glow * 0.6F;
    Vec3 light = ambient(hit.position, hit.normal) * 0.7F + std::min(material.glow, 1.0F);
    // Leaves count as half facing the sun whichever way they turn, as if light came through them.
    const float facing = material.surface == Surface::Leaf ? 0.5F : dot(hit.normal, sky_.sunDirection());
    if (facing > 0)
        light += model_.mood.sun * (facing * sunReaching(hit.position + hit.normal * 0.005F, random));
    // A few lamps stand for all of them.
    constexpr std::size_t stride = 3;
    // A random start gives each lamp its turn. Of 7 lamps, a start of 1 takes numbers 1 and 4, and
    // the stride makes up for those skipped.
    for (std::size_t i = random.below(stride); i < model_.lamps.size(); i += stride)
        light += model_.lamps[i].colour * (falloff(model_.lamps[i], hit.position, hit.normal) * stride * 0.6F);
    return roughColour(hit, model_) * light;
}

Vec3 Lighting::haze(float x, float y, float depth, float jitter) const {
    const Vec3 ray = model_.camera.ray(x, y), direction = unit(ray);
    Vec3 sum = sunbeams(ray, depth, jitter);
    for (const Lamp& lamp : model_.lamps) {
        // With a direction of length 1, the cross product is as long as the lamp's distance from
        // the line of sight.
        const Vec3 miss = cross(lamp.position - model_.camera.eye(), direction);
        const float glow = lamp.halo * 0.0022F / (dot(miss, miss) + 0.006F + square(lamp.radius) * 3);
        sum += lamp.colour * (glow * ramp(-0.4F, 0.1F, depth - lamp.position.z));
    }
    return sum;
}

Vec3 Lighting::ambient(Vec3 point, Vec3 direction) const {
    const Mood& mood = model_.mood;
    const float upwards = ramp(-0.5F, 0.8F, direction.y);
    const Vec3 light = model_.isIndoors(point) ? mood.roomLight * (0.65F + 0.5F * upwards)
                                               : mix(mood.groundLight, mood.skyLight, upwards);
    return light * model_.air.ambient;
}

Vec3 Lighting::sunbeams(Vec3 ray, float depth, float jitter) const {
    constexpr int steps = 14;
    const Air& air = model_.air;
    const float strength = air.shafts * model_.mood.shafts;
    const float step = (std::min(depth, air.shaftEnd) - air.shaftStart) / steps;
    if (strength <= 0 || step <= 0)
        return {};
    const Vec3 sun = sky_.sunDirection();
    Random random(std::uint32_t(jitter * 1e6F));
    float lit = 0;
    for (int i = 0; i < steps; ++i) {
        const Vec3 point = model_.camera.eye() + ray * (air.shaftStart + (i + jitter) * step);
        // The cross product does not change along the sun's direction, so the streaks run parallel
        // to the beams.
        const float streak = 0.1F + 2 * ramp(0.4F, 0.8F, fractal(cross(point, sun) * Vec3{0.4, 0.4, 2.6}));
        lit += square(sunReaching(point, random)) * streak * step;
    }
    return model_.mood.sun * (0.018F * strength * lit);
}

} // namespace art::scenes
