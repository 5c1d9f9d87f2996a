// Many knock-downs in the town block as the game builds it: every car, runners standing at
// many places along its lane. After the throw the car and the body no longer touch, so every
// body comes to rest inside the fences before its 3 s are up, and the runner stands up where
// its body lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "race/AIController.h"
#include "race/CarMovement.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "race/RagdollManager.h"
#include "scenes/PreviewScene.h"
#include "scenes/level/TownLayout.h"

namespace {

using engine::Vector3;
using scenes::TownLayout;

// Counts what a car touches that belongs to a knocked-down body.
class BodyTouches : public engine::Component {
public:
    int touches = 0;
    void OnCollisionEnter(const engine::Collision& collision) override {
        for (engine::GameObject* o = collision.gameObject(); o != nullptr;
             o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
            if (o->GetComponent<RagdollManager>() != nullptr) {
                ++touches;
                return;
            }
    }
};

struct Hit {
    bool hit = false;
    bool restingAt3s = false;
    Vector3 at3s;
    float fastestThrown = 0;      // the fastest bone in the first 0.25 s after the hit, m/s
    float fastestAfterThrow = 0;  // and from then on
    int carTouches = 0;           // contacts of the car with the body
    Vector3 backAt;
    Vector3 expectedBack;
};

// Car `carIndex` alone, the player standing at `x` across its lane at `dz` from its centre.
Hit RunOver(std::size_t carIndex, float x, float dz) {
    engine::Engine engine;
    engine.AddModule(std::make_unique<engine::Input>(engine));
    engine::Scene& scene = engine.scenes().CreateScene("Preview");
    scenes::BuildPreviewScene(scene);
    engine.RunFrames(1);
    std::vector<CarMovement*> cars = scene.FindObjectsOfType<CarMovement>();
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (i != carIndex) cars[i]->gameObject().SetActive(false);
    const Vector3 lane = cars[carIndex]->transform().position();
    auto& touches = cars[carIndex]->gameObject().AddComponent<BodyTouches>();
    PlayerController& player = *PlayerController::instance;
    player.aiController_0->transform().parent()->gameObject().SetActive(false);
    player.aiController_1->transform().parent()->gameObject().SetActive(false);
    player.gameObject().GetComponent<engine::Rigidbody>()->SetPosition({x, 0.1f, lane.z + dz});
    auto* hub = scene.FindObjectOfType<LevelHub>();

    Hit h;
    engine::Ref<engine::GameObject> body;
    int hitFrame = -1;
    for (int frame = 1; frame <= 60 * 12; ++frame) {
        engine.RunFrames(1);
        if (hitFrame < 0 && !player.gameObject().activeSelf()) {
            hitFrame = frame;
            h.hit = true;
            if (auto* manager = scene.FindObjectOfType<RagdollManager>())
                body = manager->gameObject();
        }
        if (hitFrame < 0 || !body || !body->activeInHierarchy()) {
            if (hitFrame > 0 && player.gameObject().activeSelf()) {
                h.backAt = player.transform().position();
                break;
            }
            continue;
        }
        const engine::Ragdoll& ragdoll = *body->GetComponent<engine::Ragdoll>();
        float& fastest = frame - hitFrame < 15 ? h.fastestThrown : h.fastestAfterThrow;
        for (const auto& bone : ragdoll.bones())
            if (bone) fastest = std::max(fastest, bone->velocity().magnitude());
        // The last frame before the body is picked up, 3 s after the hit.
        if (frame - hitFrame == 179) {
            h.restingAt3s = ragdoll.IsAtRest();
            h.at3s = ragdoll.restingPosition();
            h.expectedBack = hub->ReturnPlace(h.at3s);
        }
    }
    h.carTouches = touches.touches;
    return h;
}

TEST(KnockDownAreaTest, EveryBodyRestsInsideTheFencesAndTheRunnerStandsWhereItLies) {
    int hits = 0;
    // Both streets' cars, eastbound and westbound, runners from fence to fence and across
    // the lane.
    for (std::size_t car = 0; car < 2; ++car) {
        for (const float x : {-8.5f, -6.5f, -4.5f, -2.5f, -0.5f, 1.5f, 3.5f, 5.5f, 7.5f, 9.0f}) {
            for (const float dz : {-0.9f, -0.3f, 0.3f, 0.9f}) {
                SCOPED_TRACE(testing::Message() << "car " << car << " x " << x << " dz " << dz);
                const Hit h = RunOver(car, x, dz);
                if (!h.hit) continue;
                ++hits;
                EXPECT_TRUE(h.restingAt3s) << "still moving 3 s after the hit";
                EXPECT_GE(h.at3s.x, TownLayout::kFenceWest);
                EXPECT_LE(h.at3s.x, TownLayout::kFenceEast);
                EXPECT_GE(h.at3s.z, TownLayout::kBackZ);
                EXPECT_LE(h.at3s.z, TownLayout::kFenceSouth);
                // A car that caught the body again would push it on faster than it was thrown.
                EXPECT_EQ(h.carTouches, 0) << "the car hit the body after the throw";
                EXPECT_LT(h.fastestAfterThrow, h.fastestThrown + 1.0f)
                    << "pushed on after the throw";
                EXPECT_LT((h.backAt - h.expectedBack).magnitude(), 0.01f);
            }
        }
    }
    EXPECT_GE(hits, 70);
}

// The game's pool hands its bodies out again: a body used again is thrown as a new one is
// (not still held from the end of its last knock-down) and settles the same way.
TEST(KnockDownAreaTest, ABodyUsedAgainIsThrownAndSettlesAsANewOne) {
    engine::Engine engine;
    engine.AddModule(std::make_unique<engine::Input>(engine));
    engine::Scene& scene = engine.scenes().CreateScene("Preview");
    scenes::BuildPreviewScene(scene);
    engine.RunFrames(1);
    PlayerController& player = *PlayerController::instance;
    ASSERT_TRUE(player.ragdoll_characterPool);
    engine::GameObject* first = nullptr;
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use == 0 ? "new" : "used again");
        engine::GameObject* body = RagdollManager::TakeBody(
            scene, player.ragdoll_character, player.ragdoll_characterPool.Get(), nullptr);
        ASSERT_NE(body, nullptr);
        if (use == 0) first = body;
        EXPECT_EQ(body, first);
        body->transform().SetPosition({0, 1.1f, 3});
        auto& manager = *body->GetComponent<RagdollManager>();
        manager.KnockAway({8, 0, 0}, {-1.5f, 0.7f, 3});
        const engine::Ragdoll& ragdoll = *body->GetComponent<engine::Ragdoll>();
        float fastest = 0;
        for (int f = 0; f < 15; ++f) {
            engine.RunFrames(1);
            for (const auto& bone : ragdoll.bones())
                if (bone) fastest = std::max(fastest, bone->velocity().magnitude());
        }
        EXPECT_GT(fastest, 8.0f) << "not thrown";
        engine.RunFrames(180 - 15);
        EXPECT_TRUE(ragdoll.IsAtRest());
        RagdollManager::ReleaseBody(*body);
        engine.RunFrames(1);
    }
}

}  // namespace
