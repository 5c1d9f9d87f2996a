#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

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

namespace {

// Freed routine frames by size class, per thread. A frame waiting here is poisoned for the
// address sanitizer, past the link that chains it, so a use after its end is still caught.
constexpr std::size_t kFrameGranule = 64;
constexpr std::size_t kFrameClasses = 32;  // frames up to 2 KiB are kept

struct FreeFrame {
    FreeFrame* next;
};

void Poison([[maybe_unused]] void* frame, [[maybe_unused]] std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(frame) + sizeof(FreeFrame),
                              bytes - sizeof(FreeFrame));
#endif
}

void Unpoison([[maybe_unused]] void* frame, [[maybe_unused]] std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(frame, bytes);
#endif
}

// Set once this thread's cache is gone: frames freed later (by objects that outlive it at
// thread exit) go straight back to the heap.
thread_local bool frameCacheGone = false;

class FrameCache {
public:
    FrameCache() = default;
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;
    ~FrameCache() {
        frameCacheGone = true;
        for (std::size_t c = 0; c < kFrameClasses; ++c) {
            while (FreeFrame* frame = free_[c]) {
                Unpoison(frame, Bytes(c));
                free_[c] = frame->next;
                ::operator delete(frame);
            }
        }
    }
    static std::size_t ClassOf(std::size_t size) {
        return (size + kFrameGranule - 1) / kFrameGranule - 1;
    }
    static std::size_t Bytes(std::size_t sizeClass) { return (sizeClass + 1) * kFrameGranule; }

    void* Take(std::size_t sizeClass) {
        FreeFrame* frame = free_[sizeClass];
        if (frame == nullptr) return ::operator new(Bytes(sizeClass));
        Unpoison(frame, Bytes(sizeClass));
        free_[sizeClass] = frame->next;
        return frame;
    }
    void Give(void* memory, std::size_t sizeClass) {
        auto* frame = static_cast<FreeFrame*>(memory);
        frame->next = free_[sizeClass];
        free_[sizeClass] = frame;
        Poison(frame, Bytes(sizeClass));
    }

private:
    FreeFrame* free_[kFrameClasses] = {};
};

thread_local FrameCache frameCache;

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t sizeClass = FrameCache::ClassOf(size);
    if (sizeClass >= kFrameClasses || frameCacheGone) return ::operator new(size);
    return frameCache.Take(sizeClass);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = FrameCache::ClassOf(size);
    if (sizeClass >= kFrameClasses || frameCacheGone) {
        ::operator delete(frame);
        return;
    }
    frameCache.Give(frame, sizeClass);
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
    // An entry of a routine that ended is used again, so starting one allocates nothing
    // once as many ran at the same time before.
    std::unique_ptr<Entry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<Entry>();
        // Both lists can hold every entry there is, so neither grows later when routines
        // end (the spares) or start again (the running ones).
        ++entryCount_;
        for (auto* list : {&entries_, &spare_})
            if (list->capacity() < entryCount_)
                list->reserve(std::max(entryCount_, 2 * list->capacity()));
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
        entry->wait = RoutineWait{};
        entry->stopped = false;
        entry->running = false;
    }
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->ownerAlive = owner.weak_from_this();
    entry->name.assign(name);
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
    // Ended entries move to the spares; the rest keep their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->stopped && !entries_[i]->running) {
            entries_[i]->ownerAlive.reset();
            spare_.push_back(std::move(entries_[i]));
        } else {
            entries_[kept++] = std::move(entries_[i]);
        }
    }
    entries_.resize(kept);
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
