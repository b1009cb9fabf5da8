/*
 * Finds and claims the touches of an event that lie on a node, and registers touch listeners.
 * Lookups scan from the front, where the changed touch is, so it wins over the others.
 */
#include "runtime/input/TouchEvent.hpp"

#include "runtime/display/Node.hpp"

namespace runtime::input {

const Touch* TouchEvent::getTouch(const display::Node* node) const {
    for (const Touch& candidate : touches_)
        if (candidate.isTouching(node))
            return &candidate;
    return nullptr;
}

const Touch* TouchEvent::getTouch(const display::Node* node, TouchPhase phase) const {
    for (const Touch& candidate : touches_)
        if (candidate.phase == phase && candidate.isTouching(node))
            return &candidate;
    return nullptr;
}

std::vector<Touch> TouchEvent::getTouches(const display::Node* node) const {
    std::vector<Touch> found = touches_;
    // Filters a copy, in which the order is kept; later claims on the event do not show in it.
    std::erase_if(found, [node](const Touch& candidate) { return !candidate.isTouching(node); });
    return found;
}

void TouchEvent::claimTouches(const display::Node* node) {
    // An earlier claim by another node is kept. The flags are set on the event's own touches, and
    // `TouchProcessor` carries them over to later events.
    for (Touch& candidate : touches_)
        candidate.claimed = candidate.claimed || candidate.isTouching(node);
}

core::Handle listenForTouches(display::Node* node, core::Callback<TouchEvent&> listener) {
    return node->on<TouchEvent>(TouchEvent::touch, std::move(listener));
}

core::Handle listenForTouches(display::Node* node, TouchPhase phase, core::Callback<const Touch&> listener) {
    return listenForTouches(node, {listener.lifetime(), [node, phase, listener](TouchEvent& event) {
                                       // The second test leaves out the event that tells a node
                                       // that the mouse has left it.
                                       if (event.changed().phase == phase && event.changed().isTouching(node))
                                           listener(event.changed());
                                   }});
}

} // namespace runtime::input
