#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {

/// A scene's picture as a button of a `ThumbnailGrid`. It dims while it is pressed, and its pivot is its centre.
class Thumbnail : public Sprite {
public:
    const int idx;
    /// The page of the grid that it is on.
    int screenIDX = 0;

    Rect localBounds() const override { return frame; }

protected:
    /// `size` is the width; the height follows the proportions of the first scene.
    Thumbnail(int size, int idx, double scaleFactor);

    /// A press has ended inside it.
    virtual void onTapped() = 0;

    /// Darkens the picture and puts a padlock on it, which it returns.
    Ref<Image> showLocked();
    /// Adds a mark to the picture's top right corner. Its height and inset are shares of the picture's width.
    void addMark(Node* mark, double height, double inset);

    double border;
    Rect frame;
    Ref<Image> picture;
};

} // namespace game::ui
