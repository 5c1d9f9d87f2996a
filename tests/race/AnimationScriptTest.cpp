#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "race/AnimationScript.h"
#include "scenes/runner/RunnerBuilder.h"
#include "support/EngineFixture.h"

namespace {

class AnimationScriptTest : public testing_support::EngineFixture {};

// The run keeps pace with the body over the ground (within its bounds, and up and down do
// not count); other states play at their own rate however the body moves.
TEST_F(AnimationScriptTest, TheRunsStrideKeepsPaceWithTheBody) {
    const struct {
        engine::Vector3 velocity;
        const char* state;
        float pace;
    } cases[] = {
        {{3.4f, 0, 0}, AnimationScript::kRun, 1}, {{0, 0, -1.7f}, AnimationScript::kRun, 0.5f},
        {{0, 9, 0}, AnimationScript::kRun, 0.5f}, {{20, 0, 0}, AnimationScript::kRun, 1.6f},
        {{20, 0, 0}, AnimationScript::kPaint, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " at " << c.velocity.x << "," << c.velocity.y
                                        << "," << c.velocity.z);
        engine::GameObject& runner = Make("Runner");
        const scenes::RunnerParts parts = scenes::RunnerBuilder().Build(runner);
        auto& body = runner.AddComponent<engine::Rigidbody>(
            engine::RigidbodyDef{.useGravity = false, .drag = 0});
        auto& script = runner.AddComponent<AnimationScript>();
        script.playerAnimator = parts.animator;
        script.body = body;
        parts.animator->Play(c.state);
        body.SetVelocity(c.velocity);
        Frames(2);
        EXPECT_FLOAT_EQ(parts.animator->speed, c.pace);
        scene().Destroy(runner);
        Frames(1);
    }
}

}  // namespace
