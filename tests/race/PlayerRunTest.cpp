#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/data/Constants.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "managers/sound/SoundController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "scenes/PreviewScene.h"
#include "scenes/input/SteeringTable.h"
#include "scenes/managers/ManagersBuilder.h"
#include "support/TempDirectory.h"

namespace {

using engine::Vector3;

// The town scene with its painter, driven by a scripted input as a player would drive it.
struct PlayerRun {
    explicit PlayerRun(const std::string& script, bool withSound = false) {
        std::ofstream(dir / "input.txt") << script;
        if (withSound) engine.AddModule(std::make_unique<engine::AudioMixer>());
        auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
        input.SetSteering(scenes::SteeringTable::Default());
        EXPECT_TRUE(input.LoadScript((dir / "input.txt").string()));
        engine.screen().width = 540;
        engine.screen().height = 960;
        engine::Scene& scene = engine.scenes().CreateScene("Preview");
        if (withSound) scenes::BuildSoundController(scene);
        scenes::BuildPreviewScene(scene);
        engine.RunFrames(1);
    }
    PlayerController& player() { return *PlayerController::instance; }
    HouseManager& house() { return *player().houseManager; }
    LevelController& level() {
        return *engine.activeScene().FindObjectOfType<LevelHub>()->currentLevelController;
    }
    void Fill(int levels) {
        for (int i = 0; i < levels; ++i) player().containerUpdate->AddContainer();
    }
    test::TempDirectory dir;
    engine::Engine engine;
};

TEST(PlayerRunTest, StickRightRunsTowardMinusXFacing270AndTheBlockHoldsTheRunner) {
    PlayerRun run("2 key-down D\n");
    run.engine.RunFrames(10);
    EXPECT_EQ(run.player().direction, Vector3(-1, 0, 0));
    EXPECT_FLOAT_EQ(run.player().angle, 0);
    EXPECT_NEAR(run.player().transform().eulerAngles().y, 270, 1e-3);
    run.engine.RunFrames(600);
    const Vector3 p = run.player().transform().position();
    EXPECT_GE(p.x, PlayerController::kMinX);
    EXPECT_NEAR(p.y, PlayerController::kStandY, 1e-3);
}

// Walking up into the own house snaps the runner to its painting spot; each level of paint
// is one paint step on the wall, and an empty container stops the spray.
TEST(PlayerRunTest, RunningIntoTheHousePaintsOneStepPerLevelOfPaint) {
    engine::LogCapture log;
    PlayerRun run("2 key-down W\n");
    run.Fill(3);
    run.engine.RunFrames(240);
    EXPECT_EQ(log.Count("Collided to House: Enter"), 1);
    EXPECT_TRUE(run.player().isCollideHouse);
    const Vector3 at = run.player().transform().position();
    EXPECT_NEAR(at.x, PlayerController::kHouseContactPoint.x, 0.05);
    EXPECT_NEAR(at.z, PlayerController::kHouseContactPoint.z, 0.05);
    EXPECT_EQ(run.player().containerUpdate->containerCount, 0);
    // Each step raises the target from the shown fill, which eases behind it: three steps
    // land above one step's worth and below three.
    const float step = Constants::PAINT_PROGRESS_PLAYER;
    EXPECT_GT(run.house().tempval_wall, HouseManager::kEmpty + step);
    EXPECT_LT(run.house().tempval_wall, HouseManager::kEmpty + 3 * step);
    EXPECT_GE(log.Count("No Container Left"), 1);
}

// Against the house with paint, the gun's jet comes out in the paint colour and flies at the
// house (toward -z, ahead of the runner, not down at its feet); dry, it stops.
TEST(PlayerRunTest, TheSprayShootsThePaintColourAtTheHouseWhilePaintLasts) {
    PlayerRun run("2 key-down W\n", /*withSound=*/true);
    run.Fill(30);
    run.engine.RunFrames(90);
    ASSERT_TRUE(run.player().isCollideHouse);
    const engine::ParticleSystem& spray = *run.player().colorSprayParticles;
    EXPECT_TRUE(spray.isPlaying());
    ASSERT_GT(spray.particleCount(), 5);
    Vector3 heading;
    for (const engine::Particle& p : spray.particles()) {
        EXPECT_EQ(p.color, run.player().currentColor);
        heading += p.velocity;
    }
    heading = heading.normalized();
    EXPECT_LT(heading.z, -0.8f);
    // The hiss runs on while the spray does, not restarted by every frame's spraying.
    const engine::AudioSource& hiss = *SoundController::SpraySound;
    EXPECT_TRUE(hiss.isPlaying());
    EXPECT_GT(hiss.time(), 0.5);
    run.player().containerUpdate->ResetContainer();
    run.engine.RunFrames(60);
    EXPECT_FALSE(spray.isPlaying());
    EXPECT_FALSE(hiss.isPlaying());
}

// Finishing the roof wins: "Game Complete" once, the input hidden, the result 0.7 s later
// (this scene answers it with the next level); a pending tick after the win changes nothing.
TEST(PlayerRunTest, FinishingTheRoofWinsOnceAndShowsTheResultAfterADelay) {
    engine::LogCapture log;
    PlayerRun run("");
    const engine::Ref<LevelController> first(&run.level());
    run.house().houseElement = HouseElements::Roof;
    run.house().tempval_roof = 0.99f;
    run.player().isCollideHouse = true;
    run.Fill(2);
    run.player().DoPaintOnHouse();
    EXPECT_EQ(log.Count("Game Complete", engine::LogLevel::Error), 1);
    EXPECT_TRUE(first->isLevelOver);
    EXPECT_FALSE(run.player().touchControl->activeSelf());
    run.player().DoPaintOnHouse();
    EXPECT_EQ(log.Count("Game Complete", engine::LogLevel::Error), 1);
    run.engine.RunFrames(40);
    EXPECT_EQ(engine::Ref<LevelController>(&run.level()), first);
    run.engine.RunFrames(4);
    EXPECT_NE(engine::Ref<LevelController>(&run.level()), first);
}

}  // namespace
