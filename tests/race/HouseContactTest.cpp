// The painter's contact with its own house, as the physics reports it, in the town block the
// game builds: a runner that walks into the house (2 to 6 m/s, straight on and at angles) and
// stands braced there painting keeps the contact for the whole stint; walking away ends it
// within a few frames, and turning back starts it again as soon as the runner is back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/PlayerController.h"
#include "scenes/PreviewScene.h"
#include "scenes/input/SteeringTable.h"
#include "support/TempDirectory.h"

namespace {

using engine::Vector3;

// Frames at which the runner's contact with its own house began and ended.
class HouseContacts : public engine::Component {
public:
    std::vector<long long> enters, exits;
    void OnCollisionEnter(const engine::Collision& c) override {
        if (OwnHouse(c)) enters.push_back(time().frameCount);
    }
    void OnCollisionExit(const engine::Collision& c) override {
        if (OwnHouse(c)) exits.push_back(time().frameCount);
    }

private:
    static bool OwnHouse(const engine::Collision& c) {
        const engine::GameObject* o = c.gameObject();
        return o != nullptr && o->name.find("House-Collider") != std::string::npos &&
               o->transform().parent() != nullptr &&
               o->transform().parent()->gameObject().name == "HousePlayer";
    }
};

struct Approach {
    float speed;   // m/s
    float stickX;  // the stick's direction toward the house: x right, y up (to the house)
    float stickY;
};

struct Contact {
    std::vector<long long> enters, exits;
    long long awayFrame = 0;  // the first frame of walking away
    long long backFrame = 0;  // the first frame of walking back
    Vector3 bracedAt;
};

// Walks in along the stick from 3 m out, paints for 3 s, walks away for 1 s the way it came,
// then walks back in.
Contact WalkInAndOut(const Approach& a) {
    test::TempDirectory dir;
    const float n = std::hypot(a.stickX, a.stickY);
    const float sx = a.stickX / n, sy = a.stickY / n;
    // The stick is let go between the moves, as a thumb lifts: a new touch ends the painting.
    constexpr int kIn = 2, kAway = 2 + 60 * 4, kBack = kAway + 30;
    char script[256];
    std::snprintf(script, sizeof script,
                  "%d stick %.4f %.4f\n%d stick 0 0\n%d stick %.4f %.4f\n%d stick 0 0\n"
                  "%d stick %.4f %.4f\n",
                  kIn, sx, sy, kAway - 2, kAway, -sx, -sy, kBack - 2, kBack, sx, sy);
    std::ofstream(dir / "input.txt") << script;
    engine::Engine engine;
    auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
    input.SetSteering(scenes::SteeringTable::Default());
    EXPECT_TRUE(input.LoadScript((dir / "input.txt").string()));
    engine::Scene& scene = engine.scenes().CreateScene("Preview");
    scenes::BuildPreviewScene(scene);
    engine.RunFrames(1);
    PlayerController& player = *PlayerController::instance;
    player.aiController_0->transform().parent()->gameObject().SetActive(false);
    player.aiController_1->transform().parent()->gameObject().SetActive(false);
    player.moveSpeed = a.speed;
    // Enough paint for the whole stint.
    for (int i = 0; i < 30; ++i) player.containerUpdate->AddContainer();
    // The stick's right is the world's -x, its up the world's -z.
    const Vector3 toHouse{-sx, 0, -sy};
    const Vector3 start = PlayerController::kHouseContactPoint - toHouse * 3.0f;
    player.gameObject().GetComponent<engine::Rigidbody>()->SetPosition(start);
    auto& contacts = player.gameObject().AddComponent<HouseContacts>();
    Contact c;
    engine.RunFrames(kAway - 1 - 1);
    c.bracedAt = player.transform().position();
    engine.RunFrames(kBack + 120 - kAway + 1);
    c.enters = contacts.enters;
    c.exits = contacts.exits;
    c.awayFrame = kAway;
    c.backFrame = kBack;
    return c;
}

TEST(HouseContactTest, ABracedRunnerKeepsItsContactAndWalkingAwayEndsIt) {
    // Straight at the wall, and from 27 and 45 degrees either side.
    for (const float speed : {2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) {
        for (const Approach a :
             {Approach{speed, 0, 1}, Approach{speed, 0.5f, 1}, Approach{speed, -0.5f, 1},
              Approach{speed, 1, 1}, Approach{speed, -1, 1}}) {
            SCOPED_TRACE(testing::Message()
                         << "speed " << a.speed << " stick " << a.stickX << "," << a.stickY);
            const Contact c = WalkInAndOut(a);
            EXPECT_LT((c.bracedAt - PlayerController::kHouseContactPoint).magnitude(), 0.01f);
            ASSERT_EQ(c.enters.size(), 2u) << "one contact in, one back";
            ASSERT_EQ(c.exits.size(), 1u) << "one contact ended, by walking away";
            // Held from the arrival to the walk away, four seconds in...
            EXPECT_LT(c.enters[0], c.awayFrame - 120);
            EXPECT_GT(c.exits[0], c.awayFrame);
            // ...which ends it within a few frames...
            EXPECT_LE(c.exits[0], c.awayFrame + 4);
            // ...and walking back for as long as it walked away starts it again on arrival.
            EXPECT_GT(c.enters[1], c.backFrame);
            EXPECT_LE(c.enters[1], c.backFrame + (c.backFrame - c.awayFrame) + 4);
        }
    }
}

}  // namespace
