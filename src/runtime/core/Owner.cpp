/*
 * Creates an owner's token on first request and hands out weak references to it.
 */
#include "runtime/core/Owner.hpp"

namespace runtime::core {

Lifetime Owner::lifetime() const {
    if (!token_)
        token_ = std::make_shared<char>();
    Lifetime lifetime;
    lifetime.token_ = token_;
    return lifetime;
}

bool Owner::owns(const Lifetime& lifetime) const {
    // Without the null check, an owner without a token would match an empty `Lifetime`.
    return token_ && !token_.owner_before(lifetime.token_) && !lifetime.token_.owner_before(token_);
}

} // namespace runtime::core
