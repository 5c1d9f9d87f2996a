#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/steering/ArriveBehaviour.h"
#include "engine/steering/WanderBehaviour.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/PlayerController.h"
#include "race/ProfileAIDataManager.h"
#include "scenes/PreviewScene.h"

namespace {

// Lines with fewer than four fields (an empty last line, a short one) are skipped; the
// first line counts like any other.
TEST(ProfileAIDataManagerTest, ReadsEveryFullLineAndSkipsShortOnes) {
    const auto profiles = ProfileAIDataManager::Parse(
        "0,Ava Brooks,a0,r0\n1,Leo\n2,Mia Chen,a2,r2\r\n\n3,,a3,r3,extra\n");
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_EQ(profiles[0].profileName, "Ava Brooks");
    EXPECT_EQ(profiles[1].profileId, "r2");
    EXPECT_EQ(profiles[2].profileName, "");
}

// Drawing never repeats a line, stops once every line is drawn (a long run never hangs),
// and the first two draws keep naming the rivals; without enough lines the two fallback
// names stand in.
TEST(ProfileAIDataManagerTest, DrawsEachLineOnceAndStopsWhenAllAreDrawn) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("Names");
    auto& names = scene.CreateGameObject("Names").AddComponent<ProfileAIDataManager>();
    names._profileData =
        ProfileAIDataManager::Parse("0,Ava Brooks,a,0\n1,Leo Martin,b,1\n2,Mia Chen,c,2\n");
    for (int i = 0; i < 10; ++i) names.GetRandomValue();
    EXPECT_EQ(names.GetRandomValueCount(), 3);
    EXPECT_EQ(std::set<int>(names.displayValue.begin(), names.displayValue.end()).size(), 3u);
    const std::set<std::string> firstWords{"Ava", "Leo", "Mia"};
    EXPECT_TRUE(firstWords.count(names.LoadNameByLoop(0)));
    EXPECT_NE(names.LoadNameByLoop(0), names.LoadNameByLoop(1));

    names._profileData.clear();
    names.ResetRandomValue();
    names.GetRandomValue();
    EXPECT_EQ(names.LoadNameByLoop(0), ProfileAIDataManager::kFallbackNames[0]);
    EXPECT_EQ(names.LoadNameByLoop(1), ProfileAIDataManager::kFallbackNames[1]);
}

// The town scene's first rival, run headless.
struct RivalRun {
    RivalRun() {
        engine.AddModule(std::make_unique<engine::Input>(engine));
        scenes::BuildPreviewScene(engine.scenes().CreateScene("Preview"));
        engine.RunFrames(1);
    }
    AIController& rival() { return *PlayerController::instance->aiController_0; }
    engine::Engine engine;
};

// The 20 s check: an empty rival keeps wandering and says so; one with paint heads home.
TEST(RivalTest, TheTwentySecondCheckSendsARivalHomeOnlyWithPaint) {
    engine::LogCapture log;
    RivalRun run;
    AIController& rival = run.rival();
    rival.containerUpdate->ResetContainer();
    rival.MovetoItsOwnPlace();
    EXPECT_EQ(log.Count("Mvoe to find Paint: AI_0", engine::LogLevel::Error), 1);
    EXPECT_TRUE(rival.wander->enabled());
    rival.containerUpdate->AddContainer();
    rival.MovetoItsOwnPlace();
    EXPECT_EQ(log.Count("Go to Paint: AI_0", engine::LogLevel::Error), 1);
    EXPECT_FALSE(rival.wander->enabled());
    EXPECT_TRUE(rival.arrive->enabled());
    EXPECT_TRUE(rival.IsInvoking(AIController::kHeadHome));
}

// A stint ends when the container runs dry: back to wandering with the check running again.
// Two levels of paint are two steps of the rival's fill.
TEST(RivalTest, APaintStintEndsWhenTheContainerRunsDry) {
    RivalRun run;
    AIController& rival = run.rival();
    rival.containerUpdate->AddContainer();
    rival.containerUpdate->AddContainer();
    rival.isCollideHouse = true;
    rival.FreeAll();
    EXPECT_TRUE(rival.IsInvoking(AIController::kPaintTick));
    // Three ticks (two with paint, one dry) take 0.4 s; the level's pails are coloured and
    // tagged at 0.6 s, when the rival may pick up one of its own where it stands.
    run.engine.RunFrames(30);
    EXPECT_EQ(rival.containerUpdate->containerCount, 0);
    EXPECT_FALSE(rival.IsInvoking(AIController::kPaintTick));
    EXPECT_FALSE(rival.isCollideHouse);
    EXPECT_TRUE(rival.wander->enabled());
    EXPECT_TRUE(rival.IsInvoking(AIController::kHeadHome));
    EXPECT_GT(rival.houseManager->tempval_wall, HouseManager::kEmpty);
}

// A new level starts a rival wandering with nothing left from the last one, and one check.
TEST(RivalTest, ANewLevelStartsTheRivalWanderingWithNoStaleCalls) {
    RivalRun run;
    AIController& rival = run.rival();
    rival.containerUpdate->AddContainer();
    rival.MovetoItsOwnPlace();
    rival.isCollideHouse = true;
    rival.InitAIController();
    EXPECT_TRUE(rival.wander->enabled());
    EXPECT_FALSE(rival.arrive->enabled());
    EXPECT_FALSE(rival.isCollideHouse);
    EXPECT_FALSE(rival.IsInvoking(AIController::kPaintTick));
    EXPECT_TRUE(rival.IsInvoking(AIController::kHeadHome));
}

}  // namespace
