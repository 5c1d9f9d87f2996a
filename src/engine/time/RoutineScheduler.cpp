#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/log/ErrorBoundary.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
// Waits end when their time is reached; the slack absorbs float rounding of summed frames.
constexpr double kWaitSlack = 1e-6;
// A NaN wait would never end; it counts as a wait of 0.
double WaitLength(double seconds) { return std::isnan(seconds) ? 0.0 : seconds; }
}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) const noexcept {
    promise_type& p = h.promise();
    if (p.continuation && p.wait != nullptr && !p.wait->failed) {
        p.wait->current = p.continuation;
        return p.continuation;
    }
    if (p.wait != nullptr) p.wait->current = {};
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (wait == nullptr) {
        ErrorBoundary::Report("a routine");
        return;
    }
    wait->failed = true;
    wait->error = std::current_exception();
}

namespace {
// Records what the suspending routine waits for; `offset` is added to the clock of its kind.
void Suspend(Routine::Handle h, RoutineWait::Kind kind, double offset) {
    RoutineWait& w = *h.promise().wait;
    const Time& time = w.scheduler->time();
    w.kind = kind;
    if (kind == RoutineWait::Kind::Seconds) w.resumeAt = time.timeAsDouble + WaitLength(offset);
    if (kind == RoutineWait::Kind::RealSeconds) w.resumeAt = time.unscaledTime + WaitLength(offset);
    w.suspendedFrame = time.frameCount;
    w.current = h;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, RoutineWait::Kind::NextFrame, 0);
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, RoutineWait::Kind::Seconds, seconds);
}

void RealSeconds::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, RoutineWait::Kind::RealSeconds, seconds);
}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed while the scheduler still exists, in case a routine's locals
    // touch it on the way out.
    for (auto& e : entries_) Release(*e);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string_view name) {
    if (!routine.valid() || routine.done()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->ownerAlive = owner.weak_from_this();
    entry->name = std::string(name);
    entry->routine = std::move(routine);
    entry->wait.scheduler = this;
    entry->wait.current = entry->routine.handle_;
    entry->routine.handle_.promise().wait = &entry->wait;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    const RoutineHandle handle{e.id};
    Resume(e);  // runs up to the first wait, like every engine's StartCoroutine
    return handle;
}

bool RoutineScheduler::Ready(const Entry& e) const {
    const RoutineWait& w = e.wait;
    if (time_.frameCount <= w.suspendedFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            return time_.timeAsDouble + kWaitSlack >= w.resumeAt;
        case RoutineWait::Kind::RealSeconds:
            return time_.unscaledTime + kWaitSlack >= w.resumeAt;
    }
    return true;
}

void RoutineScheduler::Resume(Entry& e) {
    e.wait.kind = RoutineWait::Kind::None;
    e.running = true;
    ++stepping_;
    std::coroutine_handle<> target = e.wait.current;
    if (target && !target.done()) target.resume();
    --stepping_;
    e.running = false;
    if (e.wait.error) ReportError(e);
    if (e.wait.failed || !e.wait.current || e.routine.done()) e.stopped = true;
    if (e.stopped) {
        Release(e);
        needsCompact_ = true;
    }
}

void RoutineScheduler::ReportError(Entry& e) {
    const std::exception_ptr error = std::exchange(e.wait.error, nullptr);
    try {
        std::rethrow_exception(error);
    } catch (...) {
        std::string where = "routine";
        if (!e.name.empty()) where += " '" + e.name + "'";
        ErrorBoundary::Report(e.ownerAlive.expired() ? where : e.owner->Describe(where));
    }
}

void RoutineScheduler::Release(Entry& e) {
    e.stopped = true;
    if (!e.running) e.routine = Routine();
}

void RoutineScheduler::Step() {
    const std::size_t count = entries_.size();  // routines started now join the next step
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        if (e.ownerAlive.expired() || e.owner->IsDestroyed()) {
            Release(e);
            needsCompact_ = true;
            continue;
        }
        // A routine of an object queued for destruction sits out the rest of the frame,
        // like its Update; the end-of-frame flush then drops it.
        if (e.owner->IsDestroyPending() || e.owner->gameObject().IsDestroyPending()) continue;
        if (Ready(e)) Resume(e);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_ || stepping_ > 0) return;
    needsCompact_ = false;
    std::erase_if(entries_,
                  [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e->id == handle.id && !e->stopped) {
            Release(*e);
            needsCompact_ = true;
        }
    }
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (auto& e : entries_) {
        if (e->owner == &owner && e->name == name && !e->stopped) {
            Release(*e);
            needsCompact_ = true;
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e->owner == &owner && !e->stopped) {
            Release(*e);
            needsCompact_ = true;
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->stopped; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace engine
