#pragma once

#include <memory>

namespace runtime::core {

/// Tells whether the owner that it came from still wants its callbacks.
class Lifetime {
public:
    Lifetime() = default;

    bool alive() const { return !token_.expired(); }

private:
    friend class Owner;
    std::weak_ptr<const void> token_;
};

/// Whatever listeners, tweens, timers, loads and requests belong to. They end silently when it is destroyed.
/// Every node is one; any other class derives from it or holds one as a member.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime lifetime() const;

    /// Whether `lifetime` came from this owner and has not ended.
    bool owns(const Lifetime& lifetime) const;

    /// Ends everything that is owned so far, as destruction would. The owner can be used again afterwards.
    void endOwned() { token_.reset(); }

private:
    mutable std::shared_ptr<const void> token_;
};

} // namespace runtime::core
