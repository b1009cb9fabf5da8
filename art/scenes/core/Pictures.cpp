/*
 * Converts between byte pixels with straight alpha and float pixels with premultiplied alpha,
 * without any change between display values and linear light.
 */
#include "art/scenes/core/Pictures.hpp"

namespace art::scenes {

Image toImage(const picture::Picture& picture) {
    Image image(picture.width(), picture.height());
    std::ranges::transform(picture.pixels(), image.cells.begin(), [](picture::Pixel pixel) {
        return Pixel{Vec3(pixel.r, pixel.g, pixel.b) / 255, 1} * (pixel.a / 255.0F);
    });
    return image;
}

picture::Picture toPicture(const Image& image) {
    // Light brighter than white is cut to 255, and the added half rounds to the nearest byte.
    const auto byte = [](float value) { return std::uint8_t(saturate(value) * 255 + 0.5F); };
    picture::Picture picture(image.width, image.height);
    std::ranges::transform(image.cells, picture.pixels().begin(), [&](const Pixel& pixel) -> picture::Pixel {
        // An alpha that rounds to 0 leaves early, which also avoids dividing by zero below.
        if (byte(pixel.alpha) == 0)
            return {};
        const Vec3 colour = pixel.colour / pixel.alpha;
        return {byte(colour.x), byte(colour.y), byte(colour.z), byte(pixel.alpha)};
    });
    return picture;
}

} // namespace art::scenes
