/*
 * Checks that an exception thrown from game code at each listed callback is logged once, with the
 * object's name, while frames and the other components go on. Each Boundary picks where a Thrower
 * throws, how to bring it there and how the error line names the place. The test body runs one
 * frame, provokes the callback if needed, runs five more and then compares the log and the
 * counters. Errors during destruction have their own test, because there the object must still
 * disappear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineFixture;

// Throws once from the callback named in `throwIn`, and counts the frames it keeps seeing.
class Thrower : public Component {
public:
    // InvokeRepeating finds this method by the name "Boom", while the exception text says "timed
    // call". That is why the expected line for this case holds both.
    explicit Thrower(std::string throwIn) : throwIn_(std::move(throwIn)) {
        RegisterMethod("Boom", [this] { Throw("timed call"); });
    }
    int updates = 0;

    Routine FailLater() {
        // The wait puts the throw after a suspension, so it comes out of a resumed routine and not
        // out of the StartCoroutine call.
        co_await NextFrame{};
        Throw("routine");
    }
    // Throws when `callback` is the chosen one, the first time only.
    void Throw(std::string_view callback) {
        if (callback != throwIn_ || thrown_) return;
        // Must be set before the throw leaves the function. Otherwise callbacks that run every
        // frame would fail again and the expected count of one error would not hold.
        thrown_ = true;
        throw std::runtime_error("boom in " + std::string(callback));
    }

protected:
    void Awake() override { Throw("Awake"); }
    void OnEnable() override { Throw("OnEnable"); }
    void Start() override { Throw("Start"); }
    void FixedUpdate() override { Throw("FixedUpdate"); }
    void Update() override {
        // Counted before the throw, so the frame that fails in Update is included.
        ++updates;
        Throw("Update");
    }
    void LateUpdate() override { Throw("LateUpdate"); }
    void OnGUI() override { Throw("OnGUI"); }
    void OnDisable() override { Throw("OnDisable"); }
    void OnApplicationPause(bool) override { Throw("OnApplicationPause"); }
    void OnTriggerEnter(Collider&) override { Throw("OnTriggerEnter"); }

private:
    std::string throwIn_;
    bool thrown_ = false;
};

// A neighbour on the same object: it must not notice anything.
class Ticker : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

struct Boundary {
    std::string callback;                               // where the Thrower throws
    // Left null for callbacks that are reached without help. The test checks for that, since
    // calling an empty std::function throws.
    std::function<void(Engine&, GameObject&)> provoke;  // what makes it get there, after frame 1
    std::string where;                                  // the place the error line names
};

class CallbackErrorTest : public EngineFixture, public ::testing::WithParamInterface<Boundary> {};

TEST_P(CallbackErrorTest, ErrorIsLoggedWithTheObjectAndTheGameGoesOn) {
    const Boundary& b = GetParam();
    // Starts before any component is added, so errors from Awake and OnEnable are captured however
    // early they come.
    LogCapture capture;
    GameObject& other = Make("Other");
    Ticker& otherTicker = other.AddComponent<Ticker>();
    GameObject& go = Make("Thrower");
    Ticker& ticker = go.AddComponent<Ticker>();
    Thrower& thrower = go.AddComponent<Thrower>(b.callback);
    Frames(1);
    if (b.provoke) b.provoke(engine, go);
    Frames(5);

    // For the Awake case this gives "Error in Awake of 'Thrower' (Thrower): boom in Awake".
    const std::string line = "Error in " + b.where + ": boom in " + b.callback;
    EXPECT_EQ(capture.Count(line, LogLevel::Error), 1) << line;
    // Together with the count above, this rules out any other log line, such as a follow-up
    // warning or a second error.
    EXPECT_EQ(capture.Lines().size(), 1u);
    // One frame before the provocation and five after it. The same total is expected when the
    // application has been paused.
    EXPECT_EQ(engine.time().frameCount, 6);
    EXPECT_EQ(otherTicker.updates, 6);
    // Looser than the 6 asked of the other object: a callback that fails or toggles this object
    // may cost its components up to two updates.
    EXPECT_GE(ticker.updates, 4) << "the neighbour on the same object runs on";
    EXPECT_GE(thrower.updates, 4) << "the thrower itself is not disabled";
    EXPECT_TRUE(thrower.enabled());
}

auto Named(const std::string& callback) { return callback + " of 'Thrower' (Thrower)"; }

void Pause(Engine& e, GameObject&) { e.SetApplicationPaused(true); }
void Deactivate(Engine&, GameObject& go) {
    // Switching off reaches OnDisable, and switching on again lets the updates go on, which the
    // counters need.
    go.SetActive(false);
    go.SetActive(true);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBoundary, CallbackErrorTest,
    ::testing::Values(
        Boundary{"Awake", nullptr, Named("Awake")},
        Boundary{"OnEnable", nullptr, Named("OnEnable")},
        Boundary{"Start", nullptr, Named("Start")},
        Boundary{"FixedUpdate", nullptr, Named("FixedUpdate")},
        Boundary{"Update", nullptr, Named("Update")},
        Boundary{"LateUpdate", nullptr, Named("LateUpdate")},
        Boundary{"OnGUI", nullptr, Named("OnGUI")},
        Boundary{"OnDisable", Deactivate, Named("OnDisable")},
        Boundary{"OnApplicationPause", Pause, Named("OnApplicationPause")},
        Boundary{"timed call",
                 [](Engine&, GameObject& go) {
                     // The call repeats after its failure, but the Thrower throws only once, so
                     // the log still holds one error.
                     go.GetComponent<Thrower>()->InvokeRepeating("Boom", 0, 0.02f);
                 },
                 Named("timed call 'Boom'")},
        Boundary{"routine",
                 [](Engine&, GameObject& go) {
                     auto* t = go.GetComponent<Thrower>();
                     t->StartCoroutine(t->FailLater(), "FailLater");
                 },
                 Named("routine 'FailLater'")},
        Boundary{"tween step",
                 [](Engine&, GameObject& go) {
                     auto* t = go.GetComponent<Thrower>();
                     // Lasts 1 second, and the step callback throws on its first call only.
                     Tween::Scale(go.transform(), {2, 2, 2}, 1).OnUpdate([t](float) {
                         t->Throw("tween step");
                     });
                 },
                 "tween 1 update callback of 'Thrower'"},
        Boundary{"tween end",
                 [](Engine&, GameObject& go) {
                     auto* t = go.GetComponent<Thrower>();
                     // A short duration, so that the tween completes within the five frames that
                     // follow.
                     Tween::Scale(go.transform(), {2, 2, 2}, 0.02f).OnComplete([t] {
                         t->Throw("tween end");
                     });
                 },
                 "tween 1 completion callback of 'Thrower'"},
        Boundary{"tween value",
                 [](Engine&, GameObject& go) {
                     auto* t = go.GetComponent<Thrower>();
                     // A value tween is given a scene and a setter but no object, so SetOwner
                     // supplies the name 'Thrower' for the error line.
                     Tween::Value(go.scene(), 0.0f, 1.0f, 1, [t](float) {
                         t->Throw("tween value");
                     }).SetOwner(go);
                 },
                 "tween 1 value setter of 'Thrower'"},
        Boundary{"onClick",
                 [](Engine&, GameObject& go) {
                     auto* t = go.GetComponent<Thrower>();
                     auto& button = go.AddComponent<Button>();
                     int after = 0;
                     // The throwing listener is added first, so the counter added after it shows
                     // that the remaining listeners are still called.
                     button.onClick.AddListener([t] { t->Throw("onClick"); });
                     button.onClick.AddListener([&after] { ++after; });
                     button.OnPointerClick({});
                     EXPECT_EQ(after, 1) << "the next listener still runs";
                 },
                 "UI listener of 'Thrower' (Button)"},
        Boundary{
            "OnTriggerEnter",
            [](Engine&, GameObject& go) {
                // The trigger sits on the Thrower's own object, because that is where
                // OnTriggerEnter must arrive. The ball brings the Rigidbody.
                go.AddComponent<BoxCollider>(BoxColliderDef{.size = {1, 1, 1}, .isTrigger = true});
                auto& ball = go.scene().CreateGameObject("Ball");
                ball.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.5f});
                ball.AddComponent<Rigidbody>();
            },
            Named("OnTriggerEnter")}),
    [](const ::testing::TestParamInfo<Boundary>& info) {
        // Test names may not hold spaces, so "timed call" becomes "timedcall". The results must
        // stay distinct, as must the callback texts they come from.
        std::string name;
        for (char c : info.param.callback)
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

// A separate fixture, because this test takes no Boundary parameter.
class CallbackErrorAtDestroyTest : public EngineFixture {};

TEST_F(CallbackErrorAtDestroyTest, ErrorInOnDestroyIsLoggedAndTheObjectStillGoes) {
    class FailsOnDestroy : public Component {
    protected:
        void OnDestroy() override { throw std::logic_error("late boom"); }
    };
    LogCapture capture;
    GameObject& go = Make("Doomed");
    go.AddComponent<FailsOnDestroy>();
    // Watches the object without keeping it alive, so it can be tested after the object is gone.
    Ref<GameObject> ref(go);
    Frames(1);
    scene().Destroy(go);
    Frames(1);
    EXPECT_FALSE(ref);
    // The class is local to the test, yet the line is expected to hold its bare name without the
    // enclosing function.
    EXPECT_TRUE(capture.Contains("Error in OnDestroy of 'Doomed' (FailsOnDestroy): late boom",
                                 LogLevel::Error));
}

}  // namespace
}  // namespace engine
