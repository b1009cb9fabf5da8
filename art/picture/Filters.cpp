/*
 * Resizes and blurs pictures with filters that work on one axis at a time. A picture is split into
 * four float planes, each plane is filtered along its rows and transposed, and a second such pass
 * filters the other axis and turns the plane upright again. Merging then divides the colours by
 * alpha and rounds to bytes. Resizing and blurring share all of this and differ in the weights,
 * which are worked out for each axis before any sample is touched.
 */
#include "art/picture/Filters.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace art::picture {
namespace {

using Plane = std::vector<float>;
/// Red, green and blue premultiplied by alpha, then alpha.
using Planes = std::array<Plane, 4>;

/// The weights that one output sample gives to a run of input samples.
struct Taps {
    // The input sample that `weights[0]` belongs to; the others follow it without gaps.
    int first = 0;
    std::vector<float> weights;
};
using Filter = std::vector<Taps>;

Planes split(const Picture& picture) {
    Planes planes;
    for (Plane& plane : planes)
        plane.reserve(picture.pixels().size());
    for (const Pixel pixel : picture.pixels()) {
        // Alpha runs from 0 to 1 while colours keep their scale to 255: red 200 with alpha 51 is
        // stored as 40 and 0.2.
        const float alpha = pixel.a / 255.f;
        planes[0].push_back(pixel.r * alpha);
        planes[1].push_back(pixel.g * alpha);
        planes[2].push_back(pixel.b * alpha);
        planes[3].push_back(alpha);
    }
    return planes;
}

Picture merge(const Planes& planes, int width, int height) {
    // The resize kernel has negative parts, so sums can leave the range and must be clamped before
    // the cast. Adding a half makes the cast round.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f) + 0.5f); };
    Picture picture(width, height);
    for (std::size_t i = 0; i < planes[3].size(); ++i) {
        const float alpha = planes[3][i];
        // Pixels whose alpha rounds to 0 stay clear, which also keeps a zero or negative alpha out
        // of the divisions.
        if (byte(alpha * 255) > 0)
            picture.pixels()[i] = {byte(planes[0][i] / alpha), byte(planes[1][i] / alpha), byte(planes[2][i] / alpha),
                                   byte(alpha * 255)};
    }
    return picture;
}

/// Samples `kernel`, which reaches `radius` input samples each way, to turn `from` samples into `to`.
template <typename Kernel>
Filter makeFilter(int from, int to, float radius, Kernel kernel) {
    Filter filter(to);
    for (int i = 0; i < to; ++i) {
        // Lines up pixel centres, not corners: from 4 samples to 2, output 0 is centred on 0.5,
        // midway between inputs 0 and 1.
        const float centre = (i + 0.5f) * from / to - 0.5f;
        const int low = static_cast<int>(std::ceil(centre - radius));
        const int high = static_cast<int>(std::floor(centre + radius));
        Taps& taps = filter[i];
        taps.first = std::clamp(low, 0, from - 1);
        taps.weights.resize(std::clamp(high, 0, from - 1) - taps.first + 1);
        float sum = 0;
        for (int j = low; j <= high; ++j) {
            const float weight = kernel(j - centre);
            // Positions outside the input add their weight to the nearest edge sample, so `low` -2
            // puts the weights of -2, -1 and 0 all on sample 0.
            taps.weights[std::clamp(j, 0, from - 1) - taps.first] += weight;
            sum += weight;
        }
        // Weights that add up to 1 leave an even area unchanged.
        for (float& weight : taps.weights)
            weight /= sum;
    }
    return filter;
}

Filter resizeFilter(int from, int to) {
    // Shrinking widens the kernel so that no input is skipped: 8 samples to 2 gives a spread of 4
    // and a reach of 8. Enlarging keeps it at 1.
    const float spread = std::max(1.f, static_cast<float>(from) / to);
    return makeFilter(from, to, 2 * spread, [spread](float distance) {
        const float t = std::abs(distance) / spread;
        // The curve is 1 at distance 0, and 0 at 1 and 2, so resizing to the same size returns the
        // samples themselves.
        return t < 1 ? (1.5f * t - 2.5f) * t * t + 1 : ((2.5f - 0.5f * t) * t - 4) * t + 2;
    });
}

Filter blurFilter(int size, float sigma) {
    // At three sigmas the weight has fallen to about 0.011 of its peak, so the rest is cut off.
    return makeFilter(size, size, std::ceil(3 * sigma),
                      [sigma](float distance) { return std::exp(-distance * distance / (2 * sigma * sigma)); });
}

/// Filters each row and stores it as a column, so that two passes filter both ways.
Plane filterAndTranspose(const Plane& source, std::size_t width, const Filter& filter) {
    const std::size_t height = source.size() / width;
    Plane result(filter.size() * height);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < filter.size(); ++x) {
            const float* sample = &source[y * width + filter[x].first];
            float sum = 0;
            for (const float weight : filter[x].weights)
                sum += weight * *sample++;
            result[x * height + y] = sum;
        }
    }
    return result;
}

Plane filtered(const Plane& source, int width, const Filter& across, const Filter& down) {
    // After the first pass a row is as long as the source was high, hence the second width.
    return filterAndTranspose(filterAndTranspose(source, width, across), source.size() / width, down);
}

} // namespace

Picture resized(const Picture& source, int width, int height) {
    // The filters need at least one sample on each side. An empty source gives a clear picture of
    // the size asked for, and a negative size throws.
    if (source.empty() || width <= 0 || height <= 0)
        return Picture(width, height);
    const Filter across = resizeFilter(source.width(), width);
    const Filter down = resizeFilter(source.height(), height);
    Planes planes = split(source);
    for (Plane& plane : planes)
        plane = filtered(plane, source.width(), across, down);
    return merge(planes, width, height);
}

Picture blurred(const Picture& source, float sigma) {
    Planes planes = split(source);
    for (Plane& plane : planes)
        blur(plane, source.width(), sigma);
    return merge(planes, source.width(), source.height());
}

void blur(std::vector<float>& plane, int width, float sigma) {
    // A sigma of 0 would divide by zero in the kernel, so the plane is left as it is.
    if (plane.empty() || sigma <= 0)
        return;
    const int height = static_cast<int>(plane.size()) / width;
    plane = filtered(plane, width, blurFilter(width, sigma), blurFilter(height, sigma));
}

} // namespace art::picture
