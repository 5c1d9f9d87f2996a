#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineFixture;

class Caller : public Component {
public:
    std::vector<std::int64_t> pings;
    // Outlives the component, so a test can look after destroying it.
    std::shared_ptr<std::vector<std::int64_t>> pongs =
        std::make_shared<std::vector<std::int64_t>>();
    // Names must be registered before Invoke can find them. The callbacks capture this, so they
    // may run only while the component exists.
    Caller() {
        RegisterMethod("Ping", [this] { pings.push_back(time().frameCount); });
        RegisterMethod("Pong", [this] { pongs->push_back(time().frameCount); });
    }

protected:
    void Update() override {
        if (invokeInUpdate) {
            // Cleared first, so the call is scheduled from inside a single Update only.
            invokeInUpdate = false;
            Invoke("Ping", 0);
        }
    }

public:
    bool invokeInUpdate = false;
};

class TimedCallsTest : public EngineFixture {
protected:
    Caller& caller = Make("c").AddComponent<Caller>();
};

TEST_F(TimedCallsTest, ZeroDelayFiresInThisFramesCallStep) {
    Frames(1);
    caller.invokeInUpdate = true;
    Frames(1);
    // Scheduled during the Update of frame 2 and fired in frame 2, so the call step comes after
    // Update.
    EXPECT_EQ(caller.pings, (std::vector<std::int64_t>{2}));
}

TEST_F(TimedCallsTest, RepeatingFiresAfterDelayThenEveryPeriodAndCancels) {
    caller.InvokeRepeating("Ping", 0.5f, 0.25f);  // at time 0, before frame 1
    Frames(60);
    // 0.5 s is 30 frames and 0.25 s is 15, which gives 30, 30 + 15 and 45 + 15.
    EXPECT_EQ(caller.pings, (std::vector<std::int64_t>{30, 45, 60}));
    EXPECT_TRUE(caller.IsInvoking("Ping"));
    caller.CancelInvoke("Ping");
    EXPECT_FALSE(caller.IsInvoking("Ping"));
    Frames(60);
    EXPECT_EQ(caller.pings.size(), 3u);
}

// Calls that fall due together, each adding many more while the step fires them: the lists
// grow in the middle of the step, and every due call still fires once, the new ones a step
// later.
class Spawner : public Component {
public:
    int fired = 0, spawned = 0;
    Spawner() {
        RegisterMethod("Spawn", [this] {
            ++fired;
            for (int i = 0; i < 40; ++i) Invoke("Leaf", 0);
        });
        RegisterMethod("Leaf", [this] { ++spawned; });
    }
};

TEST_F(TimedCallsTest, CallsAddedWhileTheStepFiresDoNotDisturbIt) {
    auto& spawner = Make("s").AddComponent<Spawner>();
    for (int i = 0; i < 8; ++i) spawner.Invoke("Spawn", 0.1f);
    while (spawner.fired == 0) Frames(1);
    EXPECT_EQ(spawner.fired, 8);
    EXPECT_EQ(spawner.spawned, 0);
    Frames(1);
    EXPECT_EQ(spawner.spawned, 320);
    Frames(10);
    EXPECT_EQ(spawner.fired, 8);
    EXPECT_EQ(spawner.spawned, 320);
}

TEST_F(TimedCallsTest, KeepFiringWhileInactiveAndEndWithTheComponent) {
    caller.Invoke("Ping", 0.1f);
    caller.InvokeRepeating("Pong", 0.1f, 0.1f);
    caller.gameObject().SetActive(false);
    Frames(6);
    EXPECT_EQ(caller.pings.size(), 1u);
    // Copies the shared pointer while the component still exists; reading it through caller after
    // the destroy would touch a dead object.
    auto pongs = caller.pongs;
    EXPECT_EQ(pongs->size(), 1u);
    scene().Destroy(caller);
    Frames(60);
    EXPECT_EQ(pongs->size(), 1u);
}

// Destroys its own object from its first timed call.
class SelfDestroyer : public Component {
public:
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    SelfDestroyer() {
        RegisterMethod("Tick", [this] {
            ++*calls;
            scene().Destroy(gameObject());
        });
    }
};

TEST_F(TimedCallsTest, ACatchUpBurstStopsOnceTheOwnerIsQueuedForDestruction) {
    // A rate far below the frame time fires many times in one frame; the first call queues
    // the object for destruction, and no call may follow it.
    auto& doomed = Make("doomed").AddComponent<SelfDestroyer>();
    auto calls = doomed.calls;
    doomed.InvokeRepeating("Tick", 0, 0.001f);
    // A period of 0.001 s fits about 16 times into one frame of 1/60 s, so a burst would show up
    // as a count far above 1.
    Frames(2);
    EXPECT_EQ(*calls, 1);
}

TEST_F(TimedCallsTest, UnknownNameIsLoggedAndIgnored) {
    LogCapture capture;
    caller.Invoke("Nope", 0);
    EXPECT_TRUE(capture.Contains("Caller.Nope couldn't be called", LogLevel::Error));
    EXPECT_FALSE(caller.IsInvoking("Nope"));
    caller.Invoke("Ping", 1);
    // Without a name, this cancels all pending calls of the component.
    caller.CancelInvoke();
    EXPECT_FALSE(caller.IsInvoking());
}

}  // namespace
}  // namespace engine
