// From the start of the program's scenes to the first frame that shows the main screen, on
// the fixed frame clock (the loader's one-second wait is sixty frames), headless: the CPU
// time of the loader, the game scene's build and the start routine, and their allocations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "../AllocationCounter.h"
#include "core/data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "screens/MainScreenView.h"
#include "screens/manager/UIManager.h"

namespace {

// A fresh player's store in a folder of its own, bound for the benchmark's run.
class BenchStore {
public:
    BenchStore() {
        dir_ = std::filesystem::temp_directory_path() /
               ("splotchly-bench-" + std::to_string(::getpid()));
        store_ = std::make_shared<engine::PreferenceStore>(
            engine::PreferenceStoreDef{.directory = dir_});
        DataManager::Bind(store_);
    }
    ~BenchStore() {
        DataManager::Bind(nullptr);
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
    std::shared_ptr<engine::PreferenceStore> store_;
};

bool MainScreenShown() {
    auto* main = UIScreenManager::UIManager::m_screenMapping
                     ? UIScreenManager::UIManager::GetScreen<MainScreenView>()
                     : nullptr;
    return main != nullptr && main->IsScreenActive();
}

void BM_StartToFirstMainScreenFrame(benchmark::State& state) {
    engine::Debug::UseNoSink();
    BenchStore store;
    std::int64_t frames = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DataManager::DeleteAllData();
        state.ResumeTiming();
        const std::uint64_t before = bench::AllocationCount();
        {
            engine::Engine engine(engine::EngineConfig{.headless = true, .seed = 1});
            engine.AddModule(std::make_unique<engine::Input>(engine));
            scenes::RegisterScenes(engine.scenes());
            engine.scenes().LoadScene(0);
            while (!MainScreenShown() && engine.time().frameCount < 1000) engine.Frame();
            frames = engine.time().frameCount;
            allocations = bench::AllocationCount() - before;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["allocations"] = static_cast<double>(allocations);
    engine::Debug::UseStderr();
}
BENCHMARK(BM_StartToFirstMainScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Each step of the game scene's build on its own (what one loader frame costs).
void BM_GameSceneBuildStep(benchmark::State& state) {
    engine::Debug::UseNoSink();
    BenchStore store;
    const auto index = static_cast<std::size_t>(state.range(0));
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Engine engine(engine::EngineConfig{.headless = true, .seed = 1});
            engine::Scene& scene = engine.scenes().CreateScene("Game", 1);
            scene.Hold();
            auto steps = scenes::GameSceneSteps();
            for (std::size_t i = 0; i < index; ++i) steps[i].run(scene);
            state.SetLabel(steps[index].name);
            state.ResumeTiming();
            const std::uint64_t before = bench::AllocationCount();
            steps[index].run(scene);
            allocations = bench::AllocationCount() - before;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    engine::Debug::UseStderr();
}
BENCHMARK(BM_GameSceneBuildStep)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
