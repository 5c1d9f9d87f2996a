#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/object/Object.h"

namespace engine {

// A weak reference to a scene object. It reads as empty once its target has been
// destroyed, so "set and not destroyed" is the single test `if (ref)`. The pointer that
// `Get()` returns is for use within the current call only; keep the Ref, not the pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Refers to an object owned by the engine (not usable inside the target's constructor,
    // before the engine owns it).
    Ref(T* target) {
        if (target != nullptr) {
            ptr_ = std::static_pointer_cast<T>(std::const_pointer_cast<Object>(
                static_cast<const Object*>(target)->shared_from_this()));
            raw_ = target;
        }
    }
    Ref(T& target) : Ref(&target) {}
    Ref(const std::shared_ptr<T>& target) : ptr_(target), raw_(target.get()) {}
    // Converts from a reference to a derived type.
    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other)
        : ptr_(other.ptr_), raw_(other.raw_) {}

    // The target, or nullptr when empty or destroyed.
    T* Get() const {
        // The engine runs on one thread, so a target that is still owned cannot go away before
        // the caller is done with it: checking the owner count is enough, and unlike locking
        // the weak pointer it writes no shared counter.
        if (raw_ == nullptr || ptr_.expired()) return nullptr;
        return static_cast<const Object*>(raw_)->IsDestroyed() ? nullptr : raw_;
    }
    // True when the target is alive.
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* raw = Get();
        assert(raw != nullptr && "dereferencing an empty or destroyed Ref");
        return raw;
    }
    T& operator*() const { return *operator->(); }

    // The reference cast to another type of the same target, empty when the target is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(ptr_.lock()));
    }
    void Reset() {
        ptr_.reset();
        raw_ = nullptr;
    }
    const std::weak_ptr<T>& weak() const { return ptr_; }

    // Same target (two empty references are equal).
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    std::weak_ptr<T> ptr_;
    T* raw_ = nullptr;  // the target while ptr_ has not expired
};

}  // namespace engine
