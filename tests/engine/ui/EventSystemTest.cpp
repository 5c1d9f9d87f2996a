/*
 * Drives the UI event system with queued SDL events and checks which object receives a press,
 * click or submit key, and in what order raycasts report what lies under a point. The fixture
 * places one 200x80 button at (270, 480) and counts its clicks; each test then adds covers, masks,
 * canvases or world objects around it. Events are queued first and take effect when frames run, so
 * a press and its release can be put in separate frames to look at the state between them. The
 * helper components stand in for a world raycaster, a clickable world object and a field that
 * switches input off.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistry.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing_support::SdlEvents;
using testing_support::UiFixture;

// Stands in for a camera's physics raycaster: reports its target inside a screen rectangle.
class WorldRaycaster : public Component, public PointerRaycaster {
public:
    Ref<GameObject> target;
    Rect area;
    // Adds at most one hit, and none while the target is unset. The reference to this component
    // travels with the hit and comes back as the event's raycaster, which is what Clickable stores
    // in seenBy.
    void Raycast(Vector2 p, std::vector<RaycastResult>& hits) override {
        if (target && area.Contains(p))
            hits.push_back({target, target->layer, 0, 0, p, Ref<Component>(this), 12});
    }

protected:
    // Registration lasts from Awake to OnDestroy, so the registry must drop this raycaster before
    // it is gone; otherwise later clicks would still query it.
    void Awake() override { UiRegistry::Of(scene()).AddRaycaster(*this, *this); }
    void OnDestroy() override { UiRegistry::RemoveFromScene(*this); }
};

// A world object that counts clicks and remembers who saw them.
class Clickable : public Component, public PointerHandler {
public:
    int clicks = 0;
    Ref<Component> seenBy;
    void OnPointerClick(const PointerEventData& data) override {
        ++clicks;
        seenBy = data.raycaster;
    }
};

// Switches UI input off when it loses the selection, as a field whose end of edit starts
// a screen change does.
class InputOffOnDeselect : public Component, public PointerHandler {
public:
    // Runs in the middle of the event system's own handling of a press, so the system is switched
    // off before the newly pressed object has been told anything.
    void OnDeselect() override { EventSystem::Current(scene())->SetEnabled(false); }
};

class EventSystemTest : public UiFixture {
protected:
    EventSystemTest() {
        auto& go = Widget("Play", {270, 480}, {200, 80});
        image = &go.AddComponent<Image>();
        button = &go.AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Keeps the order of RaycastAll, topmost first, so the tests can compare the whole stack of
    // hits by name.
    std::vector<std::string> NamesAt(Vector2 p) {
        std::vector<std::string> names;
        for (const RaycastResult& r : eventSystem->RaycastAll(p))
            names.push_back(r.gameObject->name);
        return names;
    }

    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, AClickRunsTheListenerOnceAndShowsThePress) {
    Queue(SdlEvents::MouseButton(true, 270, WinY(480)));
    Frames(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->tint(), button->pressedColor);
    EXPECT_EQ(clicks, 0) << "the click comes on release";
    // The release is 10 units away from the press on both axes but still inside the button, which
    // covers 170 to 370 across and 440 to 520 up, so it counts as a click.
    Queue(SdlEvents::MouseButton(false, 280, WinY(470)));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(image->tint(), Color::white());
    Frames(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ATapByTouchClicksToo) {
    // Finger positions are fractions of the window, so (0.5, 0.5) is the button's centre. Down and
    // up are both queued before a frame runs, so a tap this short must not be lost.
    Queue(SdlEvents::Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    Queue(SdlEvents::Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NothingRunsWhileTheEventSystemIsOff) {
    eventSystem->SetEnabled(false);
    Click({270, 480});
    EXPECT_EQ(clicks, 0);
    eventSystem->SetEnabled(true);
    Click({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SwitchingOffDuringAPressLetsGoWithoutAClick) {
    Queue(SdlEvents::MouseButton(true, 270, WinY(480)));
    Frames(1);
    eventSystem->SetEnabled(false);
    // No frame runs between the switch and this check: SetEnabled itself has to let go of the
    // button. The release then arrives while input is off and must not turn into a click once it
    // is back on.
    EXPECT_FALSE(button->isPressed());
    Queue(SdlEvents::MouseButton(false, 270, WinY(480)));
    Frames(1);
    eventSystem->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, APressThatSwitchesInputOffReachesNoButton) {
    auto& field = Widget("Field", {270, 200}, {200, 80});
    field.AddComponent<Image>();
    field.AddComponent<InputOffOnDeselect>();
    // This click selects the field. Without it the press below would have nothing to deselect, and
    // input would stay on.
    Click({270, 200});
    // Pressing the button deselects the field, which switches input off.
    Queue(SdlEvents::MouseButton(true, 270, WinY(480)));
    Frames(1);
    EXPECT_FALSE(eventSystem->enabled());
    EXPECT_FALSE(button->isPressed());
    Queue(SdlEvents::MouseButton(false, 270, WinY(480)));
    Frames(1);
    eventSystem->SetEnabled(true);
    Frames(2);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, APressCancelledByLosingFocusDoesNotClick) {
    // Both passes share the same button and counter. No release is ever queued, so losing focus
    // alone has to lift the press, and the second pass starts from what the first one left. The
    // streamed value tells which pass failed.
    for (bool touch : {false, true}) {
        if (touch)
            Queue(SdlEvents::Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
        else
            Queue(SdlEvents::MouseButton(true, 270, WinY(480)));
        Frames(1);
        EXPECT_TRUE(button->isPressed()) << touch;
        Queue(SdlEvents::FocusLost());
        Frames(2);
        EXPECT_FALSE(button->isPressed()) << touch;
        EXPECT_EQ(clicks, 0) << touch;
    }
}

TEST_F(EventSystemTest, NoClickWhenReleasedElsewhereOrNotInteractableOrHidden) {
    Queue(SdlEvents::MouseButton(true, 270, WinY(480)));
    Frames(1);
    Queue(SdlEvents::MouseButton(false, 10, WinY(10)));
    Frames(1);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(false);
    // The tint is read without running a frame, so SetInteractable has to apply the disabled
    // colour at once.
    EXPECT_EQ(image->tint(), button->disabledColor);
    Click({270, 480});
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);

    button->gameObject().SetActive(false);
    Click({270, 480});
    EXPECT_EQ(clicks, 0);
    button->gameObject().SetActive(true);
    Click({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AGraphicOnTopBlocksTheButtonUnlessItIsNoRaycastTarget) {
    // Made after the button under the same canvas, the cover lies on top. It has no click handler
    // of its own, yet its image still stops the click; being a raycast target is enough.
    auto& cover = Widget("Cover", {270, 480}, {540, 960});
    auto& coverImage = cover.AddComponent<Image>();
    Click({270, 480});
    EXPECT_EQ(clicks, 0);
    coverImage.raycastTarget = false;
    Click({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AClickOnAChildLabelReachesTheButton) {
    // The label is the topmost hit but handles no clicks, so the click passes up to its parent. A
    // sibling on top, like the cover in the test before, would block it instead.
    Widget("Label", {100, 40}, {100, 40}, &button->gameObject()).AddComponent<Text>().text = "Play";
    Click({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, RemoveAllListenersKeepsSceneBindings) {
    int bound = 0;
    button->onClick.AddPersistentListener([&] { ++bound; });
    // Drops the fixture's own counting listener as well, which is why clicks stays at 0 while the
    // persistent listener and the one added afterwards each run once.
    button->onClick.RemoveAllListeners();
    int fresh = 0;
    button->onClick.AddListener([&] { ++fresh; });
    Click({270, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(fresh, 1);
}

TEST_F(EventSystemTest, AListenerThatRebindsDuringTheClickRunsOnce) {
    // The screens' pattern: a click handler clears the handlers and binds new ones.
    int second = 0;
    // The handler removes itself while it is running. The listener it adds must wait for the next
    // click, and the fixture's counter is removed too, so the second click raises only second.
    button->onClick.AddListener([&] {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([&] { ++second; });
    });
    Click({270, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 0);
    Click({270, 480});
    EXPECT_EQ(second, 1);
}

TEST_F(EventSystemTest, KeysAndTheGamepadPressTheSelectedButton) {
    Press(SDLK_RETURN);
    EXPECT_EQ(clicks, 0) << "nothing selected";
    eventSystem->SetSelected(button);
    Press(SDLK_RETURN);
    Press(SDLK_SPACE);  // not a submit key: it may mean something in the game
    Queue(SdlEvents::PadButton(true, SDL_CONTROLLER_BUTTON_A));
    Frames(1);
    EXPECT_EQ(clicks, 2);
    button->SetInteractable(false);
    Press(SDLK_RETURN);
    EXPECT_EQ(clicks, 2);
    // Made interactable again so that the last Return can fail for one reason only: the selection
    // was dropped when input went off.
    button->SetInteractable(true);
    eventSystem->SetEnabled(false);
    eventSystem->SetEnabled(true);
    Press(SDLK_RETURN);
    EXPECT_EQ(clicks, 2) << "switching input off lets go of the selection";
}

TEST_F(EventSystemTest, AButtonThatDestroysItselfIsNotPressedAgainByKey) {
    // This runs after the fixture's counting listener, so the click is counted before the object
    // goes. Once the frame is over the button pointer must not be used, and only the counter is
    // read.
    button->onClick.AddListener([this] { scene().Destroy(button->gameObject()); });
    Queue(SdlEvents::MouseButton(true, 270, WinY(480)));
    Frames(1);
    // The release clicks it (it was selected by the press); Return in the same frame
    // must not reach the button it destroyed.
    Queue(SdlEvents::MouseButton(false, 270, WinY(480)));
    Queue(SdlEvents::Key(true, SDLK_RETURN));
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, RaycastsListTheElementsUnderAPointTopMostFirst) {
    auto& label = Widget("Label", {100, 40}, {100, 40}, &button->gameObject());
    label.AddComponent<Text>().text = "Play";
    auto& ghost = Widget("Ghost", {270, 480}, {50, 50});
    ghost.AddComponent<Image>().raycastTarget = false;
    auto& world = Widget("NotUi", {270, 480}, {20, 20});
    world.layer = 0;
    world.AddComponent<Image>();
    auto& hidden = Widget("Hidden", {270, 480}, {20, 20});
    hidden.AddComponent<Image>();
    hidden.SetActive(false);
    auto& topObject = Make("Overlay");
    auto& overlay = topObject.AddComponent<Canvas>();
    overlay.referenceResolution = {540, 960};
    overlay.sortingOrder = 5;
    auto& popup = Widget("Popup", {270, 480}, {300, 300}, &topObject);
    popup.AddComponent<Image>();

    // Popup comes first through its canvas's sorting order of 5. Within the other canvas later
    // siblings lie above earlier ones and children above their parent, giving NotUi, Label, Play.
    // Ghost is no raycast target and Hidden is inactive, so neither is listed. At x = 360 only
    // Popup (120 to 420) and Play (170 to 370) remain, as Label ends at 320.
    EXPECT_EQ(NamesAt({270, 480}), (std::vector<std::string>{"Popup", "NotUi", "Label", "Play"}));
    EXPECT_EQ(NamesAt({360, 480}), (std::vector<std::string>{"Popup", "Play"}));
    EXPECT_EQ(NamesAt({10, 10}), std::vector<std::string>{});
    const auto hits = eventSystem->RaycastAll({270, 480});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].sortingOrder, 5);
    EXPECT_EQ(hits[1].layer, 0);
    EXPECT_EQ(hits[3].layer, Layers::UI);
    EXPECT_TRUE(eventSystem->IsPointerOverUi({360, 480}));
    EXPECT_FALSE(eventSystem->IsPointerOverUi({10, 10}));
    // Raycasts answer while input is switched off.
    eventSystem->SetEnabled(false);
    EXPECT_EQ(NamesAt({360, 480}).size(), 2u);
}

TEST_F(EventSystemTest, AButtonUnderANestedCanvasSwitchedOffIsNotClicked) {
    auto& nested = Make("Panel", &canvas->transform()).AddComponent<Canvas>();
    button->transform().SetParent(&nested.transform());
    nested.SetEnabled(false);
    Click({270, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(NamesAt({270, 480}).empty());
    nested.SetEnabled(true);
    // Clicking the same point works again, so the move under the nested canvas must leave the
    // button where it was on screen.
    Click({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WorldObjectsGetPointerEventsBehindTheUi) {
    auto& car = Make("Car");
    auto& clickable = car.AddComponent<Clickable>();
    auto& raycaster = Make("Camera").AddComponent<WorldRaycaster>();
    raycaster.target = Ref<GameObject>(car);
    raycaster.area = {0, 0, 540, 960};
    // The world raycaster's area covers the whole screen, yet its hit comes after the UI's. No
    // frame has run since it was added, so it must already be registered.
    EXPECT_EQ(NamesAt({270, 480}), (std::vector<std::string>{"Play", "Car"}));
    Click({270, 480});  // on the button: the UI keeps it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickable.clicks, 0);
    Click({20, 20});
    EXPECT_EQ(clickable.clicks, 1);
    EXPECT_TRUE(clickable.seenBy == Ref<Component>(raycaster));
    scene().Destroy(raycaster);
    Frames(1);
    Click({20, 20});
    EXPECT_EQ(clickable.clicks, 1);
}

TEST_F(EventSystemTest, RaycastsRespectMasksAndTurnedElements) {
    auto& mask = Widget("Mask", {100, 100}, {40, 40});
    mask.AddComponent<RectMask>();
    Widget("Wide", {20, 20}, {400, 20}, &mask).AddComponent<Image>();
    // The mask covers 80 to 120 on both axes, while Wide spans -100 to 300 across. Both points lie
    // inside Wide, but only (110, 100) is also inside the mask.
    EXPECT_EQ(NamesAt({110, 100}), std::vector<std::string>{"Wide"});
    EXPECT_TRUE(NamesAt({200, 100}).empty()) << "outside the mask";

    button->transform().SetLocalEulerAngles({0, 0, 90});  // 200x80 stands up as 80x200
    // Upright, the button covers 230 to 310 across and 380 to 580 up. The first point was inside
    // it before the turn and the second was outside, so testing against the unturned rectangle
    // would fail both checks.
    EXPECT_TRUE(NamesAt({350, 480}).empty());
    EXPECT_EQ(NamesAt({270, 570}), std::vector<std::string>{"Play"});
}

}  // namespace
}  // namespace engine
