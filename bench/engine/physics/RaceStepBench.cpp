#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "../../AllocationCounter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace engine;

// One step of a race as the physics sees it: 3 runners (capsules standing on their origin,
// turned only by script), 24 bucket triggers, 4 kinematic cars driven along their streets,
// 20 static boxes (the ground, the three houses, fences and props).
struct RaceStep {
    Engine engine{EngineConfig{.headless = true, .frameSeconds = 0.02, .fixedDeltaTime = 0.02f}};
    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
    std::vector<Rigidbody*> runners;
    std::vector<Transform*> cars;
    int step = 0;

    static constexpr int kGroundLayer = 8, kRunnerLayer = 9;

    explicit RaceStep(bool runnersOffTheGround) {
        scene = &engine.scenes().CreateScene("race");
        auto box = [&](Vector3 at, Vector3 size) -> GameObject& {
            auto& go = scene->CreateGameObject("box");
            go.transform().SetPosition(at);
            go.AddComponent<BoxCollider>(BoxColliderDef{.size = size});
            return go;
        };
        box({0, -0.5f, 13}, {60, 1, 50}).layer = kGroundLayer;
        for (int i = 0; i < 3; ++i) box({-14.0f + i * 14, 1.5f, 26}, {6, 3, 6});
        for (int i = 0; i < 16; ++i)
            box({-21.0f + (i % 8) * 6, 0.5f, i < 8 ? -7.0f : 33.0f}, {2, 1, 0.5f});
        for (int i = 0; i < 24; ++i) {
            auto& bucket = scene->CreateGameObject("bucket");
            bucket.transform().SetPosition({-20.0f + (i % 8) * 5.5f, 0.3f, -2.0f + (i / 8) * 9.0f});
            bucket.AddComponent<SphereCollider>(
                SphereColliderDef{.radius = 0.4f, .isTrigger = true});
        }
        for (int i = 0; i < 4; ++i) {
            auto& car = box({0, 0.6f, 2.0f + i * 5.0f}, {2.2f, 1.2f, 1.2f});
            car.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
            cars.push_back(&car.transform());
        }
        for (int i = 0; i < 3; ++i) {
            auto& runner = scene->CreateGameObject("runner");
            runner.layer = kRunnerLayer;
            runner.transform().SetPosition({-6.0f + i * 6, 0.1f, 0});
            runner.AddComponent<CapsuleCollider>(
                CapsuleColliderDef{.radius = 0.35f, .height = 1.8f, .center = {0, 0.9f, 0}});
            runners.push_back(&runner.AddComponent<Rigidbody>(
                RigidbodyDef{.useGravity = !runnersOffTheGround,
                             .constraints = RigidbodyConstraints::FreezeRotation}));
        }
        world = &scene->System<PhysicsWorld>();
        if (runnersOffTheGround) world->IgnoreLayerCollision(kGroundLayer, kRunnerLayer);
        engine.Frame();  // wake and build everything
    }

    // One fixed step with what the race does around it: cars along their streets (jumping
    // back at the end), runners steered on the ground.
    void Step() {
        ++step;
        const float t = static_cast<float>(step) * 0.02f;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const float x = std::fmod(t * 14.0f + static_cast<float>(i) * 11.0f, 56.0f) - 28.0f;
            cars[i]->SetPosition({x, 0.6f, 2.0f + static_cast<float>(i) * 5.0f});
        }
        for (std::size_t i = 0; i < runners.size(); ++i) {
            const float a = t * 0.7f + static_cast<float>(i) * 2.1f;
            runners[i]->SetVelocity(
                {2.0f * std::cos(a), runners[i]->velocity().y, 2.0f * std::sin(a)});
        }
        world->FixedStep(0.02f);
    }
};

// This thread's CPU seconds: on a shared machine a step timed by the wall clock also counts
// the time other programs held the core.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// What reading the clock twice costs, to take out of every sample (the median of many).
double ClockCost() {
    std::vector<double> samples(2000);
    for (double& s : samples) {
        const double a = ThreadSeconds();
        s = ThreadSeconds() - a;
    }
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

// Mean and 99th percentile of one step (the step alone, in CPU time of this thread, less the
// cost of reading that clock) and the heap allocations it makes. Argument 1: the runners,
// which the race holds at their height by script, neither fall nor touch the ground (their
// layer ignores the ground's); argument 0: they stand on it under gravity.
void BM_RaceStep(benchmark::State& state) {
    RaceStep race(state.range(0) != 0);
    const double clockCost = ClockCost();
    for (int i = 0; i < 500; ++i) race.Step();  // past the first contacts
    std::vector<double> micros;
    micros.reserve(1 << 20);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        const double start = ThreadSeconds();
        race.Step();
        const double seconds = std::max(0.0, ThreadSeconds() - start - clockCost);
        allocations += bench::AllocationCount() - before;
        state.SetIterationTime(seconds);
        if (micros.size() < micros.capacity()) micros.push_back(seconds * 1e6);
    }
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (double m : micros) sum += m;
    state.counters["mean_us"] = sum / static_cast<double>(micros.size());
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["allocs/step"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaceStep)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
