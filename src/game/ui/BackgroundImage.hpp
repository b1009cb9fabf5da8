#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"

namespace game::ui {

/// Shows the start-up picture, which all instances share.
class BackgroundImage : public Image {
public:
    static inline Ref<Texture>& _BITMAP_DATA = perGame<Ref<Texture>>();

    BackgroundImage() : Image(_BITMAP_DATA) {}
    /// Makes `picture` the shared one.
    explicit BackgroundImage(Bitmap picture) : Image(_BITMAP_DATA = opaqueTexture(std::move(picture))) {}

    /// The picture on a white ground.
    static Ref<Texture> opaqueTexture(Bitmap picture);
};

} // namespace game::ui
