/*
 * Finds an exposure for linear light, spreads its highlights, turns it into display colours, and
 * repaints and sharpens pictures. Grade::forPicture measures tone with nearly the same curve that
 * Grade::apply later uses, so the two must change together. addBloom works on light not yet
 * exposed and takes the exposure only to judge what will look bright, while sharpen clamps to 0 to
 * 1 and so belongs after grading. dabbed builds tap tables with makeTaps, and dabAt reads a
 * bordered copy through them.
 */
#include "art/scenes/render/Brushwork.hpp"

#include "art/scenes/core/Noise.hpp"
#include "art/scenes/stage/Camera.hpp"

#include <array>

namespace art::scenes {
namespace {

constexpr int sectors = 8;
constexpr int tapsPerSector = 5;

/// Offsets, in cells of an image, of the taps of each sector around a pixel.
using Taps = std::array<std::array<int, tapsPerSector>, sectors>;

// The first tap of each sector is the pixel itself; the others zigzag about 18 degrees to either
// side of the sector's axis. At radius 10 they lie 0, 3.8, 6.2, 8.2 and 10 cells out before
// rounding. The offsets hold only for an image whose rows are `rowLength` cells long.
Taps makeTaps(float radius, int rowLength) {
    Taps taps;
    for (int sector = 0; sector < sectors; ++sector)
        for (int i = 0; i < tapsPerSector; ++i) {
            const Vec3 offset = around(sector * 2 * pi / sectors + (i % 2 ? 0.32F : -0.32F)) *
                                (radius * std::pow(float(i) / (tapsPerSector - 1), 0.7F));
            taps[sector][i] = int(std::lround(offset.z)) * rowLength + int(std::lround(offset.x));
        }
    return taps;
}

/// A Kuwahara filter: the mean of the sectors, each weighted by how even it is.
Pixel dabAt(const Pixel* centre, const Taps& taps) {
    using Lanes = float __attribute__((vector_size(16), may_alias));
    Lanes sum{};
    float weights = 0;
    for (const auto& sector : taps) {
        Lanes mean{}, squares{};
        for (const int offset : sector) {
            // Reads a whole pixel as four floats, so Pixel must stay 16 bytes, suitably aligned,
            // with the colour first and alpha last.
            const Lanes value = *reinterpret_cast<const Lanes*>(centre + offset);
            mean += value;
            squares += value * value;
        }
        mean *= 1.0F / tapsPerSector;
        const Lanes spread = squares * (1.0F / tapsPerSector) - mean * mean;
        // An even sector far outweighs a mixed one: a spread of 0 weighs about 2 million, one of
        // 0.01 about 8,700. The small constant prevents division by zero, and the maximum catches
        // rounding below zero.
        const float weight = 1 / square(std::max(0.0F, spread[0] + spread[1] + spread[2]) + 0.0007F);
        sum += mean * weight;
        weights += weight;
    }
    return Pixel{{sum[0], sum[1], sum[2]}, sum[3]} * (1 / weights);
}

} // namespace

Grade Grade::forPicture(const Image& light, const Mood& mood, float brightness) {
    constexpr float targetTone = 0.42F;
    constexpr std::size_t stride = 97;
    // Bisects for the exposure at which the mean tone is on target.
    float low = 0.2F, high = 12;
    for (int round = 0; round < 12; ++round) {
        // The geometric mean halves the range in ratio; after twelve rounds the ends differ by
        // about 0.1 percent. A black picture drives the exposure up to nearly 12.
        const float exposure = std::sqrt(low * high);
        float sum = 0, count = 0;
        for (std::size_t i = 0; i < light.cells.size(); i += stride, ++count) {
            const float value = std::max(0.0F, luma(light.cells[i].colour)) * exposure;
            sum += std::sqrt(value / (value + 0.62F));
        }
        (sum / count < targetTone * mood.brightness * brightness ? low : high) = exposure;
    }
    return {low, mood.saturation, mood.shadowTint};
}

Vec3 Grade::apply(Vec3 light, float x, float y) const {
    const float vignette = 1 - 0.45F * ramp(0.32F, 0.8F, length({x / sceneWidth - 0.5F, y / sceneHeight - 0.5F, 0}));
    Vec3 c = higher(mix(luma(light), light, saturation) * (exposure * vignette), 0);
    // Bright light keeps part of its hue instead of burning out to white.
    const auto compressed = [](Vec3 value) { return lower(value * (1 + value * 0.05F) / (value + 0.62F), 1); };
    const float peak = std::max({c.x, c.y, c.z, 1e-6F});
    // The second colour scales all channels by one factor, which keeps their ratios; the floor on
    // `peak` spares black a division by zero.
    c = mix(compressed(c), c * (compressed(peak).x / peak), 0.42F);
    c = {std::sqrt(c.x), std::sqrt(c.y), std::sqrt(c.z)};
    c = mix(c, c * c * (3 - 2 * c), 0.4F);
    return lower(c + shadowTint * square(1 - luma(c)), 1);
}

void addBloom(Image& light, float exposure) {
    Image bright = resized(light, sceneWidth / 4, sceneHeight / 4);
    for (Pixel& pixel : bright.cells)
        pixel.colour *= 0.1F * ramp(0.7F, 2.4F, luma(pixel.colour) * exposure);
    Image glow = blurred(bright, 3);
    const Image wide = blurred(bright, 14);
    glow.each([&](int x, int y, Pixel& pixel) { pixel = pixel + wide(x, y); });
    const float scale = float(glow.width) / float(light.width);
    light.each([&](int x, int y, Pixel& pixel) { pixel.colour += sample(glow, x * scale, y * scale).colour; });
}

Image dabbed(const Image& image, float radius) {
    // The widest brush reaches 1.3 times the radius, so this border keeps every tap inside the
    // padded cells. For a radius of 5 it is 8 cells, and the farthest tap is 7 away at most.
    const int margin = int(radius * 1.4F) + 1;
    Image padded(image.width + 2 * margin, image.height + 2 * margin);
    padded.each([&](int x, int y, Pixel& pixel) { pixel = image(x - margin, y - margin); });
    const std::array brushes{makeTaps(radius * 0.7F, padded.width), makeTaps(radius, padded.width),
                             makeTaps(radius * 1.3F, padded.width)};
    Image result(image.width, image.height);
    result.each([&](int x, int y, Pixel& pixel) {
        if (image(x, y).alpha <= 0)
            return;
        // Slanting strokes vary the size of the brush and the paint on it.
        const Vec3 stroke = swirl(Vec3{x + y * 0.6F, y * 0.4F - x * 0.24F, 0.5} * (0.45F / radius));
        pixel = dabAt(&padded(x + margin, y + margin), brushes[(stroke.z > -0.25F) + (stroke.z > 0.25F)]);
        pixel.colour *= 1 + stroke.x * 0.02F + Vec3{0.008, 0, -0.012} * stroke.y;
    });
    return result;
}

void sharpen(Image& image) {
    const Image fine = blurred(image, 1), broad = blurred(image, image.width / 55);
    image.each([&](int x, int y, Pixel& pixel) {
        const Vec3 detail = (pixel.colour - fine(x, y).colour) * 0.6F + luma(pixel.colour - broad(x, y).colour) * 0.2F;
        pixel.colour = lower(higher(pixel.colour + detail, 0), 1);
    });
}

} // namespace art::scenes
