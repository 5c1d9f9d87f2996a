#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/steering/WanderBehaviour.h"
#include "race/AIController.h"
#include "race/CarMovement.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "race/RagdollManager.h"
#include "scenes/PreviewScene.h"

namespace {

using engine::Vector3;

// What a knock-down left behind, frame by frame.
struct KnockDown {
    int hitFrame = -1;
    Vector3 hitAt;
    Vector3 restedAt;    // where the body lay on its last frame
    int restFrame = -1;  // first frame of the rest that lasted until the body went
    int renderers = 0;   // meshes the body shows
    engine::Color gun, body;
    Vector3 backAt;  // where the runner stood again
    int backFrame = -1;
};

// The town scene with one car left, eastbound on the first street, and a runner standing
// still in its path (the other runners out of play); everything runs until the runner is back
// on its feet.
KnockDown RunOver(bool rival) {
    engine::Engine engine;
    engine.AddModule(std::make_unique<engine::Input>(engine));
    engine::Scene& scene = engine.scenes().CreateScene("Preview");
    scenes::BuildPreviewScene(scene);
    engine.RunFrames(1);
    std::vector<CarMovement*> cars = scene.FindObjectsOfType<CarMovement>();
    for (std::size_t i = 1; i < cars.size(); ++i) cars[i]->gameObject().SetActive(false);
    const Vector3 lane = cars[0]->transform().position();
    PlayerController& player = *PlayerController::instance;
    engine::Component& runner =
        rival ? static_cast<engine::Component&>(*player.aiController_0) : player;
    // The other runners stay out of the car's way; this one stands still.
    player.aiController_1->transform().parent()->gameObject().SetActive(false);
    if (rival)
        player.aiController_0->wander->SetEnabled(false);
    else
        player.aiController_0->transform().parent()->gameObject().SetActive(false);
    const Vector3 standAt{-3, 0.1f, lane.z};
    runner.gameObject().GetComponent<engine::Rigidbody>()->SetPosition(standAt);
    const engine::Color paint = rival ? player.aiController_0->currentColor : player.currentColor;

    KnockDown k;
    engine::Ref<engine::GameObject> body;
    auto* hub = scene.FindObjectOfType<LevelHub>();
    for (int frame = 1; frame <= 60 * 8 && k.backFrame < 0; ++frame) {
        engine.RunFrames(1);
        if (k.hitFrame < 0 && !runner.gameObject().activeSelf()) {
            k.hitFrame = frame;
            k.hitAt = runner.transform().position();
            auto* manager = scene.FindObjectOfType<RagdollManager>();
            if (manager == nullptr) break;
            body = manager->gameObject();
            k.renderers =
                static_cast<int>(body->GetComponentsInChildren<engine::MeshRenderer>().size());
            k.gun = manager->gunMesh->material()->GetColor("_Color");
            k.body = manager->playerMesh->material()->GetColor("_Color");
            EXPECT_EQ(k.gun, paint);
        }
        if (body) {
            const engine::Ragdoll& ragdoll = *body->GetComponent<engine::Ragdoll>();
            k.restedAt = ragdoll.restingPosition();
            if (!ragdoll.IsAtRest())
                k.restFrame = -1;
            else if (k.restFrame < 0)
                k.restFrame = frame;
        }
        if (k.hitFrame > 0 && runner.gameObject().activeSelf()) {
            k.backFrame = frame;
            k.backAt = runner.transform().position();
            // Gone from the street: destroyed, or back in its pool.
            EXPECT_TRUE(!body || !body->activeInHierarchy()) << "the body outlived the knock-down";
            // The body still creeps by a hair in the frame it is picked up.
            EXPECT_LT((k.backAt - hub->ReturnPlace(k.restedAt)).magnitude(), 0.01f);
        }
    }
    return k;
}

// A car runs the player and a rival over alike: the body left behind is dressed as the
// runner with the paint on its gun, flies the way the car drives, lies still before its time
// is up, and the runner stands up again where it lay (off the roadway) 3.3 s after the hit.
// The same run lands the body on the same spot to the bit.
TEST(KnockDownTest, TheCarThrowsADressedBodyThatRestsWhereTheRunnerComesBack) {
    for (const bool rival : {false, true}) {
        SCOPED_TRACE(rival ? "rival" : "player");
        engine::LogCapture log;
        const KnockDown k = RunOver(rival);
        ASSERT_GT(k.hitFrame, 0) << "the car never reached the runner";
        EXPECT_EQ(log.Count("Collided to vehicles", engine::LogLevel::Error), 1);
        EXPECT_GE(k.renderers, 12);
        EXPECT_NE(k.body, engine::Color::white());
        EXPECT_GT(k.restedAt.x, k.hitAt.x + 1.5f);  // thrown east, with the car
        ASSERT_GT(k.restFrame, 0);
        EXPECT_LE(k.restFrame - k.hitFrame, 60 * 3) << "still tumbling when picked up";
        EXPECT_NEAR(k.backFrame - k.hitFrame, 60 * 3.3, 3);
        const KnockDown again = RunOver(rival);
        EXPECT_EQ(again.restedAt, k.restedAt);
    }
}

}  // namespace
