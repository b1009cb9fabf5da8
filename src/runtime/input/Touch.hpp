#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Object.hpp"

namespace runtime::display {
class Node;
}

namespace runtime::input {

enum class TouchPhase {
    /// A mouse moved with no button down.
    Hover,
    Began,
    Moved,
    /// Still down, while the event is about another touch.
    Stationary,
    /// Lifted by the user.
    Ended,
    /// Taken away, as on suspension. It must trigger nothing, but a drag or a press is over.
    Cancelled
};

/// One finger, or the mouse. Positions are stage pixels.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    core::Point position;
    /// Before this event, and so equal to `position` unless it has just moved.
    core::Point previousPosition;
    core::Point startPosition;
    /// The clock's `elapsed` when it began.
    double startTime = 0;
    /// The node on which it began, or that the mouse is over.
    core::Weak<display::Node> target;
    /// A swipe, a pan or a pinch has taken it, so it is no longer a tap.
    bool claimed = false;

    /// Whether this is the last that is heard of it.
    bool finished() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    bool isDown() const { return phase != TouchPhase::Hover && !finished(); }

    core::Point locationIn(const display::Node* space) const;
    core::Point previousLocationIn(const display::Node* space) const;
    core::Point movementIn(const display::Node* space) const { return locationIn(space) - previousLocationIn(space); }

    /// Whether its target is `node` or a descendant.
    bool isTouching(const display::Node* node) const;
};

} // namespace runtime::input
