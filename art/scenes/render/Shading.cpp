/*
 * Works out what one ray sees where it hits a surface, and sorts the light into a noisy part that
 * will be smoothed and a crisp part that will not. `shade` first settles the surface's finish,
 * then gathers lamp and ambient light, lets water or shine change both finish and sample, and adds
 * the sun. Water and shine work through references, so the final albedo has to be taken after
 * them.
 */
#include "art/scenes/render/Shading.hpp"

#include "art/scenes/core/Noise.hpp"
#include "art/scenes/render/Finish.hpp"

namespace art::scenes {
namespace {

/// An imagined studio window that gives every shiny thing a highlight.
const Vec3 studioLight = unit({-0.6, 0.55, -0.55});

// Tells `finishAt` how exposed a spot is to snow and rain: 0 indoors or in dry weather, which
// saves the ray, 0.15 under cover and 1 in the open. Leaves do not count as cover.
float openSkyAt(const Lighting& lighting, const Hit& hit, Random& random) {
    const Model& model = lighting.model();
    if ((model.mood.snow <= 0 && model.mood.wetness <= 0) || model.isIndoors(hit.position))
        return 0;
    // The ray starts a little above the surface so as not to hit it, and its random tilt softens
    // the edge of the sheltered patch.
    const auto roof = lighting.obstacles().cast(hit.position + up * 0.1F, up + random.within(0.1F), 1.5F);
    return roof && roof->material.surface != Surface::Leaf ? 0.15F : 1;
}

// What the mirror shows comes from the coarser `leaving`, not from `shade`. The direction may have
// any length, since the sky lookup normalises it.
Vec3 mirrorImage(const Lighting& lighting, Vec3 origin, Vec3 direction, Random& random) {
    const auto hit = lighting.look(origin, direction);
    if (hit)
        return lighting.sky().throughFog(lighting.leaving(*hit, random), hit->position);
    const Model& model = lighting.model();
    return model.isIndoors(origin) ? model.mood.roomLight * 0.5F : lighting.sky().colour(unit(direction));
}

Vec3 glowOf(const Hit& hit, const Finish& finish, float facing) {
    const float flicker = 0.35F + 2.2F * square(fractal(hit.position * 7 + swirl(hit.position * 11)));
    return finish.albedo * (hit.material.glow * (0.2F + 0.8F * facing * facing) * flicker);
}

/// Foam where the water falls or meets a bank, and elsewhere a rippled mirror over its own colour.
void shadeWater(const Lighting& lighting, const Hit& hit, Vec3 view, Random& random, Finish& finish, Sample& sample) {
    const Vec3 at = hit.position, origin = at + up * 0.01F;
    // 0 on level water, rising to 1 where the normal's height has dropped to 0.8.
    const float fall = ramp(0.99F, 0.8F, hit.normal.y);
    float shore = 0;
    // Four short level rays, a quarter turn apart, feel for a bank; steeper water skips them
    // because it foams anyway.
    for (int i = 0; i < 4 && fall < 0.1F; ++i)
        shore +=
            lighting.obstacles().blocked(origin, around(i * pi / 2 + 0.5F) - up * 0.03F, 0.03F + 0.16F * noise(at * 9));
    const float streaks =
        fractal(hit.texture * Vec3{22, 0, blend(13, 2.5F, fall)} + swirl(hit.texture * 5) * (1.5F - fall * 1.3F));
    const float churn = saturate(hit.texture.y);
    // The strongest cause counts, not their sum. Streaks of 0.6 stay below 0.68 on calm water and
    // give no foam, but a full fall lifts them to 0.98, three quarters of the way to the upper
    // limit.
    const float foam = ramp(0.68F, 1.08F, streaks + std::max({fall * 0.38F, shore * 0.11F, churn * 0.36F}));

    const Vec3 ripple = swirl(at * Vec3{5, 1, 13}) * 0.075F + swirl(at * Vec3{15, 1, 34}) * 0.035F;
    finish.normal = unit(hit.normal + ripple);
    Vec3 mirrored = reflect(view, finish.normal);
    // Ripples can tip the mirrored ray below the surface, so it is folded back up.
    mirrored.y = std::abs(mirrored.y);
    // From 0.3 looking straight down to 0.85 at a grazing angle; foam then hides the mirror in
    // proportion.
    const float fresnel = 0.3F + 0.55F * square(square(1 - saturate(-dot(view, hit.normal))));
    sample.crisp += lower(mirrorImage(lighting, origin, mirrored, random), 3) * (fresnel * (1 - foam));
    // Thin bright lines appear where the noise crosses 0.5.
    const float caustic = ramp(0.05F, 0, std::abs(noise(at * Vec3{6, 1, 9} + swirl(at * 6) * 0.6F) - 0.5F));
    finish.albedo =
        mix(finish.albedo * (0.35F + fractal(at * 2.4F) * 1.3F + caustic * 0.5F + fall), {0.72, 0.86, 0.88}, foam);
    sample.crisp += lighting.model().mood.skyLight * (foam * 0.4F);
}

void addShine(const Lighting& lighting, const Hit& hit, Vec3 view, Random& random, Finish& finish, Sample& sample) {
    const Surface surface = hit.material.surface;
    const Vec3 mirrored = reflect(view, finish.normal), origin = hit.position + hit.normal * 0.01F;
    const float facing = saturate(-dot(view, hit.normal)), rim = square(1 - facing) * (1 - facing);
    // Metal colours its reflections with its own albedo, while other surfaces reflect white.
    const Vec3 tint = (surface == Surface::Metal ? finish.albedo * 2 + 0.06F : 1) * finish.gloss;
    const float studio = ramp(surface == Surface::Metal ? 0.7F : 0.9F, 0.98F, dot(mirrored, studioLight));
    sample.crisp += tint * (lighting.highlights(hit.position, finish.normal, mirrored) + studio * 0.36F +
                            lighting.model().mood.skyLight * rim);
    if (surface == Surface::Metal) {
        // The random spread makes this reflection noisy, so it goes into the soft light, where it
        // is smoothed and later multiplied by the albedo.
        const Vec3 seen = mirrorImage(lighting, origin, mirrored + random.within(0.25F), random);
        sample.softLight = sample.softLight * 0.75F + lower(seen + luma(seen), 1.2F);
    } else if (surface == Surface::Glass) {
        // Light gathers low in the body of a glass, opposite the highlight.
        const float gathered = ramp(0.45F, 1, dot(hit.normal, unit({0.35, -0.4, -0.85})));
        sample.crisp += lower(mirrorImage(lighting, origin, mirrored, random), 2) * (0.12F + 0.5F * rim);
        // Glass is dark at its edges and brightest where the light gathers.
        finish.albedo *= 0.2F + 0.35F * facing + 1.1F * gathered;
    } else if (finish.gloss > 0.4F && hit.normal.y > 0.85F && surface != Surface::Leaf) {
        const float puddle = ramp(0.45F, 0.6F, fractal(hit.position * 2));
        // The normal is pulled 85% of the way to vertical, because standing water lies flatter
        // than the ground under it. Indoors `standing` is 0, which leaves a patchy polish without
        // darkening.
        const Vec3 seen = mirrorImage(lighting, origin, reflect(view, unit(mix(finish.normal, up, 0.85F))), random);
        const float standing = lighting.model().isIndoors(hit.position) ? 0 : lighting.model().mood.puddles * puddle;
        sample.crisp += lower(seen, 2) * (0.4F * puddle + 0.2F * standing);
        finish.albedo *= 1 - 0.6F * standing;
    }
}

Vec3 sunlightOn(const Lighting& lighting, const Hit& hit, const Finish& finish, Random& random) {
    // The light wraps slightly past the edge of the shadow side: at a facing of -0.1 the share is
    // still 0.01.
    const float facing = dot(finish.normal, lighting.sky().sunDirection());
    Vec3 share = saturate(facing * 0.9F + 0.1F);
    // Sun that shines through a leaf comes out warmer.
    if (hit.material.surface == Surface::Leaf)
        share = (0.3F + 0.65F * std::abs(facing)) * (facing < 0 ? Vec3{1.05, 1, 0.55} : 1);
    // Surfaces turned away are spared the shadow rays. Leaves get a share of at least 0.3 and so
    // go on.
    if (share.y <= 0)
        return {};
    return lighting.model().mood.sun * share * lighting.sunReaching(hit.position + hit.normal * 0.006F, random);
}

} // namespace

Sample shade(const Lighting& lighting, const Hit& hit, Vec3 view, Random& random) {
    const Material& material = hit.material;
    Finish finish = finishAt(hit, lighting.model().mood, openSkyAt(lighting, hit, random));
    Sample sample{.normal = hit.normal, .depth = hit.position.z};
    const float facing = saturate(-dot(view, hit.normal));
    if (material.surface == Surface::Glow) {
        // The normal and depth are already set, so outlines still work on glowing things.
        sample.crisp = glowOf(hit, finish, facing);
        return sample;
    }

    const Vec3 origin = hit.position + hit.normal * 0.006F;
    // The soft light uses the plain surface normal, which also guides the smoothing; the relief
    // comes in through the albedo below.
    sample.softLight = lighting.fromLamps(origin, hit.normal, random);
    sample.softLight += lighting.fromSurroundings(origin, hit.normal, random);
    // An assignment, so it has to come before the steps that add to `crisp`. Glowing glass is
    // brightest in the middle: 3 at a facing of 1, but 3 * 0.125 = 0.375 at 0.5.
    sample.crisp =
        finish.albedo * material.glow * (material.surface == Surface::Glass ? 3 * facing * square(facing) : 1);
    if (material.surface == Surface::Water)
        shadeWater(lighting, hit, view, random, finish, sample);
    else if (finish.gloss > 0)
        addShine(lighting, hit, view, random, finish, sample);
    // Sun that comes through a far window has edges so soft that they need smoothing.
    if (const Vec3 sun = sunlightOn(lighting, hit, finish, random); lighting.model().isIndoors(hit.position))
        sample.softLight += sun;
    else
        sample.crisp += finish.albedo * sun;

    // Smoothing the soft light would flatten the grain, so its relief goes into the albedo.
    sample.albedo = finish.albedo * (1 + 0.9F * dot(finish.normal - hit.normal, studioLight));
    return sample;
}

} // namespace art::scenes
