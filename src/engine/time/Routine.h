#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for; shared by a routine and every sub-routine it awaits.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds };
    Kind kind = Kind::None;
    // Time (scaled or real, by kind) at which the wait is over.
    double resumeAt = 0;
    // Frame in which the routine suspended; no wait ends in that same frame.
    std::int64_t suspendedFrame = 0;
    // The innermost coroutine to resume.
    std::coroutine_handle<> current;
    bool failed = false;
    // What ended a failed routine, for the scheduler to report with its owner's name.
    std::exception_ptr error;
    RoutineScheduler* scheduler = nullptr;
};

// The return type of a routine: a C++20 coroutine that the engine resumes once per frame
// between Update and LateUpdate. Inside, `co_await NextFrame{}`, `co_await Seconds{t}`,
// `co_await RealSeconds{t}`, or `co_await OtherRoutine()` to run a sub-routine to its end.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait* wait = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // A failing routine is ended and its error reported; the frame loop carries on.
        void unhandled_exception();
        // Frames are kept for reuse by the thread that freed them (up to 2 KiB each), so a
        // routine started in a steady frame takes no new memory once one of its size ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // Awaiting a routine runs it as a sub-routine of the awaiting one, starting at once.
    struct SubRoutineAwaiter;
    SubRoutineAwaiter operator co_await() && noexcept;

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::SubRoutineAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        auto& p = child.handle_.promise();
        p.wait = parent.promise().wait;
        p.continuation = parent;
        p.wait->current = child.handle_;
        return child.handle_;
    }
    void await_resume() const noexcept {}
};

inline Routine::SubRoutineAwaiter Routine::operator co_await() && noexcept {
    return SubRoutineAwaiter{std::move(*this)};
}

// Suspends until the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspends for scaled seconds (a wait of 0 or less resumes on the next frame).
struct Seconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspends for unscaled real seconds, unaffected by timeScale.
struct RealSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Identifies a started routine; empty when default-constructed.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
