#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

class Component;

// Owns the routines of one scene and resumes them once per frame. Each routine is bound
// to the component that started it: a routine whose owner is gone is dropped, never resumed.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts a routine owned by `owner` and runs it up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
    // Stops one routine; a no-op for a finished or unknown handle.
    void Stop(RoutineHandle handle);
    // Stops the owner's routines started under that name.
    void Stop(const Component& owner, std::string_view name);
    // Stops every routine of the owner.
    void StopAll(const Component& owner);
    // True while the routine has not ended or been stopped.
    bool IsRunning(RoutineHandle handle) const;
    // Routines alive now.
    std::size_t Count() const;

    // The routine step of the frame: resumes every routine whose wait is over.
    void Step();

    const Time& time() const { return time_; }

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        std::weak_ptr<const void> ownerAlive;
        std::string name;
        Routine routine;
        RoutineWait wait;
        bool stopped = false;
        bool running = false;
    };
    bool Ready(const Entry& e) const;
    void Resume(Entry& e);
    // Logs the error that ended the routine, naming its owner.
    void ReportError(Entry& e);
    void Release(Entry& e);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    // Entries of ended routines, kept for the next ones.
    std::vector<std::unique_ptr<Entry>> spare_;
    // Entries made so far, running or spare.
    std::size_t entryCount_ = 0;
    std::uint64_t nextId_ = 1;
    bool needsCompact_ = false;
    int stepping_ = 0;
};

}  // namespace engine
