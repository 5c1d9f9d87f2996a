#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "AllocationCounter.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

using namespace engine;

// --- Three per-frame components of the kind the game is made of ------------------------------

// Turns its object a little every frame.
class Spinner : public Component {
protected:
    void Update() override { transform().Rotate({0, 90 * time().deltaTime, 0}); }
};

// Bobs its object up and down.
class Bobber : public Component {
protected:
    void Start() override { rest_ = transform().localPosition(); }
    void Update() override {
        phase_ += time().deltaTime;
        transform().SetLocalPosition(rest_ + Vector3(0, std::sin(phase_ * 3) * 0.1f, 0));
    }

private:
    Vector3 rest_;
    float phase_ = 0;
};

// Keeps a running count, as a bookkeeping component would.
class Counter : public Component {
public:
    std::uint64_t frames = 0;

protected:
    void Update() override { ++frames; }
};

// Runs one endless routine and one repeating timed call.
class Ticker : public Component {
public:
    explicit Ticker(int index) : index_(index) {
        RegisterMethod("Tick", [this] { ++ticks_; });
    }

    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            ++steps_;
        }
    }
    Routine EverySoOften() {
        for (;;) {
            co_await Seconds{0.05 + 0.01 * (index_ % 5)};
            ++steps_;
        }
    }

protected:
    void Start() override {
        StartCoroutine(index_ % 2 == 0 ? EveryFrame() : EverySoOften(), "loop");
        InvokeRepeating("Tick", 0.01f * static_cast<float>(index_ % 7),
                        0.02f * static_cast<float>(1 + index_ % 4));
    }

private:
    int index_;
    std::uint64_t steps_ = 0;
    std::uint64_t ticks_ = 0;
};

constexpr int kObjects = 1000;
constexpr int kRoutinesAndTimedCalls = 200;
constexpr int kTweens = 200;

// 1,000 objects with three updating components each; 200 of them also run a routine and a
// repeating timed call; 200 endlessly looping tweens (moves, scales and value tweens).
void BuildScene(Scene& scene, float& sink) {
    for (int i = 0; i < kObjects; ++i) {
        GameObject& go = scene.CreateGameObject("object" + std::to_string(i));
        go.transform().SetLocalPosition(
            {static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
        go.AddComponent<Spinner>();
        go.AddComponent<Bobber>();
        go.AddComponent<Counter>();
        if (i < kRoutinesAndTimedCalls) go.AddComponent<Ticker>(i);
        if (i >= kObjects - kTweens) {
            const int k = kObjects - 1 - i;
            const float seconds = 0.5f + 0.1f * static_cast<float>(k % 10);
            switch (k % 4) {
                case 0:
                case 1:
                    Tween::MoveLocalX(go.transform(), go.transform().localPosition().x + 2, seconds)
                        .SetEase(Ease::InOutQuad)
                        .SetLoops(-1, LoopType::PingPong);
                    break;
                case 2:
                    Tween::Scale(go.transform(), {1.3f, 1.3f, 1.3f}, seconds)
                        .SetEase(Ease::OutBack)
                        .SetLoops(-1, LoopType::PingPong);
                    break;
                default:
                    Tween::Value(scene, 0.0f, 1.0f, seconds, [&sink](float v) { sink += v; })
                        .SetOwner(go)
                        .SetLoops(-1, LoopType::Restart)
                        .OnUpdate([&sink](float e) { sink -= e; });
                    break;
            }
        }
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Debug::UseNoSink();
    Engine engine(EngineConfig{.headless = true, .seed = 1});
    engine.scenes().CreateScene("bench");
    float sink = 0;
    const std::uint64_t setupStart = bench::AllocationCount();
    BuildScene(engine.activeScene(), sink);
    // Warm up: every Start has run, every pool and scratch list has reached its size.
    engine.RunFrames(240);
    // Shows that the counter counts: building the scene allocates plenty.
    state.counters["allocs/setup"] = static_cast<double>(bench::AllocationCount() - setupStart);

    std::uint64_t allocations = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        engine.Frame();
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    benchmark::DoNotOptimize(sink);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    engine.Shutdown();
    Debug::UseStderr();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Short tweens started and finished all the time (button pops, floating texts): 20 new ones
// a frame, each living 0.1 s, so about 120 run at once. Finished tweens hand their slots
// back, so once the pool has grown to its peak, starting a tween allocates nothing either
// (as long as its callbacks capture no more than the function's small buffer holds).
void BM_TweenChurn(benchmark::State& state) {
    Debug::UseNoSink();
    Engine engine(EngineConfig{.headless = true, .seed = 1});
    Scene& scene = engine.scenes().CreateScene("churn");
    GameObject& button = scene.CreateGameObject("button");
    int completed = 0;
    auto frame = [&] {
        for (int i = 0; i < 20; ++i) {
            Tween::Scale(button.transform(), Vector3::one(), 0.1f)
                .SetEase(Ease::InOutBack)
                .OnComplete([&completed] { ++completed; });
        }
        engine.Frame();
    };
    for (int i = 0; i < 120; ++i) frame();

    std::uint64_t allocations = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        frame();
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    benchmark::DoNotOptimize(completed);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["pool"] = static_cast<double>(scene.System<TweenSystem>().PoolSize());
    engine.Shutdown();
    Debug::UseStderr();
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
