/*
 * Drives an on-screen joystick with queued mouse and key events and checks the axes it reports.
 * The fixture builds a full-screen touch area holding a background and a handle, links them to the
 * joystick and runs one frame. The helpers take points in screen pixels with y pointing up and run
 * a frame after each event, so a test can read the result at once. Canvas positions are twice the
 * pixel values.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/VirtualJoystick.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing_support::SdlEvents;
using testing_support::UiFixture;

class VirtualJoystickTest : public UiFixture {
protected:
    VirtualJoystickTest() {
        canvas->referenceResolution = {1080, 1920};  // 2 canvas units per pixel
        auto& area = Make("Joystick", &canvas->transform());
        area.layer = Layers::UI;
        area.AddComponent<RectTransform>().Stretch();
        // Transparent, yet needed: the image gives a press something to hit over the whole canvas.
        area.AddComponent<Image>().SetColor(Color::clear());
        auto& bg = Make("Background", &area.transform());
        auto& bgRect = bg.AddComponent<RectTransform>();
        bgRect.Place({0.5f, 0.2f}, {300, 300});
        // Lets a press on the background fall through to the area, which carries the joystick.
        bg.AddComponent<Image>().raycastTarget = false;
        auto& knob = Make("Handle", &bg.transform());
        knob.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {120, 120});
        joystick = &area.AddComponent<VirtualJoystick>();
        joystick->background = Ref<RectTransform>(bgRect);
        joystick->handle = Ref<RectTransform>(*knob.GetComponent<RectTransform>());
        joystick->handleRange = 100;  // 50 screen pixels
        Frames(1);
    }
    void Down(Vector2 p) {
        Queue(SdlEvents::MouseButton(true, static_cast<int>(p.x), WinY(p.y)));
        Frames(1);
    }
    void MoveTo(Vector2 p) {
        Queue(SdlEvents::MouseMove(static_cast<int>(p.x), WinY(p.y)));
        Frames(1);
    }
    void Up(Vector2 p) {
        Queue(SdlEvents::MouseButton(false, static_cast<int>(p.x), WinY(p.y)));
        Frames(1);
    }
    void ExpectAxes(Vector2 e) {
        EXPECT_NEAR(joystick->GetAxis("Horizontal"), e.x, 1e-4);
        EXPECT_NEAR(joystick->GetAxis("Vertical"), e.y, 1e-4);
    }

    VirtualJoystick* joystick = nullptr;
};

TEST_F(VirtualJoystickTest, ADragGivesAxesScaledByTheRangeAndClampedToOne) {
    Down({300, 600});
    EXPECT_TRUE(joystick->isDragging());
    ExpectAxes({0, 0});
    // The background jumped under the finger.
    EXPECT_EQ(joystick->background->anchoredPosition(), (Vector2{600, 1200}));
    // 25 pixels are 50 canvas units, half of the range of 100.
    MoveTo({325, 600});
    ExpectAxes({0.5f, 0});
    MoveTo({300, 550});
    ExpectAxes({0, -1});
    MoveTo({400, 700});  // far up-right: clamped to length 1
    ExpectAxes({0.70710678f, 0.70710678f});
    EXPECT_NEAR(joystick->handle->anchoredPosition().x, 70.710678f, 1e-3);
    Up({400, 700});
    ExpectAxes({0, 0});
    EXPECT_FALSE(joystick->isDragging());
    // While held, the background was placed from the canvas corner. The release must bring back
    // the anchors given in the fixture.
    EXPECT_EQ(joystick->background->anchorMin(), (Vector2{0.5f, 0.2f}));
}

TEST_F(VirtualJoystickTest, KeysGiveTheSameAxesAsADrag) {
    struct Case {
        Vector2 drag;  // pixels from the press point
        std::vector<SDL_Keycode> keys;
    };
    // 40 pixels each way are 80 units, about 113 in length, so the diagonal drags are clamped to
    // length 1, and two keys held together must match that.
    const std::vector<Case> cases = {
        {{50, 0}, {SDLK_d}},     {{-50, 0}, {SDLK_LEFT}},      {{0, 50}, {SDLK_w}},
        {{0, -50}, {SDLK_DOWN}}, {{40, 40}, {SDLK_w, SDLK_d}}, {{-40, -40}, {SDLK_a, SDLK_s}},
    };
    for (const Case& c : cases) {
        Down({270, 480});
        MoveTo(Vector2{270, 480} + c.drag);
        // Read before the release, which sets the axes back to zero.
        const Vector2 dragged = joystick->Axes();
        Up(Vector2{270, 480} + c.drag);
        for (SDL_Keycode k : c.keys) Queue(SdlEvents::Key(true, k));
        Frames(1);
        ExpectAxes(dragged);
        for (SDL_Keycode k : c.keys) Queue(SdlEvents::Key(false, k));
        Frames(1);
        ExpectAxes({0, 0});
    }
}

TEST_F(VirtualJoystickTest, ButtonsOnTopKeepThePressAndInputOffStopsTheStick) {
    auto& pause = Make("Pause", &canvas->transform());
    pause.layer = Layers::UI;
    // Centred at (1030, 1870) in canvas units, which is pixel (515, 935). Being created after the
    // joystick area, it lies on top of it.
    pause.AddComponent<RectTransform>().Place({1, 1}, {100, 100}, {-50, -50});
    pause.AddComponent<Image>();
    pause.AddComponent<Button>();
    Down({515, 935});
    EXPECT_FALSE(joystick->isDragging());
    Up({515, 935});

    Down({200, 200});
    eventSystem->SetEnabled(false);
    // No frame runs in between: switching the event system off has to end the drag at once.
    ExpectAxes({0, 0});
    EXPECT_FALSE(joystick->isDragging());
}

}  // namespace
}  // namespace engine
