/*
 * Exercises an object pool through the lifecycle counters of the instances it hands out. The
 * fixture puts one pool on an object of its own and gives it a prefab whose build step bumps a
 * counter and attaches a component that reports to the same counters. Tests take and give
 * instances, then read the counts: a reused instance leaves the build count alone, while a new one
 * raises it. Destruction is queued, so a test runs at least one frame before it expects a
 * reference to a destroyed object to turn false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineFixture;

// Counts the lifecycle steps of a pooled effect.
struct Steps {
    int awake = 0, enable = 0, disable = 0, destroy = 0, builds = 0;
};

class Counted : public Component {
public:
    explicit Counted(Steps* steps) : steps_(steps) {}

protected:
    void Awake() override { ++steps_->awake; }
    void OnEnable() override { ++steps_->enable; }
    void OnDisable() override { ++steps_->disable; }
    void OnDestroy() override { ++steps_->destroy; }

private:
    Steps* steps_;
};

class ObjectPoolTest : public EngineFixture {
protected:
    ObjectPoolTest() {
        // The pool sits on an object named "Effects" because the refusal warnings checked below
        // quote that name.
        pool = &Make("Effects").AddComponent<ObjectPool>(
            ObjectPoolDef{.prefab = Prefab("Glow", [this](GameObject& root) {
                              // Runs for a newly built instance, not for a take that reuses an
                              // idle one, so this count tells the two apart.
                              ++steps.builds;
                              root.AddComponent<Counted>(&steps);
                              scene().CreateGameObject("Sparkle", &root.transform());
                          })});
    }
    Steps steps;
    ObjectPool* pool = nullptr;
    Transform& canvas = Make("Canvas").transform();
};

TEST_F(ObjectPoolTest, GivenBackInstanceIsDeactivatedKeptAndHandedOutAgain) {
    GameObject& first = pool->Take(&canvas);
    EXPECT_EQ(first.name, "Glow(Clone)");
    EXPECT_EQ(first.transform().parent(), &canvas);
    EXPECT_TRUE(first.activeInHierarchy());
    EXPECT_EQ(first.transform().GetChild(0).gameObject().name, "Sparkle");
    EXPECT_EQ(pool->takenCount(), 1);
    // Held from before the return, so the test can tell a parked instance from a destroyed one
    // without touching a dead object.
    const Ref<GameObject> ref(first);

    EXPECT_TRUE(pool->Give(first));
    // Gives a queued destruction time to happen; without these frames the next check would pass
    // even if Give had destroyed the instance.
    Frames(2);
    ASSERT_TRUE(ref) << "deactivated, not destroyed";
    EXPECT_FALSE(ref->activeSelf());
    EXPECT_NE(ref->transform().parent(), &canvas);
    EXPECT_EQ(pool->idleCount(), 1);
    EXPECT_EQ(pool->takenCount(), 0);
    EXPECT_EQ(scene().Find("Glow(Clone)"), nullptr) << "an idle instance is not found";

    Transform& other = Make("Other").transform();
    GameObject& again = pool->Take(&other);
    EXPECT_EQ(&again, ref.Get());
    EXPECT_EQ(again.transform().parent(), &other);
    EXPECT_TRUE(again.activeInHierarchy());
    EXPECT_EQ(steps.builds, 1);
    EXPECT_EQ(steps.awake, 1);
    // The first take enables once, the return disables once and the second take enables again: 2
    // enables, 1 disable. Awake stays at 1 since it runs once in an object's life.
    EXPECT_EQ(steps.enable, 2);
    EXPECT_EQ(steps.disable, 1);
    EXPECT_EQ(steps.destroy, 0);

    GameObject& second = pool->Take();  // none idle: a new one, at the root
    EXPECT_NE(&second, &again);
    EXPECT_EQ(second.transform().parent(), nullptr);
    EXPECT_EQ(pool->takenCount(), 2);
}

TEST_F(ObjectPoolTest, DestroyedInstancesAreNeverHandedOutAgain) {
    GameObject& taken = pool->Take(&canvas);
    // Both are taken before either is returned; otherwise this take would hand out the first
    // instance again.
    GameObject& parked = pool->Take(&canvas);
    pool->Give(parked);
    const Ref<GameObject> takenRef(taken), parkedRef(parked);
    scene().Destroy(taken);
    scene().Destroy(parked);
    EXPECT_EQ(pool->idleCount(), 0) << "queued for destruction already counts as gone";
    EXPECT_FALSE(pool->Give(taken));
    Frames(1);
    EXPECT_FALSE(takenRef);
    EXPECT_FALSE(parkedRef);
    // Falls to 0 although no Give succeeded for the taken instance: its destruction alone removes
    // it from the count.
    EXPECT_EQ(pool->takenCount(), 0);

    const Ref<GameObject> fresh(pool->Take(&canvas));
    EXPECT_TRUE(fresh);
    // Two builds for the destroyed pair plus one for the fresh instance, so neither of the old
    // ones was reused.
    EXPECT_EQ(steps.builds, 3);
}

TEST_F(ObjectPoolTest, StrangersAndSecondReturnsAreRefused) {
    // Has to exist before the refused returns, since it is what records their warnings.
    LogCapture capture;
    GameObject& stranger = Make("Stranger");
    EXPECT_FALSE(pool->Give(stranger));
    EXPECT_TRUE(stranger.activeSelf());
    GameObject& glow = pool->Take(&canvas);
    EXPECT_TRUE(pool->Give(glow));
    EXPECT_FALSE(pool->Give(glow));
    // The refused second return adds no duplicate entry, which could otherwise hand one instance
    // to two takers.
    EXPECT_EQ(pool->idleCount(), 1);
    EXPECT_TRUE(capture.Contains(
        "'Stranger' was not given back to the pool 'Effects': it was not taken from it.",
        LogLevel::Warning));
    EXPECT_TRUE(capture.Contains(
        "'Glow(Clone)' was not given back to the pool 'Effects': it is already back.",
        LogLevel::Warning));
}

TEST_F(ObjectPoolTest, PrewarmedAndInactiveTakesWakeOnlyWhenActivated) {
    pool->Prewarm(3);
    EXPECT_EQ(pool->idleCount(), 3);
    EXPECT_EQ(steps.builds, 3);
    EXPECT_EQ(steps.awake, 0) << "nothing wakes while it waits";

    // With false as the second argument the instance comes out inactive, and its Awake waits for
    // the caller's SetActive.
    GameObject& glow = pool->Take(&canvas, false);
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_EQ(steps.awake, 0);
    glow.SetActive(true);
    EXPECT_EQ(steps.awake, 1);
    EXPECT_EQ(steps.builds, 3);

    GameObject& holder = Make("Prewarmed");
    // Switched off before the pool is added, so the pool cannot wake, and its prewarm of 2 waits
    // until the holder is activated.
    holder.SetActive(false);
    auto& warm = holder.AddComponent<ObjectPool>(
        ObjectPoolDef{.prefab = Prefab("Glow", [](GameObject&) {}), .prewarm = 2});
    EXPECT_EQ(warm.idleCount(), 0) << "a pool on an inactive object has not woken";
    holder.SetActive(true);
    EXPECT_EQ(warm.idleCount(), 2);
}

TEST_F(ObjectPoolTest, DestroyingThePoolTakesTheIdleInstancesOnly) {
    GameObject& taken = pool->Take(&canvas);
    GameObject& idle = pool->Take(&canvas);
    pool->Give(idle);
    const Ref<GameObject> takenRef(taken), idleRef(idle);
    // The fixture's raw pointer dangles once the pool is destroyed, so its end is checked through
    // a reference.
    const Ref<ObjectPool> poolRef(pool);
    scene().Destroy(pool->gameObject());
    Frames(1);
    EXPECT_FALSE(poolRef);
    EXPECT_FALSE(idleRef);
    EXPECT_TRUE(takenRef);
    EXPECT_TRUE(takenRef->activeInHierarchy());
}

TEST_F(ObjectPoolTest, ClearDestroysTheIdleInstances) {
    pool->Prewarm(2);
    // Uses one of the two prewarmed instances, leaving one idle for Clear; the taken one has woken
    // and would raise the destroy count if it were cleared too.
    GameObject& taken = pool->Take(&canvas);
    pool->Clear();
    Frames(1);
    EXPECT_EQ(pool->idleCount(), 0);
    EXPECT_EQ(steps.destroy, 0) << "idle instances never woke, so they get no OnDestroy";
    EXPECT_TRUE(taken.activeInHierarchy());
    EXPECT_EQ(pool->takenCount(), 1);
}

}  // namespace
}  // namespace engine
