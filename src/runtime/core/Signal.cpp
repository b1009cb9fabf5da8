/*
 * Keeps the living listeners of all signals in one doubly linked list, newest first, which
 * constructor and destructor maintain, so that they can be counted without knowing any signal.
 */
#include "runtime/core/Signal.hpp"

namespace runtime::core {
namespace {

Listener* newestListener = nullptr;

} // namespace

Listener::Listener(Lifetime lifetime) : Subscription{std::move(lifetime)}, next_(std::exchange(newestListener, this)) {
    if (next_)
        next_->previous_ = this;
}

// The newest listener has no previous one, so the head of the list moves on instead.
Listener::~Listener() {
    (previous_ ? previous_->next_ : newestListener) = next_;
    if (next_)
        next_->previous_ = previous_;
}

int Listener::activeCount() {
    int count = 0;
    for (const Listener* listener = newestListener; listener; listener = listener->next_)
        count += listener->active() ? 1 : 0;
    return count;
}

} // namespace runtime::core
