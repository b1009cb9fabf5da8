#pragma once

#include "runtime/core/Owner.hpp"

#include <concepts>
#include <functional>
#include <utility>

namespace runtime::core {

/// A function together with its owner, written `{this, &Screen::close}` or `{this, [this] { ... }}`. The function may
/// leave out the arguments. Calling one that is empty, or whose owner is gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Owner> O, class F>
    requires std::invocable<F&, Args...> || std::invocable<F&> ||
        (std::is_member_function_pointer_v<F> && (std::invocable<F, O*, Args...> || std::invocable<F, O*>))
            Callback(O* owner, F function)
        : lifetime_(owner->lifetime()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if constexpr (std::invocable<F, O*, Args...>)
                store([owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
            else
                store([owner, function](Args...) { (owner->*function)(); });
        } else if constexpr (std::invocable<F&, Args...>) {
            store(std::move(function));
        } else {
            store([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    /// For a service that wraps a caller's callback: the wrapper ends with the same owner.
    Callback(Lifetime lifetime, std::function<void(Args...)> function) : lifetime_(std::move(lifetime)) {
        store(std::move(function));
    }

    /// The function may overwrite or destroy this callback while it runs.
    void operator()(Args... args) const {
        if (!lifetime_.alive())
            return;
        const auto running = function_;
        (*running)(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return lifetime_.alive(); }
    const Lifetime& lifetime() const { return lifetime_; }

private:
    using Function = std::function<void(Args...)>;

    void store(Function function) { function_ = std::make_shared<const Function>(std::move(function)); }

    Lifetime lifetime_;
    std::shared_ptr<const Function> function_;
};

} // namespace runtime::core
