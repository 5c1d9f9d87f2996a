#include "engine/time/TimedCalls.h"

#include <algorithm>

#include "engine/log/ErrorBoundary.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
constexpr double kDueSlack = 1e-6;
// Bounds the catch-up of a repeating call with a tiny rate after a long frame.
constexpr int kMaxBurst = 64;
}  // namespace

void TimedCalls::Add(Component& owner, std::string_view name, float delay, float rate,
                     bool repeating) {
    if (!owner.HasMethod(name)) {
        owner.ReportUnknownMethod(name);
        return;
    }
    Entry e;
    e.owner = &owner;
    e.ownerRef = std::static_pointer_cast<Component>(owner.shared_from_this());
    e.name = Intern(name);
    e.due = time_.timeAsDouble + std::max(0.0f, delay);
    e.rate = rate;
    e.repeating = repeating;
    e.order = nextOrder_++;
    entries_.push_back(std::move(e));
    // The step's list of due calls can hold every call there is: it never grows in a step.
    if (due_.capacity() < entries_.capacity()) due_.reserve(entries_.capacity());
}

std::string_view TimedCalls::Intern(std::string_view name) {
    for (const auto& kept : names_)
        if (*kept == name) return *kept;
    names_.push_back(std::make_unique<const std::string>(name));
    return *names_.back();
}

void TimedCalls::Invoke(Component& owner, std::string_view name, float delay) {
    Add(owner, name, delay, 0, false);
}

void TimedCalls::InvokeRepeating(Component& owner, std::string_view name, float delay, float rate) {
    Add(owner, name, delay, rate, true);
}

void TimedCalls::Cancel(const Component& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner) e.cancelled = true;
}

void TimedCalls::Cancel(const Component& owner, std::string_view name) {
    for (Entry& e : entries_)
        if (e.owner == &owner && e.name == name) e.cancelled = true;
}

bool TimedCalls::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == &owner && e.name == name && !e.ownerRef.expired();
    });
}

bool TimedCalls::IsInvoking(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == &owner && !e.ownerRef.expired();
    });
}

void TimedCalls::Call(Component& owner, std::size_t index, const std::function<void()>& method) {
    // The entry is read again by index: the call may add entries and move the list.
    ErrorBoundary::Run(method, [&] {
        return owner.Describe("timed call '" + std::string(entries_[index].name) + "'");
    });
}

void TimedCalls::Step() {
    const double now = time_.timeAsDouble;
    // Calls made while firing wait for the next step, even with a delay of 0.
    due_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.cancelled && e.due <= now + kDueSlack) due_.push_back(i);
    }
    std::sort(due_.begin(), due_.end(), [&](std::size_t a, std::size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    // By position, not by iterator: a callback that adds calls may grow the list of due calls
    // (Add keeps room in it for every call there is), which moves it.
    for (std::size_t k = 0; k < due_.size(); ++k) {
        const std::size_t index = due_[k];
        Entry& e = entries_[index];  // re-read: callbacks may have appended entries
        if (e.cancelled) continue;
        std::shared_ptr<Component> owner = e.ownerRef.lock();
        if (!owner || owner->IsDestroyed()) {
            e.cancelled = true;
            continue;
        }
        // Queued for destruction: no more calls, the flush at the end of the frame ends them.
        if (owner->IsDestroyPending() || owner->gameObject().IsDestroyPending()) continue;
        if (!e.repeating) {
            e.cancelled = true;
            if (const auto* method = owner->FindMethod(e.name)) Call(*owner, index, *method);
            continue;
        }
        // A repeating call fires once for every period that has elapsed, so a rate shorter
        // than the frame keeps its average; a rate of 0 or less fires once per frame.
        const float rate = e.rate;
        const auto* method = owner->FindMethod(e.name);
        double due = e.due;
        for (int burst = 0; burst < kMaxBurst; ++burst) {
            due = rate > 0 ? due + rate : now + kDueSlack * 2;
            entries_[index].due = due;
            if (method != nullptr) Call(*owner, index, *method);
            if (entries_[index].cancelled || due > now + kDueSlack) break;
            // A call that queued its own object for destruction is the last one.
            if (owner->IsDestroyPending() || owner->gameObject().IsDestroyPending()) break;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || e.ownerRef.expired(); });
}

std::size_t TimedCalls::PendingCount() const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        if (!e.cancelled && !e.ownerRef.expired()) ++n;
    return n;
}

}  // namespace engine
