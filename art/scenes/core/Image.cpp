/*
 * Filters, scales, crops and lays images over each other. Colours are premultiplied, so pixels can
 * be summed and averaged without a look at their alpha. The blurs and the scaling rely on Grid
 * giving the nearest cell beyond an edge, while cropping and drawing test the bounds themselves.
 */
#include "art/scenes/core/Image.hpp"

namespace art::scenes {
namespace {

Image boxBlurAcross(const Image& image, int radius) {
    Image result(image.width, image.height);
    forEachRow(image.height, [&](int y) {
        Pixel sum;
        for (int x = -radius; x <= radius; ++x)
            sum = sum + image(x, y);
        for (int x = 0; x < image.width; ++x) {
            result(x, y) = sum * (1.0F / float(2 * radius + 1));
            // The sum slides along instead of being added up afresh, so the cost per pixel does
            // not grow with the radius. With radius 1 at x = 0 it holds cells -1, 0 and 1; cell 2
            // enters and cell -1 leaves.
            sum = sum + image(x + radius + 1, y) + image(x - radius, y) * -1;
        }
    });
    return result;
}

// Keeps one running sum per column and walks along the rows as they lie in memory. Each row needs
// the sums left by the one above, so rows cannot be shared among threads. `result` must be another
// image, because rows already passed are read again when they leave the window.
void boxBlurDown(const Image& image, int radius, Image& result) {
    std::vector<Pixel> sums(image.width);
    for (int y = -radius; y <= radius; ++y)
        for (int x = 0; x < image.width; ++x)
            sums[x] = sums[x] + image(x, y);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            result(x, y) = sums[x] * (1.0F / float(2 * radius + 1));
            sums[x] = sums[x] + image(x, y + radius + 1) + image(x, y - radius) * -1;
        }
}

} // namespace

Image resized(const Image& image, int width, int height) {
    Image result(width, height);
    // Samples per axis, rounded up so that shrinking skips no column: from 1000 to 300 wide gives
    // 4, and enlarging gives 1. The width alone decides, for rows too.
    const int taps = (image.width + width - 1) / width;
    const float stepX = float(image.width) / float(width * taps), stepY = float(image.height) / float(height * taps);
    result.each([&](int x, int y, Pixel& pixel) {
        for (int j = 0; j < taps; ++j)
            for (int i = 0; i < taps; ++i)
                pixel = pixel + sample(image, (x * taps + i + 0.5F) * stepX, (y * taps + j + 0.5F) * stepY);
        pixel = pixel * (1.0F / float(taps * taps));
    });
    return result;
}

Image blurred(Image image, int radius) {
    // Two box passes in a row weigh the neighbours like a tent, which hides the hard edge of a
    // single box.
    for (int pass = 0; pass < 2; ++pass)
        boxBlurDown(boxBlurAcross(image, radius), radius, image);
    return image;
}

Image cropped(const Image& image, int x, int y, int width, int height) {
    Image result(width, height);
    result.each([&](int i, int j, Pixel& pixel) {
        if (image.contains(x + i, y + j))
            pixel = image(x + i, y + j);
    });
    return result;
}

Patch trimmed(const Patch& patch) {
    constexpr float faintest = 0.008F;
    const Image& image = patch.image;
    // The limits start inside out, so the first visible pixel sets all four, and `right` stays at
    // -1 if there is none.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image(x, y).alpha > faintest) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    if (right < 0)
        return {};
    return {cropped(image, left, top, right - left + 1, bottom - top + 1), patch.x + left, patch.y + top};
}

void draw(Image& target, const Patch& patch) {
    for (int y = 0; y < patch.image.height; ++y)
        for (int x = 0; x < patch.image.width; ++x)
            if (target.contains(patch.x + x, patch.y + y)) {
                Pixel& below = target(patch.x + x, patch.y + y);
                below = over(patch.image(x, y), below);
            }
}

} // namespace art::scenes
