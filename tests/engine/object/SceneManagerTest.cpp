/*
 * Checks how scenes are switched, sync and async, and in what order components hear application
 * events. Each test builds its own engine, registers or creates scenes, and drives time by calling
 * Frame itself. Components write into counters or lists owned by the test, so the results can
 * still be read after their scene or the whole engine is gone.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

class Marker : public Component {
public:
    explicit Marker(int* destroyed) : destroyed_(destroyed) {}

protected:
    void OnDestroy() override { ++*destroyed_; }

private:
    int* destroyed_;
};

TEST(SceneManagerTest, AsyncLoadReportsRisingProgressThenSwitches) {
    Engine engine;
    int destroyed = 0;
    engine.scenes().AddScene(0, "Loader", [&](Scene& s) {
        s.CreateGameObject("loader").AddComponent<Marker>(&destroyed);
    });
    engine.scenes().AddScene(1, "Game", [](Scene& s) { s.CreateGameObject("hub"); });
    // Sets the length of the load, so the loop below must take exactly 5 calls to Frame.
    engine.scenes().SetAsyncLoadFrames(5);
    engine.scenes().LoadScene(0);
    ASSERT_EQ(engine.activeScene().buildIndex(), 0);

    auto op = engine.scenes().LoadSceneAsync(1);
    // Below any expected progress, so the first comparison holds even when progress starts at 0.
    float last = -1;
    int frames = 0;
    // The cap of 100 makes a load that never finishes fail the test instead of hanging it.
    while (!op->isDone() && frames < 100) {
        EXPECT_GE(op->progress(), last);
        // The old scene stays active through every pass of the loop; the switch comes with the
        // frame that completes the load.
        EXPECT_EQ(engine.activeScene().buildIndex(), 0);
        last = op->progress();
        engine.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine.activeScene().buildIndex(), 1);
    EXPECT_NE(engine.activeScene().Find("hub"), nullptr);
    EXPECT_EQ(destroyed, 1);  // the loader scene was torn down
}

TEST(SceneManagerTest, UnknownSceneIsAnErrorAndChangesNothing) {
    Engine engine;
    engine.scenes().AddScene(0, "Only", nullptr);
    engine.scenes().LoadScene(0);
    LogCapture capture;
    engine.scenes().LoadScene(7);
    auto op = engine.scenes().LoadSceneAsync(7);
    engine.RunFrames(3);
    // One error from the sync call and one from the async call.
    EXPECT_EQ(capture.Count("build index 7", LogLevel::Error), 2);
    // The failed request still yields an operation, but one that is not done after three frames,
    // so code waiting on isDone() alone would keep waiting.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.activeScene().buildIndex(), 0);
}

class PauseProbe : public Component {
public:
    explicit PauseProbe(std::vector<std::string>* events) : events_(events) {}

protected:
    void OnApplicationPause(bool paused) override {
        events_->push_back(paused ? "pause" : "resume");
    }
    void OnApplicationQuit() override { events_->push_back("quit"); }
    void OnDestroy() override { events_->push_back("destroy"); }

private:
    std::vector<std::string>* events_;
};

TEST(SceneManagerTest, PauseIsSentOncePerChangeAndQuitBeforeTeardown) {
    // Declared before the engine, so it outlives the probe that writes to it even if the engine is
    // torn down by its destructor.
    std::vector<std::string> events;
    Engine engine;
    engine.scenes().CreateScene("s");
    auto& probe = engine.activeScene().CreateGameObject("p").AddComponent<PauseProbe>(&events);
    Ref<PauseProbe> ref(probe);
    engine.Frame();
    engine.SetApplicationPaused(true);
    // A repeat of the current state, which adds no second "pause" to the list.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    engine.Shutdown();
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume", "quit", "destroy"}));
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine
