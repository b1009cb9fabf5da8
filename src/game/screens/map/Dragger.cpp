/*
 * Lets the player drag, fling and pinch a map by moving its pivot and scale. Touch events change
 * position_, the wanted pivot, which may lie beyond an edge; limitMapPivot turns it into the pivot
 * that is shown. Once the finger is up, advanceTime carries on each frame with the fling or the
 * way back to the edge.
 */
#include "game/screens/map/Dragger.hpp"

#include "game/utils/log.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/motion/FrameScheduler.hpp"

#include <algorithm>

namespace game::screens::map {
namespace {

/// The share of a pull beyond an edge that the view follows.
constexpr double elasticity = 0.2;
/// In map units a second.
constexpr double edgeReturnSpeed = 10000;
constexpr double zoomRange = 3;

// What is left of the speed after a frame.
constexpr double flingDecay = 0.95;
// Applies while a finger is down, so resting before letting go weakens the throw: a speed of 100
// falls to about 11 in ten frames.
constexpr double heldDecay = 0.8;

// Compares sizes but keeps the sign, so a slow last movement does not replace a stronger one
// before it.
void keepStronger(double& speed, double movement) {
    if (std::abs(movement) > std::abs(speed))
        speed = movement;
}

// Subtracts because the pivot moves against the finger. Speed is per frame: from 100 it takes 90
// frames to drop below 1, after about 1980 units.
void fling(double& position, double& speed) {
    position -= speed;
    speed *= flingDecay;
    if (std::abs(speed) < 1)
        speed = 0;
}

} // namespace

// The scale the map arrives with becomes the largest. The bounds keep the pivot half a view from
// the edges, in map units: with a view 640 wide, a scale of 2 and a scaled map width of 4000, x
// runs from 160 to 1840.
Dragger::Dragger(Node* container, Node* map, double mapWidth, double mapHeight)
    : container_(container), map_(map), largestScale_(map->scale()), minX(mapWidth / 2 / largestScale_),
      maxX((map->width() - mapWidth / 2) / largestScale_), minY(mapHeight / 2 / largestScale_),
      maxY((map->height() - mapHeight / 2) / largestScale_) {
    moveMap(map->pivot());
    listenForTouches(container, {this, &Dragger::onTouch});
    scheduler().add(this).survivesStopAll();
}

// Starts again from the pivot on show, without any leftover speed or overshoot.
void Dragger::setEnabled(bool enabled) {
    enabled_ = enabled;
    position_ = map_->pivot();
    speedX = speedY = 0;
    dragging_ = false;
}

void Dragger::moveMap(Point point) {
    position_ = point;
    limitMapPivot(false);
}

Point Dragger::nearestInside(Point point) const {
    // If the map is smaller than the view, the minimum exceeds the maximum. This order then gives
    // the maximum, whereas std::clamp would be undefined.
    return {std::min(std::max(point.x, minX), maxX), std::min(std::max(point.y, minY), maxY)};
}

void Dragger::limitMapPivot(bool elastic) {
    const Point inside = nearestInside(position_);
    if (!elastic)
        position_ = inside;
    // A position 50 beyond an edge is shown 10 beyond it, while position_ keeps the full 50.
    map_->setPivot(inside + (position_ - inside) * elasticity);
}

void Dragger::onTouch(TouchEvent& event) {
    if (!enabled_)
        return;
    const std::vector<Touch> touches = event.getTouches(container_);
    if (touches.size() == 1) {
        drag(touches[0]);
    } else if (touches.size() == 2) {
        event.claimTouches(container_);
        pinch(touches[0], touches[1]);
    }
}

void Dragger::drag(const Touch& touch) {
    dragging_ = touch.isDown();
    // A new touch also stops a fling that is still running.
    if (touch.phase == TouchPhase::Began)
        speedX = speedY = travel_ = 0;
    if (touch.phase != TouchPhase::Moved)
        return;

    const Point onScreen = touch.movementIn(container_);
    // Adds up the path and not the net distance, so moving to and fro counts as well. Movement
    // before the threshold is dropped, not made up for later.
    travel_ += std::abs(onScreen.x) + std::abs(onScreen.y);
    if (travel_ < MOVE_THRESHOLD)
        return;
    const Point movement = onScreen * (1 / map_->scale());
    position_ = position_ - movement;
    // Several moves can arrive within one frame, so the speed is judged by their sum.
    movedThisFrame_ = movedThisFrame_ + movement;
    keepStronger(speedX, movedThisFrame_.x);
    keepStronger(speedY, movedThisFrame_.y);
    limitMapPivot(true);
}

void Dragger::pinch(const Touch& first, const Touch& second) {
    const double distance = (first.locationIn(container_) - second.locationIn(container_)).length();
    const double before = (first.previousLocationIn(container_) - second.previousLocationIn(container_)).length();
    // Fingers that were at the same point give no ratio and would divide by zero.
    if (before == 0)
        return;
    const double smallestScale = largestScale_ / zoomRange;
    map_->setScale(std::clamp(map_->scale() * distance / before, smallestScale, largestScale_));
    if (map_->scale() == smallestScale && !std::exchange(zoomLogged_, true))
        log("Map Zoom");
}

void Dragger::advanceTime(double dt) {
    // Cleared even while disabled, so that no old movement counts once dragging is possible again.
    movedThisFrame_ = {};
    if (!enabled_)
        return;
    if (dragging_) {
        speedX *= heldDecay;
        speedY *= heldDecay;
        return;
    }
    const Point wayBack = nearestInside(position_) - position_;
    const bool returning = wayBack != Point{};
    if (returning) {
        // At 60 frames a second this is about 167 units on each axis; the clamp prevents
        // overshooting the edge.
        const double step = edgeReturnSpeed * dt;
        position_ = position_ + Point{std::clamp(wayBack.x, -step, step), std::clamp(wayBack.y, -step, step)};
        speedX = speedY = 0;
    }
    fling(position_.x, speedX);
    fling(position_.y, speedY);
    // Elastic only on the way back. Otherwise the position is cut off at the bounds, so a fling
    // ends at the edge without passing it.
    limitMapPivot(returning);
}

} // namespace game::screens::map
