// Heap allocations in the frames of whole levels of the real game, played by the autoplay bot
// on several seeds, so that bucket pick-ups and returns, part switches, knock-downs and
// stand-ups all happen. A level's frames run from its first frame after set-up (the frame
// that creates it and the routine that first colours its buckets, kSetupSeconds) to the frame
// that decides it; the result cards and the next level's creation are not level frames.
//  - allocs/frame: allocations per level frame (the goal is 0);
//  - frames_allocating: the share of level frames that allocate at all;
//  - worst_frame: the most allocations one level frame made;
//  - quiet_*: the same over the quiet level frames: those in which, as in the two frames
//    before, no object was created, destroyed, re-parented, shown or hidden (no pick-up,
//    return, knock-down or stand-up);
//  - setup_allocs/level: what a level's creation and set-up cost, for scale.
// With SPLOTCHLY_BENCH_WATCH set, every allocation in a level frame calls
// bench_allocation_watched(), for a debugger's breakpoint (scripts/alloc-sites runs one).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../AllocationCounter.h"
#include "core/data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "hub/GameManager.h"
#include "race/LevelController.h"
#include "race/bot/BotInput.h"
#include "scenes/SceneRegistry.h"
#include "scenes/input/SteeringTable.h"

namespace {

// A level's creation and the routine that hides, shows and first colours its buckets.
constexpr double kSetupSeconds = 2.0;

struct Tally {
    std::uint64_t frames = 0, allocations = 0, framesAllocating = 0, worst = 0;
    std::uint64_t quietFrames = 0, quietAllocations = 0, quietFramesAllocating = 0, quietWorst = 0;
    std::uint64_t levels = 0, setupAllocations = 0;
};

// Changes when the scene's structure or its set of active objects changes.
std::uint64_t Fingerprint(const engine::Scene& scene) {
    std::uint64_t active = 0;
    for (const auto& go : scene.objects()) {
        if (!go->activeInHierarchy()) continue;
        std::uint64_t x = reinterpret_cast<std::uintptr_t>(go.get());
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        active += x;
    }
    return active ^ (scene.structureVersion() * 0x9e3779b97f4a7c15ull);
}

// Plays `levels` whole levels on one seed and adds their frames to `tally`.
void PlayLevels(std::uint64_t seed, int levels, Tally& tally) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("splotchly-level-allocations-" + std::to_string(::getpid()));
    auto store =
        std::make_shared<engine::PreferenceStore>(engine::PreferenceStoreDef{.directory = dir});
    DataManager::Bind(store);
    const bool watch = std::getenv("SPLOTCHLY_BENCH_WATCH") != nullptr;
    {
        engine::Engine engine(engine::EngineConfig{.headless = true, .seed = seed});
        engine.AddModule(std::make_unique<engine::Input>(engine))
            .SetSteering(scenes::SteeringTable::Default());
        engine.AddModule(std::make_unique<BotInput>());
        scenes::GameOptions play;
        play.autoplay = true;
        play.botSeed = seed;
        play.levels = levels;
        bool done = false;
        play.finished = [&done] { done = true; };
        scenes::RegisterScenes(engine.scenes(), play);
        engine.scenes().LoadScene(0);
        const LevelController* counted = nullptr;
        double createdAt = 0;
        bool inSetup = false;
        std::uint64_t fingerprint = 0;
        int unchangedFrames = 0;
        while (!done && !engine.quitRequested()) {
            const LevelController* level = nullptr;
            if (GameManager* hub = GameManager::Instance.Get())
                level = hub->currentLevelController.Get();
            if (level != counted) {
                counted = level;
                createdAt = engine.time().timeAsDouble;
                inSetup = level != nullptr;
                if (inSetup) ++tally.levels;
            }
            const bool setup = inSetup && engine.time().timeAsDouble - createdAt < kSetupSeconds;
            const bool playing = level != nullptr && !level->isLevelOver && !setup;
            bench::WatchAllocations(watch && playing);
            const std::uint64_t before = bench::AllocationCount();
            engine.Frame();
            const std::uint64_t made = bench::AllocationCount() - before;
            bench::WatchAllocations(false);
            const std::uint64_t now = Fingerprint(engine.activeScene());
            const bool changed = now != fingerprint;
            // Physics looks again at its next fixed step or query, which may come two frames
            // after the change (the fixed step is longer than a frame).
            unchangedFrames = changed ? 0 : unchangedFrames + 1;
            const bool quiet = unchangedFrames >= 3;
            fingerprint = now;
            if (setup) tally.setupAllocations += made;
            // A frame that decides the level shows the result card: not a level frame.
            if (!playing || level->isLevelOver) continue;
            ++tally.frames;
            tally.allocations += made;
            tally.framesAllocating += made > 0;
            tally.worst = std::max(tally.worst, made);
            if (!quiet) continue;
            ++tally.quietFrames;
            tally.quietAllocations += made;
            tally.quietFramesAllocating += made > 0;
            tally.quietWorst = std::max(tally.quietWorst, made);
        }
        engine.Shutdown();
    }
    DataManager::Bind(nullptr);
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_LevelFrameAllocations(benchmark::State& state) {
    engine::Debug::UseNoSink();
    Tally tally;
    for (auto _ : state)
        for (std::uint64_t seed : {1, 2, 3, 7}) PlayLevels(seed, 5, tally);
    engine::Debug::UseStderr();
    bench::ReportAllocationSites();
    const double frames = static_cast<double>(std::max<std::uint64_t>(tally.frames, 1));
    state.counters["levels"] = static_cast<double>(tally.levels);
    state.counters["level_frames"] = static_cast<double>(tally.frames);
    state.counters["allocs/frame"] = static_cast<double>(tally.allocations) / frames;
    state.counters["frames_allocating"] = static_cast<double>(tally.framesAllocating) / frames;
    state.counters["worst_frame"] = static_cast<double>(tally.worst);
    const double quiet = static_cast<double>(std::max<std::uint64_t>(tally.quietFrames, 1));
    state.counters["quiet_frames"] = static_cast<double>(tally.quietFrames) / frames;
    state.counters["quiet_allocs/frame"] = static_cast<double>(tally.quietAllocations) / quiet;
    state.counters["quiet_frames_allocating"] =
        static_cast<double>(tally.quietFramesAllocating) / quiet;
    state.counters["quiet_worst_frame"] = static_cast<double>(tally.quietWorst);
    state.counters["setup_allocs/level"] =
        static_cast<double>(tally.setupAllocations) /
        static_cast<double>(std::max<std::uint64_t>(tally.levels, 1));
}
BENCHMARK(BM_LevelFrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
