/*
 * Checks that a press on the screen reaches a 3D collider through the camera, and that UI lying in
 * front of it takes the press instead. The fixture builds a camera with a raycaster and one crate,
 * then runs two frames before a test body starts. Each test projects a world point to the screen,
 * clicks there and reads the counters kept by the crate's handler.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/PointerHandler.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing_support::UiFixture;

class Tappable : public Component, public PointerHandler {
public:
    int downs = 0, clicks = 0;
    bool throughRaycaster = false;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerClick(const PointerEventData& data) override {
        ++clicks;
        throughRaycaster = static_cast<bool>(data.raycaster);
    }
};

class PhysicsRaycasterTest : public UiFixture {
protected:
    PhysicsRaycasterTest() {
        auto& cam = Make("Camera");
        cam.transform().SetPosition({0, 1, -10});
        camera = &cam.AddComponent<Camera>();
        cam.AddComponent<PhysicsRaycaster>();
        auto& crate = Make("Crate");
        crate.transform().SetPosition({2, 1, 0});
        crate.AddComponent<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}});
        tappable = &crate.AddComponent<Tappable>();
        Frames(2);  // the collider joins the world at the first physics step
    }
    Vector2 OnScreen(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world, 540, 960);
        return {p.x, p.y};
    }

    Camera* camera = nullptr;
    Tappable* tappable = nullptr;
};

TEST_F(PhysicsRaycasterTest, APressThroughTheCameraReachesTheColliderUnderIt) {
    const Vector2 p = OnScreen({2, 1, 0});
    const auto hits = eventSystem->RaycastAll(p);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name, "Crate");
    // The ray to the crate's centre runs 2 across and 10 deep, so it is sqrt(104) long. The face
    // at z = -1 is met after 9 of the 10, hence the 0.9.
    EXPECT_NEAR(hits[0].distance, 0.9 * std::sqrt(104.0), 0.01);  // to the crate's near face
    Click(p);
    EXPECT_EQ(tappable->clicks, 1);
    EXPECT_TRUE(tappable->throughRaycaster);
    Click(OnScreen({-3, 1, 0}));  // beside it
    EXPECT_EQ(tappable->clicks, 1);
}

TEST_F(PhysicsRaycasterTest, UiInFrontKeepsThePress) {
    const Vector2 p = OnScreen({2, 1, 0});
    // Centred on the crate's own screen point, so both lie under the press and the order between
    // them decides.
    Widget("Panel", p, {100, 100}).AddComponent<Image>();
    Click(p);
    EXPECT_EQ(tappable->downs, 0);
}

}  // namespace
}  // namespace engine
