/*
 * Drives an engine Animator over a built character rig and checks state choice, clock, blending
 * and the pose left on the bones. The fixture builds the rig and registers an idle loop, a run
 * loop and a one-shot win; its tests ask for states by name, step the engine at 60 frames a second
 * and read back the normalised time or the left leg's rotation. A separate test builds a character
 * in an engine of its own and checks which parts share a material.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/runner/CharacterBuilder.h"
#include "scenes/runner/CharacterPoses.h"
#include "support/EngineFixture.h"

namespace {

using scenes::CharacterBuilder;

class AnimatorTest : public testing_support::EngineFixture {
protected:
    // The rig has to be built before the leg can be looked up by name. Each state gives its name,
    // its length in seconds, whether it loops and its pose function, so 30 frames are a quarter of
    // the idle, five sixths of a run cycle and half of the win.
    AnimatorTest() {
        engine::GameObject& root = Make("Runner");
        parts = builder.Build(root);
        animator = &root.AddComponent<engine::Animator>();
        animator->AddState({"IdleAnimation", 2, true, scenes::CharacterPoses::Idle});
        animator->AddState({"RunAnimation", 0.6f, true, scenes::CharacterPoses::Run});
        animator->AddState({"WinAnimation", 1, false, scenes::CharacterPoses::Win});
        legL = root.transform().Find(CharacterBuilder::kLegL);
    }
    CharacterBuilder builder;
    scenes::CharacterParts parts;
    engine::Animator* animator = nullptr;
    engine::Transform* legL = nullptr;
};

TEST_F(AnimatorTest, PlaysNamedStatesAndReportsNormalisedTime) {
    EXPECT_EQ(animator->currentStateName(), "IdleAnimation");
    animator->Play("RunAnimation");
    EXPECT_TRUE(animator->IsName("RunAnimation"));
    Frames(18);  // 0.3 s of a 0.6 s cycle
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3f);
    Frames(36);
    EXPECT_NEAR(animator->normalizedTime(), 1.5f, 1e-3f) << "loops keep counting cycles";
    animator->Play("RunAnimation");
    EXPECT_NEAR(animator->normalizedTime(), 1.5f, 1e-3f)
        << "asking for the playing state does not restart it";
    animator->Play("WinAnimation");
    EXPECT_EQ(animator->normalizedTime(), 0);
    // Two seconds pass in a one-second state, so the time would read 2 here if it counted on as a
    // loop does.
    Frames(120);
    EXPECT_EQ(animator->normalizedTime(), 1) << "one-shot states hold at their end";
}

TEST_F(AnimatorTest, PlayingFromANormalisedTimeRestartsEvenTheStatePlaying) {
    animator->Play("WinAnimation");
    Frames(120);
    ASSERT_EQ(animator->normalizedTime(), 1);
    animator->Play("WinAnimation", 0);
    EXPECT_EQ(animator->normalizedTime(), 0);
    Frames(30);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3f);
    // Naming another state with a start time enters it part way, here 0.15 s into the 0.6 s run.
    animator->Play("RunAnimation", 0.25f);
    EXPECT_TRUE(animator->IsName("RunAnimation"));
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndIgnored) {
    // The capture has to be in place before the unknown name is asked for, or the error would not
    // be in it.
    engine::LogCapture log;
    animator->Play("RunAnimation");
    animator->Play("FlyAnimation");
    EXPECT_TRUE(animator->IsName("RunAnimation"));
    EXPECT_TRUE(log.Contains("no state \"FlyAnimation\"", engine::LogLevel::Error));
}

TEST_F(AnimatorTest, PosesMoveTheRigAndReturnItToRest) {
    ASSERT_NE(legL, nullptr);
    const engine::Quaternion rest = legL->localRotation();
    animator->Play("RunAnimation");
    Frames(9);  // a quarter stride: legs far apart
    EXPECT_GT(engine::Quaternion::Angle(rest, legL->localRotation()), 20.0f);
    animator->Play("IdleAnimation");
    Frames(30);
    EXPECT_LT(engine::Quaternion::Angle(rest, legL->localRotation()), 1.0f);
}

// Switches that come faster than the blend (a tap, a stop, a turn to the house) never make
// a bone jump: each new blend starts from the pose on screen, so every frame stays close to
// the one before.
TEST_F(AnimatorTest, SwitchingInTheMiddleOfABlendCarriesOnFromWhereTheBonesAre) {
    ASSERT_NE(legL, nullptr);
    // A 0.2 s blend lasts 12 frames, while the loop below gives each state only 4, so from the
    // second switch on each one lands a third of the way into a blend. The 30 frames of running
    // come first so that the blend into the run is over.
    animator->crossFadeSeconds = 0.2f;
    animator->Play("RunAnimation");
    Frames(30);
    float largestStep = 0;
    engine::Quaternion last = legL->localRotation();
    for (const char* state : {"IdleAnimation", "WinAnimation", "RunAnimation", "IdleAnimation"})
        for (int frame = 0; frame < 4; ++frame) {
            if (frame == 0) animator->Play(state);
            Frames(1);
            largestStep =
                std::max(largestStep, engine::Quaternion::Angle(last, legL->localRotation()));
            last = legL->localRotation();
        }
    // A run stride turns a leg by about 6 degrees a frame at most; a jump would be 15 or more.
    EXPECT_LT(largestStep, 8.0f);
}

TEST(CharacterBuilderTest, BodyPartsShareOneMaterialAndThePaintColumnStartsEmpty) {
    engine::Engine e(engine::EngineConfig{.headless = true});
    e.scenes().CreateScene("c");
    engine::GameObject& root = e.activeScene().CreateGameObject("Runner");
    CharacterBuilder builder;
    const scenes::CharacterParts parts = builder.Build(root);
    // Stops on a missing part, because the checks below go through these pointers.
    ASSERT_TRUE(parts.body && parts.gun && parts.paintColumn && parts.paintLevel);
    int sharing = 0;
    // The walk takes in the renderers under the root, so giving the body material to the gun or
    // the paint column as well would change the total of 5.
    for (auto* mr : root.GetComponentsInChildren<engine::MeshRenderer>())
        if (mr->material() == parts.bodyMaterial) ++sharing;
    EXPECT_EQ(sharing, 5);  // torso, two arms, two legs
    EXPECT_EQ(parts.paintLevel->localScale().y, 0);
    EXPECT_EQ(parts.paintColumn->material(), parts.paintMaterial);
    for (const char* bone :
         {CharacterBuilder::kBody, CharacterBuilder::kLegL, CharacterBuilder::kLegR})
        EXPECT_NE(root.transform().Find(bone), nullptr) << bone;
}

}  // namespace
