/*
 * Stores listeners in a node's extras and delivers events to them, first at the target and then,
 * if the event bubbles, up through the ancestors. Ending a listener only marks its slot, and a
 * later listen sweeps inactive slots out, so listeners can come and go during a delivery. Nodes
 * that listen for enterFrame also enter one shared list of weak references.
 */
#include "runtime/display/NodeExtras.hpp"
#include "runtime/display/Sprite.hpp"

#include <algorithm>

namespace runtime::display {

std::vector<core::Weak<Node>>& frameListeners() {
    static std::vector<core::Weak<Node>> nodes;
    return nodes;
}

core::Handle Node::listen(std::string_view type, core::Lifetime owner, std::function<void(Event&)> function) {
    auto& slots = extras().slots;
    std::erase_if(slots, [](const auto& slot) { return !slot->active(); });
    if (type == Event::enterFrame && !std::exchange(extras_->listedForFrames, true))
        frameListeners().emplace_back(this);
    slots.push_back(std::make_shared<NodeExtras::Slot>(type, std::move(owner), std::move(function)));
    return core::Handle(slots.back());
}

void Node::off(std::string_view type, const core::Owner* owner) {
    if (extras_)
        for (const auto& slot : extras_->slots)
            slot->ended = slot->ended || (slot->type == type && owner->owns(slot->owner));
}

void Node::off(std::string_view type) {
    if (extras_)
        for (const auto& slot : extras_->slots)
            slot->ended = slot->ended || slot->type == type;
}

void Node::removeEventListeners() {
    if (extras_)
        for (const auto& slot : std::exchange(extras_->slots, {}))
            slot->ended = true;
}

bool Node::hasEventListener(std::string_view type) const {
    return extras_ &&
           std::ranges::any_of(extras_->slots, [&](const auto& slot) { return slot->type == type && slot->active(); });
}

void Node::dispatchEvent(Event& event) {
    // A listener may dispatch the same event again. The outer target is kept for restoring at the
    // end, and only the outermost dispatch resets stopped_.
    Node* const outerTarget = std::exchange(event.target_, this);
    if (!outerTarget)
        event.stopped_ = false;

    // The route is fixed first, because a listener may take its node off the tree.
    std::vector<Node*> ancestors;
    for (Node* node = parent_; node && event.bubbles(); node = node->parent_)
        ancestors.push_back(node);

    callListeners(event);
    // Stopping takes effect between nodes: the other listeners on the node that stopped the event
    // still run.
    for (Node* ancestor : ancestors)
        if (!event.stopped_)
            ancestor->callListeners(event);

    event.target_ = outerTarget;
}

void Node::dispatchEventWith(std::string_view type, bool bubbles, EventData data) {
    // A bubbling event goes out even without a listener here, because an ancestor may have one.
    if (!bubbles && !hasEventListener(type))
        return;
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void Node::callListeners(Event& event) {
    if (!hasEventListener(event.type()))
        return;
    // The copy keeps the slots alive while listeners change the list. One added meanwhile waits
    // for the next event, and one ended meanwhile is skipped by the active() test.
    const auto slots = extras_->slots;
    for (const auto& slot : slots)
        if (slot->type == event.type() && slot->active())
            core::guarded([&] { slot->function(event); });
}

} // namespace runtime::display
