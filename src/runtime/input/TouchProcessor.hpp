#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/input/Touch.hpp"

#include <map>

namespace runtime::input {

struct WheelTurn {
    /// Of the mouse, in stage pixels.
    core::Point position;
    /// Positive away from the user.
    double delta = 0;
};

/// Turns the host's raw input, in stage pixels, into touch events on the current stage, each at once.
///
/// A touch goes to the topmost visible, touchable node and stays with it. Should that node leave the stage, it hears
/// that the touch is cancelled, and the nearest of its former ancestors that is still there gets the rest.
class TouchProcessor : public core::Service<TouchProcessor> {
public:
    /// Whatever the mouse is over.
    core::Signal<WheelTurn> wheelTurned;

    /// A touch that still has this id is cancelled first.
    void down(int id, core::Point position);
    /// These two ignore an id that is not down.
    void move(int id, core::Point position);
    void up(int id) { change(id, TouchPhase::Ended); }
    /// For suspension.
    void cancelAll();

    void hover(core::Point position);
    void wheel(core::Point position, double delta) { wheelTurned.emit({position, delta}); }

private:
    struct Contact {
        Touch touch;
        /// The target and its ancestors when the touch began.
        std::vector<core::Weak<display::Node>> route;
    };

    void change(int id, TouchPhase phase);
    void followRemovedTarget(int id);
    void dispatch(const Touch& touch);

    std::map<int, Contact> contacts_;
    Touch mouse_{.id = -1, .phase = TouchPhase::Hover};
};

} // namespace runtime::input
