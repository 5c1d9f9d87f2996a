#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/time/RoutineScheduler.h"
#include "support/EngineFixture.h"
#include "toolkit/BaseBehaviour.h"

namespace {

using testing_support::EngineFixture;

// Destroys its own object in the Update of a chosen frame.
class DestroyInUpdate : public engine::Component {
public:
    std::int64_t atFrame = -1;

protected:
    void Update() override {
        if (time().frameCount == atFrame) scene().Destroy(gameObject());
    }
};

class BaseBehaviourTest : public EngineFixture {
protected:
    // A loop added the way the level and the idle screen add theirs: fields and one
    // listener set in the frame the component is added (here, before frame 1).
    BaseBehaviour& AddLoop(float repeatRate, float delay = 0) {
        BaseBehaviour& loop = Make("looper").AddComponent<BaseBehaviour>();
        loop.repeatRate = repeatRate;
        loop.delay = delay;
        loop.loopEvent.push_back([this] { ticks.push_back(engine.time().frameCount); });
        return loop;
    }

    std::vector<std::int64_t> ticks;
};

TEST_F(BaseBehaviourTest, FirstTickComesAFrameAfterTheLoopStartsThenEveryPeriod) {
    AddLoop(1);
    Frames(125);
    // The loop starts in frame 1 (before the component's first frame): ticks at 2, then
    // one second (60 frames) apart.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{2, 62, 122}));
}

TEST_F(BaseBehaviourTest, DelayPostponesTheFirstTickOnly) {
    AddLoop(0.25f, 0.5f);
    Frames(62);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{31, 46, 61}));
}

TEST_F(BaseBehaviourTest, ARepeatRateOfZeroTicksEveryFrame) {
    AddLoop(0);
    Frames(5);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{2, 3, 4, 5}));
}

TEST_F(BaseBehaviourTest, WithoutListenersItTicksWithoutEffect) {
    BaseBehaviour& loop = Make("empty").AddComponent<BaseBehaviour>();
    Frames(10);
    EXPECT_TRUE(loop.loopHandle);
    EXPECT_TRUE(scene().routines().IsRunning(loop.loopHandle));
}

TEST_F(BaseBehaviourTest, ListenersRunInOrderAndOnesAddedDuringATickRunFromTheNext) {
    BaseBehaviour& loop = AddLoop(0);
    std::vector<std::string> calls;
    loop.loopEvent.push_back([&] {
        if (calls.size() == 1) {
            // Adding from inside a tick moves the list while this listener runs, and the
            // listener still reads its captures afterwards.
            loop.loopEvent.shrink_to_fit();
            loop.loopEvent.push_back([&] { calls.push_back("added"); });
        }
        calls.push_back("second");
    });
    Frames(2);  // first tick in frame 2
    loop.loopEvent.push_back([&] { calls.push_back("third"); });
    Frames(2);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"second", "second", "third", "second", "third", "added"}));
}

TEST_F(BaseBehaviourTest, ANewPeriodTakesEffectFromTheNextWait) {
    BaseBehaviour& loop = AddLoop(1);
    Frames(2);  // tick at 2, now waiting one second
    loop.repeatRate = 0.5f;
    Frames(100);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{2, 62, 92}));
}

TEST_F(BaseBehaviourTest, EmptyingTheHandleEndsTheLoopAtItsNextTick) {
    BaseBehaviour& loop = AddLoop(0.5f);
    Frames(2);
    const engine::RoutineHandle running = loop.loopHandle;
    loop.loopHandle = {};
    Frames(60);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{2}));
    EXPECT_FALSE(scene().routines().IsRunning(running));
}

TEST_F(BaseBehaviourTest, DestroyingTheObjectStopsTheCallsAtOnce) {
    BaseBehaviour& loop = AddLoop(0);
    auto& killer = loop.gameObject().AddComponent<DestroyInUpdate>();
    killer.atFrame = 4;
    const engine::RoutineHandle handle = loop.loopHandle;  // empty until Start
    EXPECT_FALSE(handle);
    Frames(10);
    // Destroyed in frame 4's Update: frame 4's routine step no longer ticks.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(scene().routines().Count(), 0u);
}

TEST_F(BaseBehaviourTest, DestroyingBetweenFramesStopsTheLoopAndLeavesNoRoutine) {
    BaseBehaviour& loop = AddLoop(1);
    Frames(2);
    scene().Destroy(loop.gameObject());
    Frames(200);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(scene().routines().Count(), 0u);
}

}  // namespace
