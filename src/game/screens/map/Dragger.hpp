#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Node.hpp"
#include "runtime/motion/Animatable.hpp"

namespace runtime::input {
struct Touch;
}

namespace game::screens::map {

/// Drags, flings and zooms the map, which stands at the centre of the view, by setting its pivot and its scale.
class Dragger : public Owner, public Animatable {
public:
    /// In screen pixels: a touch moves nothing until it has travelled this far.
    static constexpr double MOVE_THRESHOLD = 20;

    /// `mapWidth` and `mapHeight` are the size of the view. The map's present scale becomes the largest.
    Dragger(Node* container, Node* map, double mapWidth, double mapHeight);
    virtual ~Dragger() = default;

    bool enabled() const { return enabled_; }
    /// Either way, the view goes on from the map's present pivot, at rest.
    void setEnabled(bool enabled);

    /// Centres the view on a point of the map, as far as the edges allow. It works while disabled too.
    void moveMap(Point point);
    /// Shows the drag position: kept inside the limits, or if `elastic` a little beyond them.
    void limitMapPivot(bool elastic);

    void advanceTime(double dt) override;
    void dispose() { endOwned(); }

private:
    void onTouch(TouchEvent& event);
    void drag(const Touch& touch);
    void pinch(const Touch& first, const Touch& second);
    Point nearestInside(Point point) const;

    Weak<Node> container_;
    Ref<Node> map_;
    double largestScale_;
    double minX;
    double maxX;
    double minY;
    double maxY;

    /// The pivot that is asked for, which may lie beyond the limits.
    Point position_;
    /// In map units a frame.
    double speedX = 0;
    double speedY = 0;
    /// A fast mouse reports many small movements in one frame.
    Point movedThisFrame_;
    double travel_ = 0;
    bool dragging_ = false;
    bool enabled_ = false;
    bool zoomLogged_ = false;
};

} // namespace game::screens::map
