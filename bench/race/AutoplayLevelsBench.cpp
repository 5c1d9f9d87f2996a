// Whole levels of the real game played by the autoplay bot, headless at full speed: levels
// per second of real time, the multiple of real time (game seconds per second) and the
// process's peak memory. The game runs from its loader and main screen, as a player's does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "race/bot/BotInput.h"
#include "scenes/SceneRegistry.h"
#include "scenes/input/SteeringTable.h"

namespace {

// Counts a level as decided when the game's report callback receives a line that begins with
// "level ", and runs frames until that count rises by one for each benchmark iteration. The
// engine, its modules and the scenes are built once, before timing, so the iterations play on
// through one continuous session. The preference store is bound before the engine exists and
// unbound after it is gone.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

void BM_AutoplayLevels(benchmark::State& state) {
    engine::Debug::UseNoSink();
    // The process id keeps benchmark processes running at the same time out of each other's saved
    // data.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("splotchly-autoplay-bench-" + std::to_string(::getpid()));
    auto store =
        std::make_shared<engine::PreferenceStore>(engine::PreferenceStoreDef{.directory = dir});
    DataManager::Bind(store);
    // Declared outside the engine's block because the report callback holds a reference to it.
    int decided = 0;
    {
        engine::Engine engine(engine::EngineConfig{.headless = true, .seed = 7});
        engine.AddModule(std::make_unique<engine::Input>(engine))
            .SetSteering(scenes::SteeringTable::Default());
        engine.AddModule(std::make_unique<BotInput>());
        scenes::GameOptions play;
        play.autoplay = true;
        play.botSeed = 7;
        play.levels = 1'000'000;
        play.report = [&decided](std::string_view line) {
            if (line.starts_with("level ")) ++decided;
        };
        scenes::RegisterScenes(engine.scenes(), play);
        engine.scenes().LoadScene(0);
        double gameSeconds = 0, realSeconds = 0;
        for (auto _ : state) {
            // Counts from the current total: with 4 levels decided, this iteration runs until the
            // fifth. The first iteration also covers the loader and main screen.
            const int target = decided + 1;
            const double gameBefore = engine.time().timeAsDouble;
            const auto t0 = std::chrono::steady_clock::now();
            while (decided < target && !engine.quitRequested()) engine.Frame();
            realSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            gameSeconds += engine.time().timeAsDouble - gameBefore;
        }
        state.counters["levels_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
        // For example, 120 game seconds played in 0.5 real seconds give 240.
        state.counters["x_real_time"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
        state.counters["game_s_per_level"] =
            gameSeconds /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        // The peak belongs to the whole process, so benchmarks run earlier in it count too.
        state.counters["peak_MB"] = PeakMegabytes();
        engine.Shutdown();
    }
    DataManager::Bind(nullptr);
    store.reset();
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing.
    std::filesystem::remove_all(dir, ec);
    engine::Debug::UseStderr();
}
BENCHMARK(BM_AutoplayLevels)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
