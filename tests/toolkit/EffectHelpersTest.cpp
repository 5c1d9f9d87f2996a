/*
 * Exercises the small effect components by running frames at 60 per second and comparing
 * transforms, sprites and factors with values worked out by hand. The rotation tests measure the
 * angle from a remembered orientation, the wave test recomputes the path from the component's own
 * clock, and the sprite sheet test logs the picture shown in each frame. TweenQueue needs no
 * engine, so its tests drive it directly, with actions that call Next themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "toolkit/effects/ConstantRotation.h"
#include "toolkit/effects/ContinueRotation.h"
#include "toolkit/effects/DestroyParticleOnAnimationComplete.h"
#include "toolkit/effects/ObjectRotation.h"
#include "toolkit/effects/TweenQueue.h"
#include "toolkit/effects/WaveFunction.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Turned gives the size of the angle between two orientations, without its direction, so a test
// using it cannot tell a turn one way from the same turn the other way.
class EffectHelpersTest : public testing_support::EngineFixture {
protected:
    // Degrees turned by `t` since `before`.
    static float Turned(const Quaternion& before, const engine::Transform& t) {
        return Quaternion::Angle(before, t.localRotation());
    }
};

TEST_F(EffectHelpersTest, ConstantRotationSlowsPerFrameStopsBelowZeroAndRestartsOnEnable) {
    engine::GameObject& spinner = Make("Spinner");
    auto& spin = spinner.AddComponent<ConstantRotation>();
    spin.rotationVector = {0, 10, 0};
    EXPECT_FLOAT_EQ(spin.val, 5.5f);  // enabling resets the factor

    Frames(10);
    // The factor drops by 0.05 a frame, whatever the frame time, so ten frames take it from 5.5 to
    // 5.0.
    EXPECT_NEAR(spin.val, 5.5f - 10 * 0.05f, 1e-4f);

    Frames(110);  // 120 frames: the factor went below zero around frame 110
    EXPECT_LT(spin.val, 0);
    // The last step starts at zero or just above it, so it can end at most one step of 0.05 below.
    // The extra 1e-4 allows for rounding that builds up over the subtractions.
    EXPECT_GT(spin.val, -0.05f - 1e-4f);
    const float stoppedAt = spin.val;
    const Quaternion still = spinner.transform().localRotation();
    Frames(30);
    EXPECT_EQ(spin.val, stoppedAt);
    EXPECT_LT(Turned(still, spinner.transform()), 1e-3f);

    spin.SetEnabled(false);
    spin.SetEnabled(true);
    EXPECT_FLOAT_EQ(spin.val, 5.5f);
    Frames(1);
    EXPECT_NEAR(spin.val, 5.45f, 1e-5f);
    // The factor is lowered before it is used: the first frame turns 10 * 5.45 / 60, about 0.91
    // degrees.
    EXPECT_NEAR(Turned(still, spinner.transform()), 10 * 5.45f / 60, 1e-3f);
}

TEST_F(EffectHelpersTest, ObjectAndContinueRotationTurnAtTheirRatePerSecond) {
    auto& driven = Make("Driven").AddComponent<ObjectRotation>();
    driven.rotationVector = {0, 45, 0};
    auto& endless = Make("Endless").AddComponent<ContinueRotation>();
    endless.speed = {0, 0, 30};
    Frames(60);  // one second
    EXPECT_NEAR(Turned(Quaternion::identity(), driven.transform()), 45, 0.05f);
    EXPECT_NEAR(Turned(Quaternion::identity(), endless.transform()), 30, 0.05f);
    driven.rotationVector.y = 90;  // the rate is read every frame
    Frames(30);
    // 45 degrees from the first second plus half a second at 90 degrees a second make 90.
    EXPECT_NEAR(Turned(Quaternion::identity(), driven.transform()), 90, 0.05f);
}

TEST_F(EffectHelpersTest, WaveFunctionBobsAroundItsStartPosition) {
    engine::GameObject& bob = Make("Bob");
    bob.transform().SetLocalPosition({2, 3, 4});
    auto& wave = bob.AddComponent<WaveFunction>();
    wave.speed = {2, 3};
    wave.offset = {1, 4};
    // n is the total number of frames run so far: 1, 30, 59 and 88. The first pass runs a single
    // frame and the later ones 29 each.
    for (int n = 1; n <= 90; n += 29) {
        Frames(n == 1 ? 1 : 29);
        const float d = wave.delta;
        EXPECT_NEAR(d, n / 60.0f, 1e-4f);
        const Vector3 p = bob.transform().localPosition();
        // The swing is half the offset on each axis, so offsets of 1 and 4 give 0.5 and 2. The x
        // axis follows a cosine and y a sine, each with its own speed.
        EXPECT_NEAR(p.x, 2 + std::cos(d * 2) * 0.5f, 1e-5f);
        EXPECT_NEAR(p.y, 3 + std::sin(d * 3) * 2.0f, 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 4);
    }
    EXPECT_EQ(wave.InitPosition, (Vector3{2, 3, 4}));
}

TEST_F(EffectHelpersTest, SpriteSheetShowsEachPictureForAFrameOfTwentyPerSecondThenGoes) {
    engine::GameObject& sheet = Make("Sheet");
    auto& renderer = sheet.AddComponent<engine::SpriteRenderer>();
    auto& player = sheet.AddComponent<DestroyParticleOnAnimationComplete>();
    // Separate sprite objects let the loop below tell the pictures apart by pointer.
    for (int i = 0; i < 3; ++i) player.sprites.push_back(std::make_shared<engine::Sprite>());
    player.destroyAuto = true;
    player.SetColor(engine::Color{1, 0, 0, 0.5f});
    EXPECT_EQ(renderer.color, (engine::Color{1, 0, 0, 0.5f}));
    // A copy of the list, because the player is destroyed along with its sheet.
    const auto pictures = player.sprites;
    engine::Ref<engine::GameObject> ref(sheet);

    std::vector<int> shown;  // index of the picture on screen each frame
    // The limit of 20 frames ends the loop even if the sheet is never destroyed.
    for (int frame = 0; frame < 20 && ref; ++frame) {
        Frames(1);
        // The sheet may go during the frame just run, and the renderer reference must not be read
        // after that.
        if (!ref) break;
        int index = -1;
        for (int i = 0; i < 3; ++i)
            if (renderer.sprite == pictures[static_cast<std::size_t>(i)]) index = i;
        shown.push_back(index);
    }
    EXPECT_FALSE(ref);
    // 0.05 s is three frames at 60 fps per picture.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
}

TEST_F(EffectHelpersTest, SpriteSheetWithoutDestroyAutoRestsOnTheLastPicture) {
    engine::GameObject& sheet = Make("Sheet");
    auto& renderer = sheet.AddComponent<engine::SpriteRenderer>();
    auto& player = sheet.AddComponent<DestroyParticleOnAnimationComplete>();
    player.sprites = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    // Half a second is well past the 0.1 s that two pictures take.
    Frames(30);
    EXPECT_NE(scene().Find("Sheet"), nullptr);
    EXPECT_EQ(renderer.sprite, player.sprites.back());
}

// Each case gives the repeat flag, the number of actions, whether Play or Next starts the queue,
// and the order in which the actions should run.
TEST(TweenQueueTest, ActionsRunInOrderAsEachCallsNextAndARepeatingQueueStartsOver) {
    struct Case {
        bool repeat;
        int actions;
        bool startWithPlay;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {true, 3, true, {0, 1, 2, 0, 1, 2, 0, 1}},
        {false, 3, true, {0, 1, 2}},
        {true, 1, true, {}},     // one action does not start on Play
        {false, 1, false, {0}},  // but Next on a fresh queue runs it
        {true, 2, false, {0, 1, 0, 1, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        TweenQueue queue(c.repeat);
        std::vector<int> ran;
        for (int i = 0; i < c.actions; ++i)
            queue.AddAnimation([&, i] {
                ran.push_back(i);
                // Calling Next from inside an action nests the calls. Stopping at eight runs ends
                // a repeating queue, which would otherwise go on without end; three repeating
                // actions thus give 0 1 2 0 1 2 0 1.
                if (ran.size() < 8) queue.Next();  // the animation ended
            });
        // Adding actions neither runs one nor selects one; -1 stands for not started.
        EXPECT_EQ(queue.current, -1);
        if (c.startWithPlay)
            queue.Play();
        else
            queue.Next();
        EXPECT_EQ(ran, c.expected) << "repeat " << c.repeat << ", " << c.actions << " actions";
    }
}

TEST(TweenQueueTest, ClearEmptiesTheQueueSoNextDoesNothing) {
    TweenQueue queue(true);
    int runs = 0;
    queue.AddAnimation([&] { ++runs; });
    queue.AddAnimation([&] { ++runs; });
    queue.Clear();
    // Even a repeating queue has nothing to go back to once it is cleared.
    queue.Next();
    queue.Play();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(queue.sequence.empty());
}

}  // namespace
