// The town scene with a level in play (the block, three houses, 24 buckets, four cars, three
// runners, the follow camera): one rendered frame on the offscreen GL ES 3 context, measured
// as main-thread CPU time with the renderer's own preparation and the draw calls beside it,
// and one second of the level headless (60 frames, no renderer) as a real-time factor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

#include "../AllocationCounter.h"
#include "engine/platform/desktop/GlContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "scenes/PreviewScene.h"

namespace {

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Town {
    engine::Engine engine{engine::EngineConfig{.headless = true}};
    engine::Renderer* renderer = nullptr;
};

std::unique_ptr<Town> MakeTown(benchmark::State& state, int width, int height, bool rendered) {
    auto town = std::make_unique<Town>();
    if (rendered) {
        std::string error;
        std::shared_ptr<engine::desktop::GlContext> context = engine::desktop::GlContext::Create(
            {.width = width, .height = height, .offscreen = true}, error);
        if (!context) {
            state.SkipWithError(("no offscreen GL context: " + error).c_str());
            return nullptr;
        }
        town->renderer = &town->engine.AddModule<engine::Renderer>(
            std::make_unique<engine::gl::GlRenderer>(context));
    }
    town->engine.screen().width = width;
    town->engine.screen().height = height;
    scenes::BuildPreviewScene(town->engine.scenes().CreateScene("Town"));
    town->engine.RunFrames(90);  // the level's buckets are out, uploads done
    return town;
}

void BM_TownLevelRenderedFrame(benchmark::State& state) {
    auto town =
        MakeTown(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
    if (!town) return;
    double prepare = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        const double t0 = ThreadSeconds();
        town->engine.Frame();
        state.SetIterationTime(ThreadSeconds() - t0);
        allocations += bench::AllocationCount() - before;
        prepare += town->renderer->stats().prepareSeconds;
    }
    const double n =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const engine::RenderStats& st = town->renderer->stats();
    state.counters["draw_calls"] = st.drawCalls;
    state.counters["mesh_instances"] = st.meshInstances;
    state.counters["prepare_us"] = prepare / n * 1e6;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / n;
}

void BM_TownLevelHeadlessSecond(benchmark::State& state) {
    auto town = MakeTown(state, 540, 960, false);
    if (!town) return;
    double seconds = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        town->engine.RunFrames(60);
        const double spent = ThreadSeconds() - t0;
        state.SetIterationTime(spent);
        seconds += spent;
    }
    const double n =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["x_real_time"] = seconds > 0 ? n / seconds : 0;
}

}  // namespace

BENCHMARK(BM_TownLevelRenderedFrame)
    ->Args({540, 960})
    ->Args({1280, 720})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownLevelHeadlessSecond)->UseManualTime()->Unit(benchmark::kMillisecond);
