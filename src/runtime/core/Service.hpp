#pragma once

#include <cassert>
#include <utility>

namespace runtime::core {

/// Base of an object of which the running application has one. The host, or a test, constructs it; everyone else
/// reaches it through `T::current()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        assert(current_ && "the service has not been constructed");
        return static_cast<T&>(*current_);
    }

    static bool exists() { return current_ != nullptr; }

protected:
    Service() : previous_(std::exchange(current_, this)) {}
    ~Service() { current_ = previous_; }

private:
    static inline Service* current_ = nullptr;
    Service* previous_;
};

} // namespace runtime::core
