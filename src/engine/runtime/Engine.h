#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/object/Layers.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Screen.h"
#include "engine/time/CalendarClock.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

class Platform;

// How the engine runs; filled with designated initialisers.
struct EngineConfig {
    // No window, no audio device; the virtual clock is used.
    bool headless = true;
    // Frame time of the virtual clock.
    double frameSeconds = 1.0 / 60.0;
    // Steps the virtual clock with a window too (a recorded run then replays headless exactly).
    bool fixedFrameClock = false;
    // Seconds of one fixed step.
    float fixedDeltaTime = 0.02f;
    // Longest frame the real clock reports.
    double maxFrameSeconds = 0.1;
    // Most fixed steps one frame may run (avoids a spiral after a stall).
    int maxFixedStepsPerFrame = 8;
    // Seed of the engine random source.
    std::uint64_t seed = 1;
    // Pins the calendar clock to this UTC moment at start-up (it then advances with the
    // frame clock); unset, the calendar clock reads the system clock.
    std::optional<CalendarClock::TimePoint> now = std::nullopt;
};

// The frame loop. One function, Frame(), runs every phase in order:
//   (1) modules: platform events and input edges
//   (2) fixed steps: pending Starts, FixedUpdate, scene systems (physics and its callbacks)
//   (3) pending Starts, Update
//   (4) routines resume, then timed calls fire
//   (5) scene systems animate (tweens advance and complete)
//   (6) LateUpdate, late system step
//   (7) GUI pass, then modules render 3D and UI
//   (8) pending destroys, scene switch, modules' end of frame
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& config() const { return config_; }
    SceneManager& scenes() { return scenes_; }
    // The active scene (asserts that there is one).
    Scene& activeScene();
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    // The calendar time for saved and shown dates (shared so that readers can hold it weakly).
    CalendarClock& calendar() { return *calendar_; }
    const std::shared_ptr<CalendarClock>& calendarClock() const { return calendar_; }
    // The drawable surface (window or headless size).
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    // The device services (URLs, network, sharing, haptics, notifications, analytics...);
    // callers include "engine/platform/Platform.h".
    Platform& platform() { return *platform_; }
    const Platform& platform() const { return *platform_; }

    // Layer names: the engine's own and those the game adds.
    Layers& layers() { return layers_; }
    const Layers& layers() const { return layers_; }

    // Runs one frame.
    void Frame();
    // Runs frames until `count` have run or quit was requested.
    void RunFrames(int count);

    // Adds a program-wide module; modules run in the order added.
    template <class M>
    M& AddModule(std::unique_ptr<M> module) {
        M& ref = *module;
        drawing_ = drawing_ || ref.draws();
        modules_.emplace_back(std::type_index(typeid(M)), std::move(module));
        return ref;
    }
    // The module of type M, or nullptr.
    template <class M>
    M* FindModule() const {
        for (auto& [type, module] : modules_)
            if (type == std::type_index(typeid(M))) return static_cast<M*>(module.get());
        return nullptr;
    }

    // True once a module draws the frames (windowed and screenshot runs): work that only
    // changes what is seen may be left out while it is false, since nothing can tell.
    bool drawing() const { return drawing_; }

    // Sends OnApplicationPause(paused) once per change.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    // Asks the loop to end after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // OnApplicationQuit to the active scene, then unloads it (OnDisable, OnDestroy).
    void Shutdown();
    // True while inside Frame().
    bool inFrame() const { return inFrame_; }

private:
    EngineConfig config_;
    Time time_;
    Screen screen_;
    std::unique_ptr<Clock> clock_;
    std::shared_ptr<CalendarClock> calendar_;
    double fixedAccumulator_ = 0;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> modules_;
    // Before the scenes, so that OnDestroy steps can still reach the device services.
    std::unique_ptr<Platform> platform_;
    Layers layers_;
    SceneManager scenes_;
    bool drawing_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
