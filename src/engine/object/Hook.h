#pragma once

#include <functional>
#include <utility>

namespace engine {

template <class Signature>
class Hook;

// One hook of a port: a function that whoever owns the other side fills in, and that the
// port's users call as if it were a method. Unfilled (or emptied), a call does nothing and
// answers a value-initialised R (nullptr, 0, an empty struct), so a port whose owner is gone
// reads as empty instead of crashing.
template <class R, class... Args>
class Hook<R(Args...)> {
public:
    Hook() = default;
    // Fills the hook with any callable of the signature.
    template <class F>
    Hook& operator=(F&& function) {
        function_ = std::forward<F>(function);
        return *this;
    }
    // True once filled.
    explicit operator bool() const { return static_cast<bool>(function_); }
    // Calls the hook; R{} when unfilled.
    R operator()(Args... args) const {
        if (!function_) return R();
        return function_(std::forward<Args>(args)...);
    }

private:
    std::function<R(Args...)> function_;
};

}  // namespace engine
