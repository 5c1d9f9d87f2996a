// Frames that repeat what earlier frames did take nothing from the heap: effects played from a
// pool and given back, routines started and ended, timed calls made again, lines logged that
// name an object. Each runs once to warm up (a pool, a list or a cache may grow then), and
// every later frame is counted exactly: headless frames are deterministic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "AllocationCounter.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "race/ParticleColorUpdate.h"
#include "support/EngineFixture.h"
#include "toolkit/ParticleAutoDestroy.h"

namespace {

// Plays a burst from its pool four times a second, each with a routine that waits, logs a
// line naming the object and ends, and heads home through a timed call whose name is longer
// than a short string holds.
class Busy : public engine::Component {
public:
    engine::Ref<engine::ObjectPool> pool;
    engine::Prefab effect;
    int played = 0, routinesEnded = 0, headedHome = 0;

protected:
    void Awake() override {
        RegisterMethod("PlayBurstAndRoutine", [this] { Play(); });
        RegisterMethod("MoveToItsOwnPlaceNow", [this] { ++headedHome; });
        InvokeRepeating("PlayBurstAndRoutine", 0.1f, 0.25f);
    }

private:
    void Play() {
        ParticleColorUpdate::PlayCopy(scene(), effect, pool.Get(), {1, 0, 2},
                                      engine::Color(0.2f, 0.6f, 1));
        ++played;
        StartCoroutine(WaitAndLog(played % 3), "WaitAndLog");
        Invoke("MoveToItsOwnPlaceNow", 0.1f);
    }
    engine::Routine WaitAndLog(int frames) {
        for (int i = 0; i <= frames; ++i) co_await engine::NextFrame{};
        co_await engine::Seconds{0.3};
        engine::Debug::Log({"Go to Paint: ", gameObject().name});
        ++routinesEnded;
    }
};

class SteadyFramesTest : public testing_support::EngineFixture {};

TEST_F(SteadyFramesTest, PooledEffectsRoutinesAndTimedCallsAllocateNothingOnceWarm) {
    engine::Debug::UseNoSink();
    const engine::Prefab burst("Burst", [](engine::GameObject& root) {
        auto& ps = root.AddComponent<engine::ParticleSystem>();
        ps.bursts = {{0, 20}};
        ps.duration = 0.5f;
        ps.startLifetime = 0.6f;
        root.AddComponent<ParticleColorUpdate>().particle_0 = ps;
        root.AddComponent<ParticleAutoDestroy>();
    });
    auto& pool = Make("Bursts").AddComponent<engine::ObjectPool>(
        engine::ObjectPoolDef{.prefab = burst, .prewarm = 4});
    engine::GameObject& runner = Make("Rival with a long name");
    runner.SetActive(false);
    auto& busy = runner.AddComponent<Busy>();
    busy.pool = engine::Ref<engine::ObjectPool>(pool);
    busy.effect = burst;
    runner.SetActive(true);

    Frames(3 * 60);  // every path has run at least once
    ASSERT_GT(busy.routinesEnded, 0);
    ASSERT_GT(busy.headedHome, 0);
    const int playedBefore = busy.played;
    const int pooled = pool.takenCount() + pool.idleCount();
    std::uint64_t total = 0, worst = 0;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        const std::uint64_t before = bench::AllocationCount();
        Frames(1);
        const std::uint64_t made = bench::AllocationCount() - before;
        total += made;
        worst = std::max(worst, made);
    }
    engine::Debug::UseStderr();
    EXPECT_EQ(busy.played - playedBefore, 40);
    EXPECT_EQ(pool.takenCount() + pool.idleCount(), pooled);  // the pool no longer grows
    EXPECT_EQ(total, 0u) << "the worst frame made " << worst << " allocations";
}

}  // namespace
