#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::hub {

/// The picture behind the screens: the hub's first child.
class Backdrop {
public:
    explicit Backdrop(Root& root);

    /// Covers the stage with the picture, under a black veil of that opacity.
    void draw(double veil);
    void addMenuBar(const Rect& area);
    void clear();
    /// Takes the place of the start-up picture from the next `draw` on.
    void setPicture(Bitmap picture);

private:
    Root& root_;
    Ref<Sprite> bgSprite;
    Ref<Image> bgImage;
    Ref<Texture> bg_bmp;
};

} // namespace game::hub
