#pragma once

#include "runtime/core/Owner.hpp"

#include <concepts>
#include <utility>

namespace runtime::core {

/// A reference-counted owner, created with `make`. One that loses its last reference is destroyed only at the end of
/// the frame, so a plain pointer to it is good for the rest of the callback that holds it. Frame thread only.
class Object : public Owner {
public:
    virtual ~Object() = default;

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0)
            retire();
    }

    /// Destroys the objects that are still without a reference, and whatever only they kept alive.
    static void collect();

private:
    template <class>
    friend class Weak;

    void retire() const;

    mutable int references_ = 1; // held for `make`, so that a constructor may take and drop references to itself
    mutable bool retired_ = false;
    Owner existence_; // apart from the base, so that `endOwned` leaves weak handles alone
};

/// A strong reference. Hold children and helpers with it; never a parent, and never capture one in a callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer_(object), object_(object) { retain(); }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (object_)
            object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }

private:
    void retain() const {
        if (object_)
            object_->retain();
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr; // the same object, so that a header needs only a declaration of T
};

/// A handle that turns null when its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : pointer_(object) {
        if (object)
            lifetime_ = static_cast<const Object*>(object)->existence_.lifetime();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return lifetime_.alive() ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    Lifetime lifetime_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    object->release();
    return object;
}

} // namespace runtime::core
