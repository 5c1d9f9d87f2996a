/*
 * Runs the frame loop and owns the start and end of the engine's life. Frame advances the clock
 * first, then drives modules and the active scene through their phases from that one set of times.
 * Without an active scene, only the modules' frame start and end and the scene manager's end of
 * frame still run.
 */
#include "engine/runtime/Engine.h"

#include <cassert>

#include "engine/platform/Platform.h"
#include "engine/random/Random.h"

namespace engine {

Engine::Engine(EngineConfig config)
    : config_(config), platform_(std::make_unique<Platform>(*this)), scenes_(*this) {
    // Built in the body, so the Platform and SceneManager constructors receive an Engine whose
    // clock_ and calendar_ are still null.
    if (config_.headless || config_.fixedFrameClock)
        clock_ = std::make_unique<VirtualClock>(config_.frameSeconds);
    else
        clock_ = std::make_unique<RealClock>(config_.maxFrameSeconds);
    time_.fixedDeltaTime = config_.fixedDeltaTime;
    calendar_ = std::make_shared<CalendarClock>(time_);
    if (config_.now) calendar_->Pin(*config_.now);
    Random::InitState(config_.seed);
}

// Runs while all members still exist, so scene teardown can reach modules and services.
Engine::~Engine() { Shutdown(); }

Scene& Engine::activeScene() {
    Scene* scene = scenes_.activeScene();
    assert(scene != nullptr && "no active scene: load or create one first");
    return *scene;
}

void Engine::Frame() {
    inFrame_ = true;
    const double dt = clock_->NextFrameSeconds();
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.deltaTime = static_cast<float>(dt * time_.timeScale);
    time_.unscaledTime += dt;
    // Summed as a double so that long runs do not pile up float rounding; time is just a narrowed
    // copy.
    time_.timeAsDouble += dt * time_.timeScale;
    time_.time = static_cast<float>(time_.timeAsDouble);
    time_.realtimeSinceStartup = clock_->SinceStartup();
    ++time_.frameCount;

    // (1) platform events and input edges
    for (auto& [type, module] : modules_) module->BeginFrame(*this);

    if (Scene* scene = scenes_.activeScene()) {
        // (2) fixed steps, on scaled time
        fixedAccumulator_ += time_.deltaTime;
        int steps = 0;
        const float fixedDt = time_.fixedDeltaTime;
        // The tolerance absorbs rounding: at 1/60 s frames and 0.02 s steps, the sixth frame
        // should reach exactly 0.02 and must not miss its step.
        while (fixedDt > 0 && fixedAccumulator_ + 1e-7 >= fixedDt) {
            fixedAccumulator_ -= fixedDt;
            // With a limit of 8, eight steps run and a ninth owed one clears the backlog instead.
            if (steps++ >= config_.maxFixedStepsPerFrame) {
                fixedAccumulator_ = 0;  // drop the backlog rather than spiral
                break;
            }
            // Repeated before each step because an earlier step may have created objects.
            scene->RunPendingStarts();
            scene->FixedUpdate();
            scene->StepSystemsFixed(fixedDt);
        }
        // (3) Update
        scene->RunPendingStarts();
        scene->Update();
        // (4) routines, then timed calls
        scene->StepTimers();
        // (5) tweens
        scene->Animate(time_.deltaTime, time_.unscaledDeltaTime);
        // (6) LateUpdate
        scene->LateUpdate();
        // (7) GUI pass, then 3D and UI rendering
        scene->OnGUI();
        for (auto& [type, module] : modules_) module->Render(*scene);
        // (8) destroys
        scene->FlushDestroys();
    }
    scenes_.EndOfFrame();
    for (auto& [type, module] : modules_) module->EndFrame(*this);
    inFrame_ = false;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) Frame();
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // The flag changes even with no scene to tell.
    if (Scene* scene = scenes_.activeScene()) scene->BroadcastApplicationPause(paused);
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before the broadcast, so a nested call or the destructor's later one does nothing.
    shutDown_ = true;
    if (Scene* scene = scenes_.activeScene()) scene->BroadcastApplicationQuit();
    scenes_.UnloadAll();
}

}  // namespace engine
