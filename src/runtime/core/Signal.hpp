#pragma once

#include "runtime/core/Callback.hpp"
#include "runtime/core/Errors.hpp"
#include "runtime/core/Handle.hpp"

#include <vector>

namespace runtime::core {

/// A listener of any signal.
class Listener : public Subscription {
public:
    explicit Listener(Lifetime lifetime);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    /// How many listeners, of all signals, would still be called.
    static int activeCount();

private:
    Listener* previous_ = nullptr;
    Listener* next_;
};

/// A list of listeners. One that is added during `emit` is first called by the next; one that is removed is not
/// called any more. An exception in one is reported, and the others still run.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    Handle connect(Callback<Args...> callback) {
        prune();
        return Handle(slots_.emplace_back(std::make_shared<Slot>(std::move(callback))));
    }

    /// Removes every listener of that owner.
    void disconnect(const Owner* owner) {
        for (const auto& slot : slots_)
            slot->ended = slot->ended || owner->owns(slot->owner);
    }

    void clear() {
        for (const auto& slot : slots_)
            slot->ended = true;
        slots_.clear();
    }

    bool empty() const {
        for (const auto& slot : slots_)
            if (slot->active())
                return false;
        return true;
    }

    void emit(Args... args) {
        prune();
        const auto slots = slots_;
        for (const auto& slot : slots)
            if (slot->active())
                guarded([&] { slot->callback(args...); });
    }

private:
    struct Slot : Listener {
        explicit Slot(Callback<Args...> function) : Listener(function.lifetime()), callback(std::move(function)) {}
        Callback<Args...> callback;
    };

    void prune() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->active(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace runtime::core
