#pragma once

#include "game/Prelude.hpp"

namespace game::ui {

/// Fits a scene into the screen above the item panel, and lets the player zoom and pan it so that the room it was
/// fitted into always stays filled. Where the whole scene would leave a band of that room empty, it covers the room
/// instead, and the player pans to what lies beyond its edges.
class ZoomAndPanWrapper : public Owner {
public:
    static constexpr const char* backgroundName = "gameBG";
    /// Twice the picture's own pixels, whatever the fit.
    static constexpr double maxScale = 2;

    /// `container` holds the background, under its name, and stands at the origin.
    ZoomAndPanWrapper(Sprite* container, int wid, int hei);

    /// The scale at which the scene fits, and the one at which it would fill the area above the panel.
    double minScale = 1;
    double fillRatio = 1;
    /// The fitted scene, the part of the screen that it covers, and the rest of the screen below that.
    Rect def_rect;
    Rect view_rect;
    Rect ui_rect;
    /// Set by every zoom step. Whoever brings the scene back to its fit clears it.
    bool outOfFitBounds = false;
    /// While it is set nothing moves the scene.
    bool disable = false;

    /// One step about the centre of the screen. A factor of 0 restores the fit.
    void manualZoom(double zoomOffset);
    double zoom() const;
    void setZoom(double factor) { manualZoom(factor); }

private:
    void fit();
    void update(Point about, double factor, Point pan = {});
    bool zoomAbout(Point about, double factor);
    void panBy(Point pan);
    bool checkPanBounds(double x, double y) const;

    Sprite* container_;
    int wid_;
    int hei_;
    int bgW = 0;
    int bgH = 0;
    /// `view_rect` in whole pixels.
    int minX = 0;
    int minY = 0;
    int minW = 0;
    int minH = 0;
};

} // namespace game::ui
