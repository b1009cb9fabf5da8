/*
 * Keeps one contact for each touch that is down and sends its changes to the node where it began.
 * Presses, moves and releases all go through `change`, which first redirects a touch whose target
 * has left the stage, then settles the stored contact, and only then dispatches. Listeners may
 * therefore call back into the processor. The hovering mouse is kept apart from the contacts.
 */
#include "runtime/input/TouchProcessor.hpp"

#include "runtime/core/Clock.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/TouchEvent.hpp"

#include <algorithm>

namespace runtime::input {
namespace {

display::Node* nodeAt(core::Point position) {
    return display::Stage::current().hitTest(position);
}

bool isOnStage(const display::Node* node) {
    return node && node->stage();
}

} // namespace

void TouchProcessor::down(int id, core::Point position) {
    change(id, TouchPhase::Cancelled);
    display::Node* target = nodeAt(position);
    if (!target)
        return;
    Contact& contact = contacts_[id];
    contact.touch = {id, TouchPhase::Began, position, position, position, core::Clock::current().elapsed(), target};
    // Recorded now, because a node that is removed later can no longer be asked for its former
    // ancestors.
    for (display::Node* node = target; node; node = node->parent())
        contact.route.emplace_back(node);
    change(id, TouchPhase::Began);
}

void TouchProcessor::move(int id, core::Point position) {
    const auto contact = contacts_.find(id);
    // The new position is stored and the old one compared with it, so a move to the same place
    // sends nothing.
    if (contact != contacts_.end() && std::exchange(contact->second.touch.position, position) != position)
        change(id, TouchPhase::Moved);
}

void TouchProcessor::cancelAll() {
    // Starts from the front each time, since listeners may change the map.
    while (!contacts_.empty())
        change(contacts_.begin()->first, TouchPhase::Cancelled);
}

void TouchProcessor::hover(core::Point position) {
    mouse_.previousPosition = std::exchange(mouse_.position, position);
    display::Node* left = std::exchange(mouse_.target, nodeAt(position));
    // Moving on to a descendant of the old target is not a departure.
    if (left && !mouse_.isTouching(left)) {
        TouchEvent departure({mouse_});
        left->dispatchEvent(departure);
    }
    dispatch(mouse_);
}

void TouchProcessor::change(int id, TouchPhase phase) {
    followRemovedTarget(id);
    // Looked up only now, as listeners to the cancellation above may have removed the contact.
    const auto contact = contacts_.find(id);
    if (contact == contacts_.end())
        return;
    Touch& kept = contact->second.touch;
    Touch changed = kept;
    changed.phase = phase;
    // The event gets the copy with its movement, while the stored touch comes to rest. After a
    // move from 100 to 110, events about other touches show this one at 110 with no movement.
    kept.phase = TouchPhase::Stationary;
    kept.previousPosition = kept.position;
    if (changed.finished())
        contacts_.erase(contact);
    dispatch(changed);
}

void TouchProcessor::followRemovedTarget(int id) {
    const auto contact = contacts_.find(id);
    if (contact == contacts_.end() || isOnStage(contact->second.touch.target))
        return;
    auto& [touch, route] = contact->second;
    Touch cancelled = touch;
    cancelled.phase = TouchPhase::Cancelled;
    // The route runs from the target upwards, so the first node still on stage is the nearest.
    // With none, the touch stays known but reaches nobody.
    const auto heir = std::ranges::find_if(route, isOnStage);
    touch.target = heir == route.end() ? nullptr : *heir;
    dispatch(cancelled);
}

void TouchProcessor::dispatch(const Touch& touch) {
    display::Node* target = touch.target;
    if (!target)
        return;
    std::vector<Touch> touches{touch};
    for (const auto& [id, contact] : contacts_)
        if (id != touch.id)
            touches.push_back(contact.touch);

    TouchEvent event(std::move(touches));
    target->dispatchEvent(event);

    // Claims were made on copies and are written back here. The hovering mouse and finished
    // touches have no contact to keep them.
    for (const Touch& seen : event.touches())
        if (seen.claimed && contacts_.contains(seen.id))
            contacts_.at(seen.id).touch.claimed = true;
}

} // namespace runtime::input
