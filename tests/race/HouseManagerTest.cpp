/*
 * Drives a single house through its paint cycle and checks the numbers it shows. A paint step
 * stores a target in tempval_wall, and the frames that follow ease the wall material's _Cutoff
 * towards it. Tests that concern only the target therefore run no frames, while those about easing
 * or the marker's movement must step the engine. The last test also shares the static
 * SoundController::SpraySound, because ending a stint can silence it.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenSystem.h"
#include "managers/sound/SoundController.h"

namespace race_test {
namespace {

using engine::Color;

class HouseManagerTest : public testing_support::EngineFixture {
protected:
    // Door and roof start filled and the wall starts empty, at -0.01 rather than 0, so the wall is
    // the one part with paint left to add.
    HouseManagerTest() {
        hub = &Make("Hub").AddComponent<TestHub>();
        engine::GameObject& root = scene().Instantiate(HouseTemplate("House"));
        house = root.GetComponent<HouseManager>();
        house->InitHouseManager();
        house->DoorColorUpdate(Color(0.7f, 0.7f, 0.7f), true);
        house->RoofColorUpdate(Color(0.7f, 0.7f, 0.7f), true);
        house->WallColorUpdate(Color(0.5f, 0.5f, 0.5f), false);
    }
    // Moves the shown level at once and leaves tempval_wall alone; the target changes only with
    // the next paint step.
    void SetShownWall(float level) { house->wall->material()->SetFloat("_Cutoff", level); }

    TestHub* hub = nullptr;
    HouseManager* house = nullptr;
};

TEST_F(HouseManagerTest, PercentTextClampsAndRoundsHalvesToEven) {
    // The fractions in eighths are exact in binary, so they are true ties: 12.5 gives 12 but 37.5
    // gives 38. The ends, -0.01 and 1.01, would read -1% and 101% without the clamp.
    const struct {
        float progress;
        const char* text;
    } cases[] = {{-0.01f, "0%"},  {0.5f, "50%"},   {1.01f, "100%"},
                 {0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"},
                 {0.875f, "88%"}, {0.994f, "99%"}, {0.996f, "100%"}};
    for (const auto& c : cases)
        EXPECT_EQ(HouseManager::PercentText(c.progress), c.text) << c.progress;
}

TEST_F(HouseManagerTest, APaintStepRaisesTheTargetFromTheShownLevelAndCapsAtFull) {
    // 0.93 + 0.07 only comes to 1.00, yet the target is 1.01: a step that reaches full goes to the
    // cap.
    const struct {
        float shown, step, target;
    } cases[] = {
        {0.95f, 0.07f, 1.01f}, {0.93f, 0.07f, 1.01f}, {0.5f, 0.07f, 0.57f}, {-0.01f, 0.04f, 0.03f}};
    for (const auto& c : cases) {
        SetShownWall(c.shown);
        house->WallColorUpdateLerp(Color(0.2f, 0.4f, 0.9f), c.step);
        EXPECT_NEAR(house->tempval_wall, c.target, 1e-6) << c.shown;
        EXPECT_EQ(house->wall->material()->color(), Color(0.2f, 0.4f, 0.9f));
    }
    // The marker shows the target, clamped.
    EXPECT_EQ(house->notificationTextTMP->text, "3%");
    SetShownWall(0.95f);
    house->WallColorUpdateLerp(Color(0.2f, 0.4f, 0.9f), 0.07f);
    EXPECT_EQ(house->notificationTextTMP->text, "100%");
}

TEST_F(HouseManagerTest, TheShownFillEasesTowardsTheTargetAndCompletesAtOne) {
    // Two player steps 0.2 s apart from empty, at 60 frames per second.
    house->WallColorUpdateLerp(Color::white(), 0.07f);
    Frames(12);
    // The second step adds to what is shown, not to the first target. From -0.01 the first target
    // is 0.06; after 12 frames about 0.013 is shown, so the new target is 0.083 and not 0.13.
    house->WallColorUpdateLerp(Color::white(), 0.07f);
    EXPECT_NEAR(house->tempval_wall, 0.083f, 0.002f);
    // One frame closes 2 x dt of the gap; door and roof rest at full.
    const float before = house->WallMaterialValue();
    Frames(1);
    EXPECT_NEAR(house->WallMaterialValue(),
                before + (house->tempval_wall - before) * (2.0f / 60.0f), 1e-5);
    EXPECT_FLOAT_EQ(house->DoorMaterialValue(), HouseManager::kFull);
    EXPECT_TRUE(house->CheckCompleteStatus_Door());
    EXPECT_FALSE(house->CheckCompleteStatus_Wall());
    // From 0.93 a step reaches the cap; the shown level passes 1 within about a second.
    SetShownWall(0.93f);
    house->WallColorUpdateLerp(Color::white(), 0.07f);
    int frames = 0;
    // The gap shrinks by a thirtieth each frame, from 0.08 to the 0.01 left when the level passes
    // 1, which takes about 62 frames. With a target of exactly 1 the easing would only creep
    // towards it. The limit of 120 keeps a stalled fill from looping forever.
    while (!house->CheckCompleteStatus_Wall() && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_GT(frames, 30);
    EXPECT_LE(frames, 70);
}

TEST_F(HouseManagerTest, TheMarkerShowsTheRichLabelBobsAndStopsHidden) {
    engine::Transform& marker = *house->notification;
    const float y = marker.position().y;
    house->SetNotification(nullptr, 0.5f, Color(1, 0.5f, 0));
    EXPECT_FALSE(house->notificationText->gameObject().activeSelf());
    EXPECT_EQ(house->notificationText->text, "50%");
    EXPECT_TRUE(house->notificationTextTMP->gameObject().activeSelf());
    EXPECT_EQ(house->notificationTextTMP->color, Color(1, 0.5f, 0));
    EXPECT_EQ(house->notificationSprite->color, Color(1, 0.5f, 0));
    float low = y, high = y;
    // Two seconds are enough to see both ends of the bob, which rises half a unit from the resting
    // height and does not dip below it.
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        low = std::min(low, marker.position().y);
        high = std::max(high, marker.position().y);
    }
    EXPECT_NEAR(low, y, 0.02f);
    EXPECT_NEAR(high, y + 0.5f, 0.02f);
    // The bob is a tween registered under the house's id, so stopping the effect must end that
    // tween as well as hide the marker.
    EXPECT_TRUE(scene().System<engine::TweenSystem>().IsActive(house->id));
    house->NotificationEffectStop();
    EXPECT_FALSE(scene().System<engine::TweenSystem>().IsActive(house->id));
    EXPECT_FALSE(marker.gameObject().activeSelf());
}

TEST_F(HouseManagerTest, ARunningSplatterKeepsItsColourAndThePlayersStopSilencesTheSpray) {
    engine::ParticleSystem& splatter = *house->splatterParticles;
    house->WallColorUpdateLerp(Color(1, 0, 0), 0.07f);
    EXPECT_TRUE(splatter.isPlaying());
    house->WallColorUpdateLerp(Color(0, 0, 1), 0.07f);
    EXPECT_EQ(splatter.startColor, Color(1, 0, 0));

    // The spray sound is the player's: a rival ending its stint leaves it playing, the
    // player's house stops it (also when its splatter is idle).
    auto& spray = Make("SpraySound").AddComponent<engine::AudioSource>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(48000, 0.1f);
    spray.clip = clip;
    spray.loop = true;
    SoundController::SpraySound = spray;
    spray.Play();
    // Index 0 stands for a rival here and 2 for the player.
    house->runnerIndex = 0;
    house->StopSplatterParticles();
    EXPECT_FALSE(splatter.isPlaying());
    EXPECT_TRUE(spray.isPlaying());
    house->runnerIndex = 2;
    // The splatter was already stopped by the rival's call, so this covers the idle case.
    house->StopSplatterParticles();
    EXPECT_FALSE(spray.isPlaying());
    // With the splatter stopped, the next step starts it afresh and it takes the new colour.
    house->WallColorUpdateLerp(Color(0, 0, 1), 0.07f);
    EXPECT_EQ(splatter.startColor, Color(0, 0, 1));
}

}  // namespace
}  // namespace race_test
