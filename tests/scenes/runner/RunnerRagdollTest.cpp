#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Ragdoll.h"
#include "scenes/runner/RunnerRagdoll.h"

namespace engine {
namespace {

using physics_test::PhysicsFixture;

class RunnerRagdollTest : public PhysicsFixture {};

TEST_F(RunnerRagdollTest, DroppedWithASidewaysPushItComesToRestWithinThreeSecondsAboveTheGround) {
    world().SetGravity({0, -9.81f, 0});
    StaticBox("ground", {0, -0.5f, 0}, {40, 1, 40});
    StaticBox("house", {4.5f, 1.5f, 0}, {1, 3, 6});  // in the path of the push
    const Prefab ragdollTemplate = scenes::RunnerRagdoll::Template("Ragdoll");
    GameObject& body =
        scene().Instantiate(ragdollTemplate, Vector3{0, 1.2f, 0}, Quaternion::identity());
    Ragdoll& ragdoll = *body.GetComponent<Ragdoll>();
    ASSERT_EQ(ragdoll.bones().size(), 7u);
    ragdoll.AddImpulse(Vector3{6, 2, 0} * ragdoll.totalMass());  // a car's hit

    int restedAt = -1;
    float lowest = 1e9f;
    for (int step = 1; step <= 250; ++step) {  // 5 s
        Steps(1);
        for (const auto& bone : ragdoll.bones()) lowest = std::min(lowest, bone->position().y);
        if (!ragdoll.IsAtRest())
            restedAt = -1;
        else if (restedAt < 0)
            restedAt = step;
    }
    ASSERT_GT(restedAt, 0) << "still moving after 5 s";
    EXPECT_LE(restedAt, 150) << "came to rest only after " << restedAt * 0.02f << " s";
    EXPECT_GT(lowest, 0.03f);  // no bone centre ever sank to the ground
    const Vector3 rest = ragdoll.restingPosition();
    EXPECT_EQ(rest, body.transform().position());
    EXPECT_GT(rest.x, 0.5f);  // it flew with the hit...
    EXPECT_LT(rest.x, 4.0f);  // ...and the house stopped it
    EXPECT_LT(rest.y, 0.5f);  // lying, not standing
}

}  // namespace
}  // namespace engine
