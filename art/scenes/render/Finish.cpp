/*
 * Works out how a surface looks at one point by layering noise over its base colour. finishAt runs
 * the layers in a fixed order on one Finish: pattern or plain colour, grain, a slight colour
 * shift, moss, then wetness and snow. Each layer multiplies or covers what the earlier ones left,
 * so snow hides moss and moss sees the normal already tilted by the grain. roughColour skips all
 * the noise and gives a cheap estimate from the material alone.
 */
#include "art/scenes/render/Finish.hpp"

#include "art/scenes/core/Noise.hpp"

namespace art::scenes {
namespace {

constexpr Vec3 snowColour{0.8, 0.85, 0.93};

void bump(Finish& finish, Vec3 at, float strength) {
    finish.normal = unit(finish.normal + swirl(at) * strength);
}

void addWoodGrain(Finish& finish, const Hit& hit) {
    const float figure = fractal(hit.texture * 16);
    // Draws thin lines where `figure` times 7 has a fraction near a half. A figure of 0.5 gives
    // 3.5, the middle of a ring, which darkens the wood by 38 percent; 0.12 away from the middle
    // the ring is gone.
    const float rings = ramp(0.12F, 0, std::abs(figure * 7 - float(int(figure * 7)) - 0.5F));
    finish.albedo *= (0.5F + figure * 0.8F + 0.35F * noise(hit.texture * 130)) * (1 - 0.38F * rings);
    const float weathering = 0.45F * ramp(0.55F, 0.85F, noise(hit.position * 5));
    finish.albedo = mix(finish.albedo, luma(finish.albedo) * 1.5F, weathering);
    finish.gloss = 0.06F;
    bump(finish, hit.texture * 70, 0.22F);
}

void addBarkGrain(Finish& finish, const Hit& hit) {
    // Grooves follow the line where the noise crosses 0.5, and `ridge` rises to 1 at 0.14 to
    // either side. It also keeps the lichen below out of the grooves.
    const float ridge = ramp(0, 0.14F, std::abs(fractal(hit.texture * 14) - 0.5F));
    finish.albedo *=
        (0.3F + 1.05F * ridge) * (0.5F + 0.55F * noise(hit.texture * 70) + 0.45F * noise(hit.position * 28));
    const float lichen = ramp(0.66F, 0.74F, fractal(hit.position * 6.5F)) * ridge;
    finish.albedo = mix(finish.albedo, rgb(0x8f9c78), lichen * 0.55F);
    bump(finish, hit.texture * 32, 0.55F);
}

void addStoneGrain(Finish& finish, const Hit& hit) {
    const Vec3 at = hit.texture;
    finish.albedo *= 0.45F + 0.8F * fractal(at * 8) + 0.3F * noise(at * 55);
    // The second factor switches cracks off over whole patches, so that they break up instead of
    // forming closed contours.
    const float crack = ramp(0.016F, 0, std::abs(fractal(at * 4.5F) - 0.5F)) * ramp(0.45F, 0.65F, noise(at * 3));
    finish.albedo *= 1 - 0.45F * crack;
    bump(finish, at * 20, 0.34F);
}

// The switch has no default, so a compiler can warn when a new Surface lacks a case. Cases that
// leave `gloss` alone keep its default of 0.
void addGrain(Finish& finish, const Hit& hit) {
    const Vec3 at = hit.texture;
    switch (hit.material.surface) {
    case Surface::Wood:
        return addWoodGrain(finish, hit);
    case Surface::Bark:
        return addBarkGrain(finish, hit);
    case Surface::Stone:
    case Surface::Soil:
        return addStoneGrain(finish, hit);
    case Surface::Plaster:
        finish.albedo *= mix({0.74, 0.68, 0.58}, 1.02F, ramp(0.2F, 0.62F, fractal(hit.position * Vec3{4, 2.2, 4})));
        return bump(finish, hit.position * 16, 0.14F);
    case Surface::Straw:
        // The low middle frequency stretches the noise along the texture's y axis into stalks; the
        // bump uses nearly the same proportions so that relief and colour agree.
        finish.albedo *= 0.3F + 0.9F * noise(at * Vec3{90, 7, 90}) + 0.5F * noise(at * 6);
        return bump(finish, at * Vec3{70, 6, 70}, 0.4F);
    case Surface::Cloth:
        finish.albedo *= 0.55F + 0.35F * noise(hit.position * 170) + 0.55F * fractal(hit.position * 7);
        return bump(finish, hit.position * 14, 0.15F);
    case Surface::Leaf:
        finish.albedo *= 0.8F + 0.35F * std::clamp(at.x, -0.6F, 1.5F) + (at.y > 0 ? 0.12F : 0);
        return;
    case Surface::Metal:
        finish.albedo *= 0.55F + 0.9F * fractal(hit.position * 20);
        finish.gloss = 1;
        return bump(finish, hit.position * 45, 0.08F);
    case Surface::Glaze:
        finish.gloss = 0.35F;
        [[fallthrough]];
    case Surface::Plain:
        finish.albedo *= 0.65F + 0.7F * fractal(hit.position * 22);
        return;
    case Surface::Glass:
        finish.gloss = 0.9F;
        return;
    case Surface::Snow:
        finish.albedo *= 0.94F + 0.1F * noise(hit.position * 60);
        return bump(finish, hit.position * 11, 0.07F);
    case Surface::Water:
    case Surface::Glow:
        return;
    }
}

void addMoss(Finish& finish, const Hit& hit, const Mood& mood) {
    const Vec3 at = hit.position;
    // Upward faces need less help from the material. With both noises at 0.5 and a moss of 1, a
    // level face scores 1.425 and is covered, while an upright one scores 1.025 and is half
    // covered.
    const float growth = finish.normal.y * 0.4F + fractal(at * 2.6F) * 0.9F + noise(at * 30) * 0.15F;
    const float cover = ramp(0.95F, 1.1F, growth + hit.material.moss * 0.5F);
    if (cover > 0) {
        const Vec3 moss = mix(mood.grassDark, mood.grassLight, ramp(0.25F, 0.85F, noise(at * 4)));
        finish.albedo = mix(finish.albedo, moss * (0.5F + 0.7F * noise(at * 60)), cover);
    }
}

void addWeather(Finish& finish, const Hit& hit, const Mood& mood, float openSky) {
    const bool isLeaf = hit.material.surface == Surface::Leaf;
    const float wet = mood.wetness * openSky;
    // Dark colours lose most when wet: an albedo of 0.1 is multiplied by 0.61, one of 0.75 stays
    // as it is. Leaves skip the darkening but still take the gloss.
    finish.albedo *= mix(1, 0.55F + finish.albedo * 0.6F, isLeaf ? 0 : wet);
    finish.gloss = std::max(finish.gloss, wet * 0.55F);
    if (mood.snow > 0) {
        // Uses the untilted normal, so that grain does not break up the snow. With the noise at
        // 0.5 and a snow of 1, level ground scores 1 and is covered, and a wall scores 0 and stays
        // bare.
        const float lie = hit.normal.y + (fractal(hit.position * 4) - 0.5F) * 0.9F + (mood.snow - 1) * 0.7F;
        const float cover = ramp(0.28F, 0.4F, lie) * openSky;
        finish.albedo = mix(finish.albedo, snowColour * (0.9F + 0.15F * noise(hit.position * 40)), cover);
        finish.normal = unit(mix(finish.normal, hit.normal, cover * 0.7F));
    }
}

/// Far ground and rock take a coarser grain, as fields and crags, where the true one would be mere speckle.
Hit coarsened(Hit hit) {
    constexpr float start = 16;
    const Surface surface = hit.material.surface;
    if (hit.position.z > start && (surface == Surface::Soil || surface == Surface::Stone) && !hit.material.pattern) {
        // The squeeze starts at 1 where z is 16, so no seam shows. At z 32 the scale is 0.25: x
        // and y shrink to a quarter and z becomes 22. Patterned materials are left out because
        // their pattern reads the texture position.
        const float scale = square(start / hit.position.z);
        hit.position = hit.texture = {hit.position.x * scale, hit.position.y * scale, start * (1.5F - scale / 2)};
    }
    return hit;
}

} // namespace

Finish finishAt(const Hit& seen, const Mood& mood, float openSky) {
    const Hit hit = coarsened(seen);
    const Material& material = hit.material;
    Finish finish{material.pattern ? material.pattern(hit.texture, material.colour) : material.colour, hit.normal};
    addGrain(finish, hit);
    // These surfaces leave before the colour shift, moss and weather, so snow is not laid on snow
    // and a glow is not dimmed by wetness.
    if (material.surface == Surface::Glow || material.surface == Surface::Water || material.surface == Surface::Snow)
        return finish;
    // A painter never mixes quite the same colour twice.
    if (material.surface != Surface::Leaf)
        finish.albedo *= 1 + swirl(hit.position * 3) * Vec3{0.18, 0.09, 0.22};
    if (material.moss > 0)
        addMoss(finish, hit, mood);
    addWeather(finish, hit, mood, openSky);
    return finish;
}

// Moss and snow grow with how far the face points up, so walls and undersides keep the material's
// own colour. Patterns are ignored, and points indoors get no snow.
Vec3 roughColour(const Hit& hit, const Model& model) {
    const float facingUp = saturate(hit.normal.y);
    const Vec3 colour = mix(hit.material.colour, model.mood.grassLight * 0.6F, saturate(hit.material.moss * facingUp));
    return model.isIndoors(hit.position) ? colour : mix(colour, snowColour, model.mood.snow * facingUp);
}

} // namespace art::scenes
