#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../AllocationCounter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "scenes/runner/RunnerRagdoll.h"

namespace {

using namespace engine;

// The load of a race level: 3 runners, 30 bucket triggers, 6 kinematic cars on their
// streets, 10 static boxes (houses, props) on a floor, and 2 ragdolls tumbling.
struct RaceLoad {
    Engine engine{EngineConfig{.headless = true, .frameSeconds = 0.02, .fixedDeltaTime = 0.02f}};
    Scene* scene = nullptr;
    std::vector<Rigidbody*> runners;
    std::vector<Transform*> cars;
    std::vector<Ragdoll*> ragdolls;
    Prefab ragdollTemplate = scenes::RunnerRagdoll::Template("Ragdoll");
    int step = 0;
    bool knockRagdolls = true;

    RaceLoad() {
        scene = &engine.scenes().CreateScene("race");
        auto box = [&](const char* name, Vector3 at, Vector3 size) -> GameObject& {
            auto& go = scene->CreateGameObject(name);
            go.transform().SetPosition(at);
            go.AddComponent<BoxCollider>(BoxColliderDef{.size = size});
            return go;
        };
        box("floor", {0, -0.5f, 13}, {60, 1, 50});
        for (int i = 0; i < 10; ++i) box("house", {-18.0f + i * 4, 1.5f, 28}, {3, 3, 3});
        for (int i = 0; i < 30; ++i) {
            auto& bucket = scene->CreateGameObject("bucket");
            bucket.transform().SetPosition(
                {-20.0f + (i % 10) * 4.4f, 0.3f, -2.0f + (i / 10) * 9.0f});
            bucket.AddComponent<SphereCollider>(
                SphereColliderDef{.radius = 0.4f, .isTrigger = true});
        }
        for (int i = 0; i < 6; ++i) {
            auto& car = box("car", {0, 0.6f, 2.0f + i * 4.0f}, {2.2f, 1.2f, 1.2f});
            car.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
            cars.push_back(&car.transform());
        }
        for (int i = 0; i < 3; ++i) {
            auto& runner = scene->CreateGameObject("runner");
            runner.transform().SetPosition({-6.0f + i * 6, 0.9f, 0});
            runner.AddComponent<CapsuleCollider>(
                CapsuleColliderDef{.radius = 0.35f, .height = 1.8f});
            runner.AddComponent<SphereCollider>(
                SphereColliderDef{.radius = 0.6f, .isTrigger = true});
            runners.push_back(&runner.AddComponent<Rigidbody>(
                RigidbodyDef{.constraints = RigidbodyConstraints::FreezeRotation}));
        }
        for (int i = 0; i < 2; ++i) {
            auto& r = scene->Instantiate(ragdollTemplate, Vector3{-10.0f + i * 20, 1.2f, 24.5f},
                                         Quaternion::identity());
            ragdolls.push_back(r.GetComponent<Ragdoll>());
        }
        engine.Frame();  // wake and build everything
    }

    // One fixed step with what the game does around it: cars driven, runners steered,
    // ragdolls knocked again now and then so they never all sleep.
    void Step() {
        ++step;
        const float t = step * 0.02f;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const float x = std::fmod(t * 6.0f + static_cast<float>(i) * 7.0f, 44.0f) - 22.0f;
            cars[i]->SetPosition({x, 0.6f, 2.0f + static_cast<float>(i) * 4.0f});
        }
        for (std::size_t i = 0; i < runners.size(); ++i) {
            const float a = t * 0.7f + static_cast<float>(i) * 2.1f;
            runners[i]->SetVelocity(
                {2.0f * std::cos(a), runners[i]->velocity().y, 2.0f * std::sin(a)});
        }
        if (knockRagdolls && step % 150 == 0)
            for (Ragdoll* r : ragdolls) r->AddVelocity({3, 3, 0});
        scene->System<PhysicsWorld>().FixedStep(0.02f);
    }
};

// Argument 1: the ragdolls are knocked every 3 s and never sleep (a hit just happened, the
// worst case). Argument 0: they have settled and sleep, as for most of a level.
void BM_PhysicsStepRaceLoad(benchmark::State& state) {
    RaceLoad load;
    load.knockRagdolls = state.range(0) != 0;
    for (int i = 0; i < 400; ++i) load.Step();  // past the first contacts (and asleep, for 0)
    std::uint64_t allocations = 0, steps = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        load.Step();
        allocations += bench::AllocationCount() - before;
        ++steps;
    }
    state.counters["allocs/step"] =
        steps > 0 ? static_cast<double>(allocations) / static_cast<double>(steps) : 0;
    state.SetLabel(load.knockRagdolls ? "ragdolls tumbling" : "ragdolls at rest");
}
BENCHMARK(BM_PhysicsStepRaceLoad)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
