#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Time.h"

namespace engine {

class Component;

// Named timed calls of one scene: entries keyed by owner and method name, fired in the
// frame's call step in order of due time. They keep firing while the owner's object is
// inactive and end when the owner is destroyed.
class TimedCalls {
public:
    explicit TimedCalls(const Time& time) : time_(time) {}

    // Calls the owner's method `name` once after `delay` scaled seconds.
    void Invoke(Component& owner, std::string_view name, float delay);
    // Calls it after `delay`, then every `rate` seconds (a rate of 0 or less: every frame).
    void InvokeRepeating(Component& owner, std::string_view name, float delay, float rate);
    // Cancels every pending call of the owner.
    void Cancel(const Component& owner);
    // Cancels the owner's pending calls of that method.
    void Cancel(const Component& owner, std::string_view name);
    // True while a call of that method of the owner is pending.
    bool IsInvoking(const Component& owner, std::string_view name) const;
    // True while any call of the owner is pending.
    bool IsInvoking(const Component& owner) const;

    // The call step of the frame.
    void Step();
    // Calls pending now, over every owner (cancelled ones excluded).
    std::size_t PendingCount() const;

private:
    struct Entry {
        const Component* owner = nullptr;
        std::weak_ptr<Component> ownerRef;
        // Points into names_.
        std::string_view name;
        double due = 0;
        float rate = 0;
        bool repeating = false;
        bool cancelled = false;
        std::uint64_t order = 0;
    };
    void Add(Component& owner, std::string_view name, float delay, float rate, bool repeating);
    // The kept copy of a method name, made the first time the name is called.
    std::string_view Intern(std::string_view name);
    // Runs the method of entry `index`; an error it throws is logged and the step goes on.
    void Call(Component& owner, std::size_t index, const std::function<void()>& method);

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> due_;
    // Every method name called so far, each kept once: a call made again in play takes
    // nothing from the heap for its name.
    std::vector<std::unique_ptr<const std::string>> names_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
