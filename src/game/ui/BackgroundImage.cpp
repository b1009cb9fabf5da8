/*
 * Flattens a picture onto white, so that the shared start-up texture has no transparent pixels.
 */
#include "game/ui/BackgroundImage.hpp"

namespace game::ui {

Ref<Texture> BackgroundImage::opaqueTexture(Bitmap picture) {
    for (std::size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4)
        if (const int white = 255 - picture.pixels[pixel + 3])
            for (std::size_t channel = pixel; channel < pixel + 4; ++channel)
                picture.pixels[channel] += white;
    const auto texture = make<Texture>(std::move(picture));
    texture->setName("startup");
    return texture;
}

} // namespace game::ui
