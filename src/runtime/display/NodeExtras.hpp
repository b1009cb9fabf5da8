#pragma once

#include "runtime/core/Signal.hpp"
#include "runtime/display/Node.hpp"

namespace runtime::display {

/// What most nodes do without, kept apart so that drawing has less memory to walk through.
struct NodeExtras {
    struct Slot : core::Listener {
        Slot(std::string_view eventType, core::Lifetime lifetime, std::function<void(Event&)> listener)
            : Listener(std::move(lifetime)), type(eventType), function(std::move(listener)) {}

        std::string type;
        std::function<void(Event&)> function;
    };

    std::string name;
    std::vector<std::shared_ptr<Slot>> slots;
    core::Ref<Node> mask;
    /// The nodes that have this one as their mask.
    std::vector<Node*> masked;
    core::Ref<Filter> filter;
    /// Whether what the node draws in its own space has changed since its filter last saw it.
    bool contentChanged = true;
    bool listedForFrames = false;
};

/// The nodes that listen for `Event::enterFrame`, so that a frame need not search the tree for them.
std::vector<core::Weak<Node>>& frameListeners();

} // namespace runtime::display
