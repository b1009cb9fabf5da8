#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {

class ShadowTextField;

/// The strip at the foot of the gallery: two arrows around the picture's number, the link to the wallpaper app if there
/// is one, and the menu button.
class GalleryBar : public Sprite {
public:
    struct Actions {
        Callback<> previous;
        Callback<> next;
        Callback<> menu;
    };

    /// It places itself on the screen.
    GalleryBar(int margin, int pictureCount, const Actions& actions);

    void showIndex(int index);

private:
    Ref<Node> addIcon(const char* glyph, Callback<> action);
    void addCounter(int centreX);
    void addWallpaperLink(double left, double rightmost);

    int pictureCount_;
    int barHeight_;
    Ref<ShadowTextField> counter_;
};

} // namespace game::ui
