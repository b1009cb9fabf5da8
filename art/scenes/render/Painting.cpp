/*
 * Turns a lit model into a picture in two layers, background and foreground. Rays become grids of
 * samples, whose noisy soft light is smoothed before it meets the albedo; outlines and fog follow.
 * The background then gains sky, haze, sprites, veils, weather and bloom as linear light, and is
 * graded and dabbed last. Its pass also leaves a depth grid and a grade that later steps read, so
 * it has to run before the foreground.
 */
#include "art/scenes/render/Painting.hpp"

#include "art/scenes/render/Airbrush.hpp"
#include "art/scenes/render/Shading.hpp"
#include "art/scenes/render/Sprites.hpp"

namespace art::scenes {
namespace {

/// Shades what `look` finds along every ray; where it finds nothing the depth is the sky's.
Grid<Sample> trace(const Lighting& lighting, float sampling, auto look) {
    const Camera& camera = lighting.model().camera;
    Grid<Sample> samples(int(sceneWidth * sampling), int(sceneHeight * sampling));
    samples.each([&](int x, int y, Sample& sample) {
        // The ray goes through the middle of its sample, converted to scene pixels: at a sampling
        // of 1.5, sample 0 looks through 0.5 / 1.5 = 0.33.
        const Vec3 view = unit(camera.ray((x + 0.5F) / sampling, (y + 0.5F) / sampling));
        // The seed depends on the position alone, so a repaint draws the same noise.
        Random random(x + y * 8191);
        const std::optional<Hit> hit = look(camera.eye(), view);
        sample = hit ? shade(lighting, *hit, view, random) : Sample{.depth = skyDepth};
    });
    return samples;
}

/// Averages the soft light over ever wider neighbourhoods of the same surface; the texture stays sharp.
void smoothLight(Grid<Sample>& samples) {
    struct Guide {
        Vec3 normal;
        float depth;
    };
    Grid<Guide> guides(samples.width, samples.height);
    Image light(samples.width, samples.height), next = light;
    samples.each([&](int x, int y, const Sample& sample) {
        guides(x, y) = {sample.normal, sample.depth};
        light(x, y) = {sample.softLight, 1};
    });
    // Each pass reads `light` and writes `next`, and the swap makes the result the next pass's
    // input. The steps add up to a reach of 1 + 2 + 4 + 1 = 8 samples for nine reads a pass.
    for (const int step : {1, 2, 4, 1}) {
        next.each([&](int x, int y, Pixel& result) {
            const Guide& centre = guides(x, y);
            if (centre.depth == skyDepth)
                return;
            // Neighbours lose weight with their depth difference, relative to the distance. At
            // depth 10 the limit is 0.14: a neighbour 0.07 away counts half, and one 0.14 away not
            // at all, so light does not leak across outlines.
            const float tolerance = 1 / (centre.depth * 0.014F);
            // Alpha gathers the weights, and the tiny start value keeps the division below from
            // being by zero.
            Pixel sum{{}, 1e-9F};
            for (const int row : {std::max(y - step, 0), y, std::min(y + step, samples.height - 1)})
                for (const int column : {std::max(x - step, 0), x, std::min(x + step, samples.width - 1)}) {
                    const int index = row * samples.width + column;
                    const Guide& other = guides.cells[index];
                    const float alike = std::max(0.0F, dot(centre.normal, other.normal));
                    const float near = std::max(0.0F, 1 - std::abs(other.depth - centre.depth) * tolerance);
                    sum = sum + light.cells[index] * (square(square(alike)) * near);
                }
            result = sum * (1 / sum.alpha);
        });
        std::swap(light, next);
    }
    samples.each([&](int x, int y, Sample& sample) { sample.softLight = light(x, y).colour; });
}

/// Linear light with inked outlines and fog; transparent where the sky shows.
Image develop(const Lighting& lighting, Grid<Sample>& samples, float sampling) {
    smoothLight(samples);
    const int reach = std::max(1, int(sampling * 1.4F));
    Image light(samples.width, samples.height);
    light.each([&](int x, int y, Pixel& pixel) {
        const Sample& sample = samples(x, y);
        if (sample.depth == skyDepth)
            return;
        // On a flat surface two opposite neighbours add up to about twice the centre's depth. At
        // depth 10 with neighbours at 10 and 11 the excess is 21 / 10 - 2 = 0.1, which gives full
        // ink. Seen from the far side it is 21 / 11 - 2, below zero, so the line falls on the
        // nearer thing.
        const float beyond = std::max(samples(x - reach, y).depth + samples(x + reach, y).depth,
                                      samples(x, y - reach).depth + samples(x, y + reach).depth);
        const float edge = ramp(0.003F, 0.02F, beyond / sample.depth - 2) * std::min(1.0F, sampling);
        const Vec3 colour = (sample.albedo * sample.softLight + sample.crisp) * mix(1, ink, edge);
        const Vec3 point = lighting.model().camera.at(x / sampling, y / sampling, sample.depth);
        pixel = {lighting.sky().throughFog(lower(higher(0, colour), 30), point), 1};
    });
    return light;
}

void addSkyAndHaze(Image& light, const Painting& painting, const Lighting& lighting, float sampling) {
    // Haze is computed for every fourth light pixel each way, as it varies slowly; this is its
    // resolution in haze pixels per scene pixel.
    const float coarse = sampling / 4;
    Image haze(light.width / 4, light.height / 4);
    haze.each([&](int x, int y, Pixel& pixel) {
        const float sceneX = (x + 0.5F) / coarse, sceneY = (y + 0.5F) / coarse;
        // Nine different offsets tile every 3 by 3 block, from 0.5 / 9 to 8.5 / 9, and the blur
        // below averages them. At x = 4, y = 2 it is (1 + 6 + 0.5) / 9 = 0.83.
        const float jitter = (x % 3 + y % 3 * 3 + 0.5F) / 9;
        pixel.colour = lighting.haze(sceneX, sceneY, painting.depthAt(sceneX, sceneY), jitter);
    });
    haze = blurred(haze, 1);
    light.each([&](int x, int y, Pixel& pixel) {
        // `develop` left alpha at 0 where the ray met nothing. The haze is added afterwards, so it
        // lies over the sky too.
        if (pixel.alpha == 0)
            pixel = {lighting.sky().colour(unit(lighting.model().camera.ray(x / sampling, y / sampling))), 1};
        pixel.colour += sample(haze, (x + 0.5F) / 4, (y + 0.5F) / 4).colour;
    });
}

Image finish(Image light, const Grade& grade, float sampling, int width) {
    light.each([&](int x, int y, Pixel& pixel) {
        if (pixel.alpha > 0)
            pixel.colour = grade.apply(pixel.colour, x / sampling, y / sampling);
    });
    // The radius is in scene pixels and the image is still at sampling resolution, so it is scaled
    // first: 2.3 * 1.5 = 3.45 samples.
    return resized(dabbed(light, brushRadius * sampling), width, width * sceneHeight / sceneWidth);
}

Image backgroundLight(const Lighting& lighting, float sampling, Grid<float>& depth) {
    Grid<Sample> samples = trace(lighting, sampling, [&](Vec3 eye, Vec3 view) { return lighting.look(eye, view); });
    depth = {samples.width, samples.height};
    std::ranges::transform(samples.cells, depth.cells.begin(), &Sample::depth);
    return develop(lighting, samples, sampling);
}

Image paintForeground(const Lighting& lighting, const Grade& grade, Quality quality) {
    const float sampling = quality.sampling / 2;
    // Rays meet the foreground alone, so whatever they miss stays transparent, while the light on
    // it still comes from the whole `lighting`.
    const Tracer tracer({&lighting.model().foreground}, Tracer::Use::ManyRays);
    Grid<Sample> samples = trace(lighting, sampling, [&](Vec3 eye, Vec3 view) { return tracer.cast(eye, view); });
    return blurred(finish(develop(lighting, samples, sampling), grade, sampling, quality.width), 1);
}

} // namespace

Painting paint(const Lighting& lighting, Quality quality) {
    const Model& model = lighting.model();
    Painting painting;
    Image light = backgroundLight(lighting, quality.sampling, painting.depth);
    addSkyAndHaze(light, painting, lighting, quality.sampling);
    // The grade is measured once sky and haze are in, but before the sprites, which need its
    // exposure to cancel it out. The foreground reuses it so that both layers match.
    painting.grade = Grade::forPicture(light, model.mood, model.air.brightness);
    paintSprites(light, painting.depth, model, painting.grade.exposure);
    for (const Veil& veil : model.veils)
        veil({light, painting.depth}, painting.grade.exposure);
    paintWeather(light, painting.depth, model);
    addBloom(light, painting.grade.exposure);
    painting.background = finish(std::move(light), painting.grade, quality.sampling, quality.width);
    sharpen(painting.background);
    painting.foreground = paintForeground(lighting, painting.grade, quality);
    return painting;
}

Image Painting::flattened() const {
    Image image = background;
    draw(image, {foreground});
    return image;
}

Image Painting::depthMap() const {
    Image map(sceneWidth / 2, sceneHeight / 2);
    map.each([&](int x, int y, Pixel& pixel) { pixel.colour = 1 / depthAt(x * 2, y * 2); });
    map = blurred(map, 9);
    std::vector<float> sorted;
    for (const Pixel& pixel : map.cells)
        sorted.push_back(pixel.colour.z);
    std::ranges::sort(sorted);
    const float median = sorted[sorted.size() / 2];
    // Twice the larger distance from the median maps everything into about 0 to 1. With a median
    // of 0.1 and extremes of 0.02 and 0.5 the span is 0.8, so the nearest point reaches 1 and the
    // furthest 0.4. The lower limit avoids dividing by zero when the depth is uniform.
    const float span = 2 * std::max({median - sorted.front(), sorted.back() - median, 1e-3F});
    for (Pixel& pixel : map.cells)
        pixel = {saturate(128 / 255.0F + (pixel.colour.z - median) / span), 1};
    return map;
}

} // namespace art::scenes
