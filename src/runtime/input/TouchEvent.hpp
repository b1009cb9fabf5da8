#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/core/Handle.hpp"
#include "runtime/display/Event.hpp"
#include "runtime/input/Touch.hpp"

#include <vector>

namespace runtime::input {

/// One change of one touch, bubbling from its target. It also shows the other touches that are down.
/// A node that the mouse has just left gets one in which no touch is touching it.
class TouchEvent : public display::Event {
public:
    static constexpr std::string_view touch = "touch";

    /// `touches` begins with the one that has changed.
    explicit TouchEvent(std::vector<Touch> touches) : Event(touch, true), touches_(std::move(touches)) {}

    /// The touch that the event is about.
    const Touch& changed() const { return touches_.front(); }
    const std::vector<Touch>& touches() const { return touches_; }

    /// The first touch on `node` or a descendant, the changed one before the others; or null.
    const Touch* getTouch(const display::Node* node) const;
    const Touch* getTouch(const display::Node* node, TouchPhase phase) const;
    std::vector<Touch> getTouches(const display::Node* node) const;

    /// Marks the touches on `node` as `claimed` for the rest of their lives.
    void claimTouches(const display::Node* node);

private:
    std::vector<Touch> touches_;
};

/// Listens to the touch events that reach `node`.
core::Handle listenForTouches(display::Node* node, core::Callback<TouchEvent&> listener);
/// Listens to one phase of them.
core::Handle listenForTouches(display::Node* node, TouchPhase phase, core::Callback<const Touch&> listener);

} // namespace runtime::input
