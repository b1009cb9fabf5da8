#pragma once

#include "runtime/core/Owner.hpp"

namespace runtime::core {

/// What a listener, timer or request shares with its handles.
struct Subscription {
    Lifetime owner;
    bool ended = false;

    bool active() const { return !ended && owner.alive(); }
};

/// Ends a listener, timer or request before its owner does. Dropping the handle changes nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Subscription> subscription) : subscription_(std::move(subscription)) {}

    void cancel() {
        if (const auto subscription = subscription_.lock())
            subscription->ended = true;
    }

    bool active() const {
        const auto subscription = subscription_.lock();
        return subscription && subscription->active();
    }

private:
    std::weak_ptr<Subscription> subscription_;
};

} // namespace runtime::core
