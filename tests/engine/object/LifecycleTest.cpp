/*
 * Checks when components wake, start, update and die, by having probe components write each step
 * into one shared log. A test builds objects, runs frames, and takes the log to compare it with
 * the exact sequence expected, so both the steps and their order are pinned. Destruction is queued
 * and carried out at the end of a frame, which many of the tests rely on. Later tests cover
 * finders, transforms, passes that skip components without a step, and updates tied to drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/runtime/EngineModule.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineFixture;

// Records every lifecycle step as "tag:Step".
class Probe : public Component {
public:
    // The log is borrowed: it must outlive the probe, whose OnDisable and OnDestroy still write to
    // it.
    Probe(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    // The hooks are optional and run after their step has been noted, so what a hook causes
    // appears later in the log.
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onDestroy;
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        // Counted before the hook runs, so a hook sees 1 during the first Update.
        ++updates;
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

private:
    void Note(const char* step) { log_->push_back(tag_ + ":" + step); }
    std::vector<std::string>* log_;
    std::string tag_;
};

// The log belongs to this class while the engine comes from the base. Members of a derived class
// go first, so shutting down in this destructor lets the last probes write while the log still
// exists.
class LifecycleTest : public EngineFixture {
protected:
    ~LifecycleTest() override { engine.Shutdown(); }  // probes write to `log` on the way out
    std::vector<std::string> log;
    // Hands over the steps noted so far and leaves the log empty, so each check sees just what
    // happened since the one before.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Steps = std::vector<std::string>;

TEST_F(LifecycleTest, AddToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    auto& go = Make("a");
    go.AddComponent<Probe>(&log, "a");
    EXPECT_EQ(Take(), (Steps{"a:Awake", "a:OnEnable"}));
    Frames(2);
    // Start runs once, in the first frame; the second frame adds just an Update.
    EXPECT_EQ(Take(), (Steps{"a:Start", "a:Update", "a:Update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsOwnFirstUpdateNextFrame) {
    auto& go = Make("a");
    auto& p = go.AddComponent<Probe>(&log, "a");
    p.onUpdate = [&](Probe& self) {
        // Without the check on the count, each frame would add another probe.
        if (self.updates == 1) self.gameObject().AddComponent<Probe>(&log, "b");
    };
    Frames(1);
    EXPECT_EQ(Take(),
              (Steps{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "b:Awake", "b:OnEnable"}));
    Frames(1);
    // The waiting Start runs ahead of the whole Update pass, so b starts before even a updates.
    EXPECT_EQ(Take(), (Steps{"b:Start", "a:Update", "b:Update"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    auto& go = Make("a");
    go.SetActive(false);
    // Added while the object is inactive, so nothing is noted, not even Awake, and the frame
    // passes it by.
    go.AddComponent<Probe>(&log, "a");
    Frames(1);
    EXPECT_TRUE(Take().empty());
    go.SetActive(true);
    EXPECT_EQ(Take(), (Steps{"a:Awake", "a:OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivatingDoesNotWakeTwice) {
    auto& parent = Make("p");
    auto& child = Make("c", &parent.transform());
    parent.AddComponent<Probe>(&log, "p");
    child.AddComponent<Probe>(&log, "c");
    Frames(1);
    Take();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child keeps its own flag; only its state in the hierarchy follows the parent. That is
    // why reactivating the parent brings it back.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(Take(), (Steps{"p:OnDisable", "c:OnDisable"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    // Neither Awake nor, in later frames, Start is due again: both happened in the first frame.
    EXPECT_EQ(Take(), (Steps{"p:OnEnable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, ALargeSubtreeSwitchesEveryObjectInPreOrder) {
    // Wide and deep enough to outgrow any small fixed-size list the walk may keep.
    auto& root = Make("r");
    root.AddComponent<Probe>(&log, "r");
    Steps disabled{"r:OnDisable"}, enabled{"r:OnEnable"};
    for (int i = 0; i < 30; ++i) {
        auto& child = Make(std::string("c").append(std::to_string(i)), &root.transform());
        child.AddComponent<Probe>(&log, child.name);
        disabled.push_back(child.name + ":OnDisable");
        enabled.push_back(child.name + ":OnEnable");
    }
    // The chain hangs from the last of the 30 children. Pre-order therefore visits it after all of
    // them, and the expected lists can simply be appended to. From the root to the final tip it is
    // 32 levels deep.
    Transform* tip = &root.transform().GetChild(29);
    for (int i = 0; i < 30; ++i) {
        auto& deep = Make(std::string("d").append(std::to_string(i)), tip);
        deep.AddComponent<Probe>(&log, deep.name);
        disabled.push_back(deep.name + ":OnDisable");
        enabled.push_back(deep.name + ":OnEnable");
        tip = &deep.transform();
    }
    Frames(1);
    Take();
    root.SetActive(false);
    EXPECT_EQ(Take(), disabled);
    EXPECT_FALSE(tip->gameObject().activeInHierarchy());
    root.SetActive(true);
    EXPECT_EQ(Take(), enabled);
    EXPECT_TRUE(tip->gameObject().activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefReadsEmpty) {
    auto& go = Make("a");
    auto& p = go.AddComponent<Probe>(&log, "a");
    Ref<GameObject> ref(go);
    Ref<Probe> probeRef(p);
    Frames(1);
    Take();
    scene().Destroy(go);
    EXPECT_TRUE(ref);     // still there until the frame ends
    scene().Destroy(go);  // twice is harmless
    Frames(1);
    // One pair of steps, although Destroy was called twice.
    EXPECT_EQ(Take(), (Steps{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(scene().Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyDuringUpdateSkipsTheRestOfTheFrame) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& pa = a.AddComponent<Probe>(&log, "a");
    b.AddComponent<Probe>(&log, "b");
    Frames(1);
    Take();
    // a was made first and updates first, so b is queued before its own turn comes.
    pa.onUpdate = [&](Probe&) { scene().Destroy(b); };
    Frames(1);
    // b gets no Update in this frame, but still its OnDisable and OnDestroy at the end.
    EXPECT_EQ(Take(), (Steps{"a:Update", "b:OnDisable", "b:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyParentDestroysChildrenFirst) {
    auto& parent = Make("p");
    auto& child = Make("c", &parent.transform());
    parent.AddComponent<Probe>(&log, "p");
    child.AddComponent<Probe>(&log, "c");
    Ref<GameObject> childRef(child);
    scene().Destroy(parent);
    Frames(1);
    // No Start for either, since they were queued before their first frame ran. Waking goes parent
    // first, destruction child first.
    EXPECT_EQ(Take(), (Steps{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable", "c:OnDisable",
                             "c:OnDestroy", "p:OnDisable", "p:OnDestroy"}));
    EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, ObjectsMovedInOrOutOfADyingTreeLeaveNoDanglingLinks) {
    auto& keeper = Make("keeper");
    auto& parent = Make("p");
    auto& child = Make("c", &parent.transform());
    auto& p = parent.AddComponent<Probe>(&log, "p");
    auto& c = child.AddComponent<Probe>(&log, "c");
    Ref<GameObject> late;
    // The parent's OnDestroy hangs a new object under itself; the child's moves itself out.
    p.onDestroy = [&](Probe& self) {
        // Runs while the parent is already being torn down, so the new object joins a tree that is
        // on its way out.
        auto& made = scene().CreateGameObject("late", &self.transform());
        made.AddComponent<Probe>(&log, "late");
        // A Ref, because the object is gone by the time the test looks at it.
        late = Ref<GameObject>(made);
    };
    // The child tries to escape from its own OnDestroy; the keeper must not be left with a link to
    // it.
    c.onDestroy = [&](Probe& self) { self.transform().SetParent(&keeper.transform()); };
    Frames(1);
    Take();
    scene().Destroy(parent);
    Frames(1);
    EXPECT_FALSE(late);  // destroyed with the tree it was made in
    // The child goes first, then the parent, whose OnDestroy makes the late object. That one wakes
    // at once and is destroyed in the same flush, without a Start.
    EXPECT_EQ(Take(), (Steps{"c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy",
                             "late:Awake", "late:OnEnable", "late:OnDisable", "late:OnDestroy"}));
    EXPECT_EQ(keeper.transform().childCount(), 0u);
    Frames(1);
    // Just the keeper is left.
    EXPECT_EQ(scene().objects().size(), 1u);
}

TEST_F(LifecycleTest, AChildMovedOutOfAQueuedTreeIsDestroyedAtTheFlushAllTheSame) {
    auto& parent = Make("p");
    auto& child = Make("c", &parent.transform());
    child.AddComponent<Probe>(&log, "c");
    Ref<GameObject> childRef(child);
    Frames(1);
    Take();
    scene().Destroy(parent);
    // The move comes after Destroy but before the flush. What dies was settled when Destroy was
    // called, so leaving the tree doesn't save the child.
    child.transform().SetParent(nullptr);
    Frames(1);
    EXPECT_EQ(Take(), (Steps{"c:OnDisable", "c:OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(scene().objects().empty());
}

TEST_F(LifecycleTest, DestroyComponentOnlyAndTimedDestroy) {
    auto& go = Make("a");
    auto& p = go.AddComponent<Probe>(&log, "a");
    // Destroys the component alone; the object lives on and takes a new one below.
    scene().Destroy(p);
    Frames(1);
    EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
    Take();
    auto& q = go.AddComponent<Probe>(&log, "q");
    Ref<Probe> qRef(q);
    scene().Destroy(go, 0.5f);
    // The half second must fall between 29 and 31 frames. At 60 frames a second those are 0.483 s
    // and 0.517 s, which leaves a frame of slack on both sides for rounding.
    Frames(29);
    EXPECT_TRUE(qRef);
    Frames(2);
    EXPECT_FALSE(qRef);
}

TEST_F(LifecycleTest, InstantiateWakesWholeCopyAfterItIsBuilt) {
    Prefab prefab("Level", [&](GameObject& root) {
        root.AddComponent<Probe>(&log, "root");
        auto& child = root.scene().CreateGameObject("child", &root.transform());
        child.AddComponent<Probe>(&log, "child");
        // Logged at the end of the build to show that no Awake comes before it: the copy sleeps
        // until both objects and their probes are in place, then wakes parent first.
        log.push_back("built");
    });
    auto& parent = Make("parent");
    auto& copy = scene().Instantiate(prefab, &parent.transform());
    // The copy takes the prefab's name with "(Clone)" added.
    EXPECT_EQ(copy.name, "Level(Clone)");
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(Take(),
              (Steps{"built", "root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
}

TEST_F(LifecycleTest, FindersSeeOnlyActiveObjectsUnlessAsked) {
    auto& a = Make("runner");
    a.tag = "Player";
    a.AddComponent<Probe>(&log, "a");
    auto& b = Make("runner2");
    b.tag = "Player";
    b.SetActive(false);
    b.AddComponent<Probe>(&log, "b");
    EXPECT_EQ(scene().Find("runner"), &a);
    EXPECT_EQ(scene().Find("runner2"), nullptr);
    EXPECT_EQ(scene().FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(scene().FindObjectsOfType<Probe>().size(), 1u);
    // Passing true lets the probe on the inactive object be counted as well.
    EXPECT_EQ(scene().FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(LifecycleTest, DisablingComponentStopsUpdatesAndCallsOnDisableOnce) {
    auto& go = Make("a");
    auto& p = go.AddComponent<Probe>(&log, "a");
    Frames(1);
    Take();
    p.SetEnabled(false);
    // The second call changes nothing and must not note another OnDisable.
    p.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Take(), (Steps{"a:OnDisable"}));
    p.SetEnabled(true);
    Frames(1);
    // Enabling again brings OnEnable but no second Start.
    EXPECT_EQ(Take(), (Steps{"a:OnEnable", "a:Update"}));
}

// Steps overridden in every way a game class may: privately, in a base below Component,
// publicly, and some not at all. Each pass reaches exactly the steps written, in object
// order, and objects whose components keep every empty step are passed over.
class PrivateUpdate : public Component {
public:
    explicit PrivateUpdate(std::vector<std::string>* log) : log_(log) {}

protected:
    // Protected so that the class derived below can write to the same log.
    std::vector<std::string>* log_;

private:
    void Update() override { log_->emplace_back("PrivateUpdate:Update"); }
};
// Takes its Update from the base, so that step is logged under the base's name, and adds a
// LateUpdate of its own.
class InheritsUpdate : public PrivateUpdate {
public:
    using PrivateUpdate::PrivateUpdate;

protected:
    void LateUpdate() override { log_->emplace_back("InheritsUpdate:LateUpdate"); }
};
class PublicSteps : public Component {
public:
    explicit PublicSteps(std::vector<std::string>* log) : log_(log) {}
    void FixedUpdate() override { log_->push_back("PublicSteps:FixedUpdate"); }
    void OnGUI() override { log_->push_back("PublicSteps:OnGUI"); }

private:
    std::vector<std::string>* log_;
};
// Overrides nothing; stands alone on one object and beside a working component on another.
class NoSteps : public Component {};

TEST_F(LifecycleTest, EachPassReachesTheStepsAComponentOverrides) {
    Make("plain").AddComponent<NoSteps>();
    auto& a = Make("a");
    a.AddComponent<NoSteps>();
    a.AddComponent<PrivateUpdate>(&log);
    Make("b").AddComponent<InheritsUpdate>(&log);
    Make("c").AddComponent<PublicSteps>(&log);
    Frames(1);
    // Drops the first frame, so the check covers one ordinary frame.
    Take();
    Frames(1);  // one fixed step at the default rates
    // Grouped by pass, not by object: fixed step, Update, LateUpdate, then OnGUI. The second
    // PrivateUpdate line comes from object b, through the inherited step.
    EXPECT_EQ(Take(),
              (Steps{"PublicSteps:FixedUpdate", "PrivateUpdate:Update", "PrivateUpdate:Update",
                     "InheritsUpdate:LateUpdate", "PublicSteps:OnGUI"}));
}

TEST_F(LifecycleTest, TransformWorldPoseFollowsParent) {
    auto& parent = Make("p");
    auto& child = Make("c", &parent.transform());
    parent.transform().SetPosition({10, 0, 0});
    // A quarter turn about Y carries the child's local +Z onto world +X, so its offset of 1 lands
    // at x = 10 + 1 = 11 and z = 0.
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    child.transform().SetLocalPosition({0, 0, 1});
    const Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // The second argument keeps the world position, so x stays 11 without the parent.
    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().position().x, 11, 1e-5);
    // Angles must survive the trip through a quaternion; the tolerance is wider since these are
    // degrees.
    const Vector3 e = Quaternion::Euler(30, 45, 10).eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Stands for a renderer: it draws nothing, but the engine counts the frames as drawn.
struct DrawingModule : EngineModule {
    bool draws() const override { return true; }
};

// An Update that only dresses what is seen.
class Dresser : public Probe {
public:
    // The one difference from Probe: it marks the Update as needed on drawn frames alone.
    static constexpr bool kUpdateOnlyWhenDrawn = true;
    using Probe::Probe;
};

// Undrawn frames leave a drawn-only Update out; once a module draws, it runs every frame,
// after the ordinary Updates of the frame, even those of objects made after it.
TEST_F(LifecycleTest, UpdatesThatOnlyChangeWhatIsSeenRunOnlyOnDrawnFrames) {
    // Made before the plain object on purpose. In ordinary object order its Update would come
    // first, so the expected log proves that drawn-only updates run after the others.
    GameObject& dressed = Make("dressed");
    auto& dresser = dressed.AddComponent<Dresser>(&log, "dresser");
    GameObject& plain = Make("plain");
    plain.AddComponent<Probe>(&log, "plain");
    engine.RunFrames(3);
    EXPECT_EQ(dresser.updates, 0);
    // Throws away the steps of the undrawn frames, in which the plain probe did update.
    Take();
    engine.AddModule(std::make_unique<DrawingModule>());
    engine.RunFrames(2);
    // Counts just the two drawn frames; the three skipped ones aren't made up for.
    EXPECT_EQ(dresser.updates, 2);
    EXPECT_EQ(Take(), (Steps{"plain:Update", "dresser:Update", "plain:Update", "dresser:Update"}));
}

}  // namespace
}  // namespace engine
