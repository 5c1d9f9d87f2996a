// Main-thread CPU time of one rendered frame of a level-sized scene: 300 mesh renderers,
// 300 particles, 20 world labels and 60 UI widgets (quads and texts), at 1280x720 on the
// offscreen GL ES 3 context. The same scene without a renderer gives the simulation's
// share, so the difference is what drawing costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/desktop/GlContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "scenes/bucket/BucketBuilder.h"
#include "scenes/car/CarBuilder.h"
#include "scenes/house/HouseBuilder.h"
#include "scenes/runner/RunnerBuilder.h"

using namespace engine;

namespace {

// Reads the CPU clock of the calling thread, so time spent waiting or switched out is not counted,
// nor is work done on other threads. A single reading means nothing alone; callers subtract two of
// them.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Fills the scene in an order that matters: houses come first and stop once the running count
// passes 200, cars and runners add what their builders make, and buckets top the count up to 300.
// If the earlier parts already reached 300, no bucket would be added.
void BuildLevel(Scene& s) {
    // Houses (up to 200 renderers) and 10 cars, three running runners and enough buckets to make
    // 300 mesh renderers, all from the game's builders so the meshes are shared as in the game.
    GameObject& cam = s.CreateGameObject("Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 14, -16});
    cam.transform().SetEulerAngles({40, 0, 0});
    cam.AddComponent<Camera>();
    s.CreateGameObject("Sun").AddComponent<Light>();
    s.CreateGameObject("Ground").AddComponent<MeshRenderer>(
        MeshFactory::Plane(60, 60), Material::Create(ShaderKind::Lit, Color(0.5f, 0.7f, 0.4f)));
    const scenes::HouseBuilder houses;
    // Starts at one because the ground plane above already carries a mesh renderer.
    int renderers = 1;
    for (int i = 0; i < 30; ++i) {
        GameObject& root = s.CreateGameObject("House");
        // Ten houses to a row, 4 apart, with rows 5 apart: house 13 stands at x = 3 * 4 - 18 = -6
        // and z = 1 * 5 + 4 = 9.
        root.transform().SetPosition(
            {static_cast<float>(i % 10) * 4 - 18, 0, static_cast<float>(i / 10) * 5 + 4});
        scenes::HouseStyle style;
        style.shape =
            scenes::HouseShapes()[static_cast<std::size_t>(i) % scenes::HouseShapes().size()].shape;
        // Colour repeats every 5 houses and fill every 7, so no two of the at most 30 houses share
        // both. The fill runs from 0 to 1: house 3 gets 3 / 6 = 0.5.
        style.wallColor = Color(0.2f * static_cast<float>(i % 5), 0.5f, 0.8f);
        style.wallFill = static_cast<float>(i % 7) / 6.0f;
        houses.Build(root, style);
        renderers += static_cast<int>(root.GetComponentsInChildren<MeshRenderer>().size());
        // Tested after the house is built, so the last one may carry the count past 200: at 195, a
        // house of 10 renderers ends the loop at 205.
        if (renderers > 200) break;
    }
    const scenes::CarBuilder cars;
    for (int c = 0; c < 10; ++c) {
        GameObject& root = s.CreateGameObject("Car");
        root.transform().SetPosition({static_cast<float>(c) * 5 - 22, 0, -3});
        cars.Build(root);
        renderers += static_cast<int>(root.GetComponentsInChildren<MeshRenderer>().size());
    }
    const scenes::RunnerBuilder runners;
    for (int r = 0; r < 3; ++r) {
        GameObject& root = s.CreateGameObject("Runner");
        root.transform().SetPosition({static_cast<float>(r) * 3 - 3, 0, 0});
        runners.Build(root).animator->Play(scenes::RunnerBuilder::kRun);
        renderers += static_cast<int>(root.GetComponentsInChildren<MeshRenderer>().size());
    }
    const scenes::BucketBuilder buckets;
    // Each bucket is taken as one renderer rather than counted as above, so the total of 300
    // relies on the builder making just one. From a count of 260 this adds 40 buckets, in two rows
    // at z = -6 and z = -8.
    for (int i = 0; renderers < 300; ++i, ++renderers) {
        GameObject& go = s.CreateGameObject("Bucket");
        go.transform().SetPosition(
            {static_cast<float>(i % 20) * 2 - 19, 0, -static_cast<float>(i / 20) * 2 - 6});
        buckets.Build(go, Color(0.2f * static_cast<float>(i % 5), 0.5f, 0.8f));
    }
    // 10 looping systems of about 30 live particles each.
    for (int p = 0; p < 10; ++p) {
        GameObject& go = s.CreateGameObject("Spray");
        go.transform().SetPosition({static_cast<float>(p) * 3 - 14, 1, 4});
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.looping = true;
        // 30 particles a second, each living 1 second, settle at about 30 alive.
        ps.rateOverTime = 30;
        ps.startLifetime = 1;
        ps.Play();
        // Two seconds is twice the lifetime, so the system is already at its steady count before
        // any frame is measured.
        ps.Simulate(2);
    }
    for (int l = 0; l < 20; ++l) {
        GameObject& go = s.CreateGameObject("Label");
        go.transform().SetPosition(
            {static_cast<float>(l % 10) * 3 - 14, 3, static_cast<float>(l / 10) * 4});
        auto& label = go.AddComponent<TextLabel>();
        label.text = "Runner " + std::to_string(l);
    }
}

// The renderer's UI pass, which ignores the scene and emits 30 quads, each with a text on top. The
// grid of six columns and five rows ends at x = 1200 and y = 580, inside the 1280x720 screen.
void UiWidgets(Scene&, UiPainter& p) {
    for (int i = 0; i < 30; ++i) {
        const Rect r{static_cast<float>(i % 6) * 200 + 20, static_cast<float>(i / 6) * 120 + 40,
                     180, 60};
        p.DrawQuad({.rect = r, .color = Color(0.2f, 0.6f, 0.9f, 0.9f), .cornerRadius = 12});
        p.DrawText({.text = "Button",
                    .rect = r,
                    .fontSize = 24,
                    .color = Color::white(),
                    .alignment = TextAnchor::MiddleCenter});
    }
}

// The engine owns the renderer once it is added as a module; the pointer here only borrows it.
// Null means the level runs without drawing, which RunFrames tests before reading any statistics.
struct Level {
    Engine engine{EngineConfig{.headless = true}};
    Renderer* renderer = nullptr;
};

// Returns null when no GL context can be made, after marking the benchmark as skipped, so the
// caller must check before use. Both variants get the same screen size and scene, leaving the
// renderer as their only difference.
std::unique_ptr<Level> MakeLevel(bool rendered, benchmark::State& state) {
    auto level = std::make_unique<Level>();
    if (rendered) {
        std::string error;
        std::shared_ptr<desktop::GlContext> context =
            desktop::GlContext::Create({.width = 1280, .height = 720, .offscreen = true}, error);
        if (!context) {
            state.SkipWithError(("no offscreen GL context: " + error).c_str());
            return nullptr;
        }
        level->renderer =
            &level->engine.AddModule<Renderer>(std::make_unique<gl::GlRenderer>(context));
        level->renderer->SetUiPass(UiWidgets);
    }
    level->engine.screen().width = 1280;
    level->engine.screen().height = 720;
    level->engine.scenes().CreateScene("level");
    BuildLevel(level->engine.activeScene());
    level->engine.RunFrames(5);  // uploads, glyph rasterising, starts
    return level;
}

// Times each engine frame by thread CPU and reports it as the iteration's manual time. The
// allocation counter is read outside the timed span, and the renderer's statistics are summed
// after it.
void RunFrames(benchmark::State& state, bool rendered) {
    auto level = MakeLevel(rendered, state);
    if (!level) return;
    double prepare = 0, ui = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        const double t0 = ThreadSeconds();
        level->engine.Frame();
        state.SetIterationTime(ThreadSeconds() - t0);
        allocations += bench::AllocationCount() - before;
        if (level->renderer != nullptr) {
            prepare += level->renderer->stats().prepareSeconds;
            ui += level->renderer->stats().uiSeconds;
        }
    }
    // The floor of one keeps the division defined if no iteration ran.
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // The counts below come from the last frame alone, while the two times are means over the
    // whole run.
    if (level->renderer != nullptr) {
        const RenderStats& st = level->renderer->stats();
        state.counters["draw_calls"] = st.drawCalls;
        state.counters["ui_draw_calls"] = st.uiDrawCalls;
        state.counters["mesh_instances"] = st.meshInstances;
        state.counters["particles"] = st.particles;
        state.counters["glyphs"] = st.glyphs;
        const double n =
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        // Summed seconds to mean microseconds: 0.05 s over 100 frames gives 0.0005 s, shown as
        // 500.
        state.counters["prepare_us"] = prepare / n * 1e6;
        state.counters["ui_pass_us"] = ui / n * 1e6;
    }
}

// Main-thread CPU per frame with the GL renderer drawing everything.
void BM_RenderedLevelFrame(benchmark::State& state) { RunFrames(state, true); }
// The same frame with no renderer: simulation (animator, particles) only.
void BM_HeadlessLevelFrame(benchmark::State& state) { RunFrames(state, false); }

}  // namespace

// Manual time makes the library report the values passed to SetIterationTime instead of its own
// clock, so both benchmarks need that call in each iteration.
BENCHMARK(BM_RenderedLevelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessLevelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
