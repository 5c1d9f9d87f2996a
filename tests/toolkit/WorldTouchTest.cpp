/*
 * Drives the world-space touch components with mouse events queued in SDL form, from the press
 * through the raycast to the listeners. The fixture places a camera and a thin card with a
 * collider, and its helpers turn world points into screen points and run one frame per mouse
 * event. Each test adds one component to the card, runs two frames so that the collider can be
 * hit, and then checks the logged events, the click count or the card's position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "support/UiFixture.h"
#include "toolkit/touch/DragAndDrop.h"
#include "toolkit/touch/DragAndDrop3D.h"
#include "toolkit/touch/WorldUIButton.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A camera 10 units in front of a thin card at the origin, its raycaster reaching the card.
class WorldTouchTest : public testing_support::UiFixture {
protected:
    WorldTouchTest() {
        auto& eye = Make("Camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<engine::Camera>();
        eye.AddComponent<engine::PhysicsRaycaster>();
        card.AddComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = {2, 2, 0.02f}});
    }
    // Projects for a 540 by 960 screen; the presses hit the card only if the fixture's screen has
    // that size.
    Vector2 OnScreen(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world, 540, 960);
        return {p.x, p.y};
    }
    void Down(Vector2 p) {
        // The x is cut to a whole pixel and the y goes through WinY, so a position read back from
        // a drag is only near the one asked for.
        Queue(testing_support::SdlEvents::MouseButton(true, static_cast<int>(p.x), WinY(p.y)));
        Frames(1);
    }
    void MoveTo(Vector2 p) {
        Queue(testing_support::SdlEvents::MouseMove(static_cast<int>(p.x), WinY(p.y)));
        Frames(1);
    }
    void Up(Vector2 p) {
        Queue(testing_support::SdlEvents::MouseButton(false, static_cast<int>(p.x), WinY(p.y)));
        Frames(1);
    }

    engine::Camera* camera = nullptr;
    // Made by its initialiser before the constructor body runs, which is why the body can already
    // add a collider to it.
    engine::GameObject& card = Make("Card");
    std::vector<std::string> log;
};

TEST_F(WorldTouchTest, ADragFollowsThePointerUntilItIsMadeNotInteractable) {
    // A depth other than zero lets the test see that dragging changes x and y but keeps z.
    card.transform().SetPosition({0, 0, 0.5f});
    auto& drag = card.AddComponent<WorldUI::DragAndDrop>();
    drag.onTouchDown.AddListener([this](WorldUI::DragAndDrop&) { log.push_back("down"); });
    drag.onTouchUp.AddListener([this](WorldUI::DragAndDrop&) { log.push_back("up"); });
    Frames(2);  // the collider joins the world at the first physics step
    EXPECT_TRUE(drag.Intractable());

    Down(OnScreen({0, 0, 0.5f}));
    MoveTo(OnScreen({1.5f, -2, 0.5f}));
    Frames(1);
    const Vector3 moved = card.transform().position();
    EXPECT_NEAR(moved.x, 1.5f, 0.02f);
    EXPECT_NEAR(moved.y, -2, 0.02f);
    EXPECT_EQ(moved.z, 0.5f);

    drag.SetIntractable(false);  // mid-drag: the drag ends, silently
    EXPECT_FALSE(drag.Intractable());
    MoveTo(OnScreen({-1, 1, 0.5f}));
    EXPECT_EQ(card.transform().position(), moved);
    // The drag has already ended, so this release adds no "up" to the log.
    Up(OnScreen({-1, 1, 0.5f}));
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));

    drag.SetIntractable(true);
    Frames(1);
    // The card stayed where the drag left it, so the press must aim there. The log was not cleared
    // and still begins with the first "down".
    Down(OnScreen(moved));
    Up(OnScreen(moved));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down", "up"}));
}

TEST_F(WorldTouchTest, TheThreeDimensionalDragReportsEveryHeldFrameWithItsCamera) {
    auto& drag = card.AddComponent<WorldUI::DragAndDrop3D>();
    const auto record = [this](const char* what, WorldUI::DragAndDrop3DEvent& event) {
        // The event is captured by reference to read the camera it holds during the call. It
        // refers to the component's own member, not to the parameter, so it stays valid after
        // record returns.
        event.AddListener([this, what, &event](WorldUI::DragAndDrop3D&) {
            log.push_back(std::string(what) + (event.camera.Get() == camera ? "" : " (no camera)"));
        });
    };
    record("down", drag.onTouchDown);
    record("hold", drag.onTouchHold);
    record("up", drag.onTouchUp);
    Frames(2);

    const Vector2 centre = OnScreen({0, 0, 0});
    // The press frame logs "down" and a first "hold", the move frame a second "hold", and the
    // release frame only "up".
    Down(centre);
    MoveTo(centre + Vector2{80, 0});
    Up(centre + Vector2{80, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "hold", "hold", "up"}));
    EXPECT_EQ(card.transform().position(), (Vector3{0, 0, 0})) << "listeners move, not it";

    log.clear();
    Down(centre);  // the press and the first held frame
    drag.SetIntractable(false);
    // Neither these two frames with the button held nor the release may log anything more.
    Frames(2);
    Up(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "hold"}));
    EXPECT_FALSE(drag.Intractable());
}

TEST_F(WorldTouchTest, AWorldButtonClicksWhileItsColliderIsOn) {
    auto& button = card.AddComponent<WorldUI::WorldUIButton>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Frames(2);
    const Vector2 centre = OnScreen({0, 0, 0});
    Click(centre);
    EXPECT_EQ(clicks, 1);
    button.SetIntractable(false);
    EXPECT_FALSE(button.Intractable());
    // Runs a frame between the switch and the click, so the change is in place when the pointer
    // arrives.
    Frames(1);
    Click(centre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
