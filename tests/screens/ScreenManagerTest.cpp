/*
 * Checks how screens are registered, found, shown, hidden and switched, and the singleton, input
 * and button effect helpers around them. The fixture makes one manager object, and each screen
 * added to it is a holder carrying the screen component with a separate root below it that is
 * turned on and off. Lookups are static and build their registry from the live UIManager
 * component, so a test calls Manager() before it asks for a screen. Effects advance with frames,
 * so those tests run enough frames to pass the end of the pop or shake.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/ButtonPop.h"
#include "screens/manager/BaseScreen.h"
#include "screens/manager/EffectsUtil.h"
#include "screens/manager/EventSystemUtility.h"
#include "screens/manager/UIManager.h"
#include "screens/manager/UIManagerExtension.h"
#include "screens/manager/UScreenBaseAnimation.h"
#include "support/UiFixture.h"

namespace {

using UIScreenManager::BaseScreen;
using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;

// A screen that counts its prepare steps.
class CountingScreen : public BaseScreen {
public:
    int prepareIn = 0, prepareOut = 0;
    // Only the address is kept, for comparing with the caller's bundle; it is valid no longer than
    // that bundle.
    UIManager::DataBundle* lastBundle = nullptr;
    void PrepareForInAnimation(DataBundle* bundle) override {
        ++prepareIn;
        lastBundle = bundle;
    }
    void PrepareForOutAnimation(DataBundle*) override { ++prepareOut; }
};
// Separate classes let one test hold several screens, because the registry accepts one screen per
// class.
class OtherScreen : public CountingScreen {};
class ThirdScreen : public CountingScreen {};

class ScreenManagerTest : public testing_support::UiFixture {
protected:
    ScreenManagerTest() { managerObject = &Widget("UIManager", {270, 480}, {540, 960}); }

    template <class T>
    T& AddScreen(const std::string& name) {
        // The component sits on the holder, not on the root that gets hidden, so a hidden screen
        // stays awake and can still be found.
        engine::GameObject& holder = Widget(name + "View", {270, 480}, {540, 960}, managerObject);
        engine::GameObject& root = Widget(name, {270, 480}, {540, 960}, &holder);
        root.AddComponent<UScreenBaseAnimation>();
        // Starts the screen hidden, so that a later IsScreenActive() of true can only come from
        // showing it.
        root.SetActive(false);
        T& screen = holder.AddComponent<T>();
        screen.contextGameObject = engine::Ref<engine::GameObject>(root);
        return screen;
    }
    // Adds a new component at every call, so each test calls it once.
    UIManager& Manager() { return managerObject->AddComponent<UIManager>(); }

    engine::GameObject* managerObject = nullptr;
    engine::LogCapture log;
};

TEST_F(ScreenManagerTest, GetScreenBuildsTheRegistryAndFindsAScreenThatWakesLater) {
    Manager();
    auto& main = AddScreen<CountingScreen>("Main");
    auto& hidden = AddScreen<OtherScreen>("Hidden");
    // Turning off the holder, unlike hiding the root, takes the screen component out of the
    // registry's sight.
    hidden.gameObject().SetActive(false);
    // Before any Init: asking builds the registry from the live manager.
    EXPECT_EQ(UIManager::GetScreen<CountingScreen>(), &main);
    EXPECT_EQ(UIManager::GetScreen<OtherScreen>(), nullptr);
    EXPECT_TRUE(log.Contains("no screen of class", engine::LogLevel::Error));
    // A screen on an object that wakes (or is built) after the registry is found the first
    // time it is asked for, and the screens found before stay as they were.
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(UIManager::GetScreen<OtherScreen>(), &hidden);
    EXPECT_EQ(UIManager::GetScreen<CountingScreen>(), &main);
    auto& later = AddScreen<ThirdScreen>("BuiltLater");
    EXPECT_EQ(UIManager::GetScreen<ThirdScreen>(), &later);
}

TEST_F(ScreenManagerTest, ASecondScreenOfOneClassIsRefusedWithAnError) {
    Manager();
    auto& first = AddScreen<CountingScreen>("First");
    AddScreen<CountingScreen>("Second");
    // Builds the registry with both screens in place, so the clash shows up here. The one added
    // first keeps the class.
    UIManager::Init(scene());
    EXPECT_TRUE(log.Contains("second screen of class", engine::LogLevel::Error));
    EXPECT_EQ(UIManager::GetScreen<CountingScreen>(), &first);
}

TEST_F(ScreenManagerTest, DisplayAndHideRunTheirPrepareStepEveryTime) {
    Manager();
    auto& screen = AddScreen<CountingScreen>("Main");
    UIManagerExtension::Display(&screen);
    // Showing a visible screen is not skipped: the prepare step runs again and the count reaches
    // 2. Hiding a hidden one behaves the same way.
    UIManagerExtension::Display(&screen);
    EXPECT_TRUE(screen.IsScreenActive());
    EXPECT_EQ(screen.prepareIn, 2);
    UIManagerExtension::Hide(&screen);
    UIManagerExtension::Hide(&screen);
    EXPECT_FALSE(screen.IsScreenActive());
    EXPECT_EQ(screen.prepareOut, 2);
    // The screen's own flag counts, not its parents'.
    UIManagerExtension::Display(&screen);
    // Switches off the whole tree above the screen, yet the root's own flag stays set and the
    // screen still counts as active.
    managerObject->SetActive(false);
    EXPECT_TRUE(screen.IsScreenActive());
}

TEST_F(ScreenManagerTest, SwitchHidesShowsHandsTheBundleOnAndRestoresInputBeforeItReturns) {
    Manager();
    auto& from = AddScreen<CountingScreen>("From");
    auto& to = AddScreen<OtherScreen>("To");
    UIManagerExtension::Display(&from);
    UIManager::DataBundle bundle;
    bool done = false;
    bool inputDuringAction = false;
    // No frame runs between Switch and the checks, so the action must be called before Switch
    // returns, with input already back on.
    UIManager::Switch<CountingScreen, OtherScreen>(&bundle, [&] {
        done = true;
        inputDuringAction = eventSystem->enabled();
    });
    EXPECT_TRUE(done);
    EXPECT_TRUE(inputDuringAction);
    EXPECT_FALSE(from.IsScreenActive());
    EXPECT_TRUE(to.IsScreenActive());
    EXPECT_EQ(to.lastBundle, &bundle);
    // An empty action: input still comes back on.
    UIManager::Switch<OtherScreen, CountingScreen>(nullptr, nullptr);
    // Null is accepted for both the bundle and the action, and the switch back to the first screen
    // still completes.
    EXPECT_TRUE(eventSystem->enabled());
    EXPECT_TRUE(from.IsScreenActive());
}

TEST_F(ScreenManagerTest, ARegistryOfAnUnloadedSceneIsBuiltAgainForTheNewOne) {
    Manager();
    AddScreen<CountingScreen>("Main");
    // Fills the registry for the first scene, so that there is an outdated one to replace.
    ASSERT_NE(UIManager::GetScreen<CountingScreen>(), nullptr);
    engine.scenes().CreateScene("again");
    // AddScreen would hang the screen under managerObject, which belongs to the old scene, so the
    // new objects are made directly. The screen gets no root because only the lookup is tested.
    auto& manager = scene().CreateGameObject("UIManager").AddComponent<UIManager>();
    auto& holder = scene().CreateGameObject("MainView", &manager.transform());
    auto& again = holder.AddComponent<CountingScreen>();
    EXPECT_EQ(UIManager::GetScreen<CountingScreen>(), &again);
}

// A singleton that, unlike the screen manager, does not claim the instance when it wakes.
class Solo : public MakeSingleton<Solo> {};

TEST_F(ScreenManagerTest, MakeSingletonKeepsTheFirstOfTwoDestroysTheOtherAndMakesOneWhenNone) {
    auto& first = Make("First").AddComponent<Solo>();
    // Held through a Ref because the object is about to be destroyed: the Ref then reads as empty,
    // where a plain reference would dangle.
    const engine::Ref<Solo> second(Make("Second").AddComponent<Solo>());
    Solo::SetInstance(nullptr);  // ignored: an empty value never replaces the instance
    EXPECT_EQ(&Solo::Instance(scene()), &first);
    // Instance() only marks the surplus object for destruction; it is gone after the next frame.
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Solo::Instance(scene()), &first);
    const engine::Ref<Solo> firstRef(first);
    scene().Destroy(first.gameObject());
    Frames(1);
    ASSERT_FALSE(firstRef);
    Solo& made = Solo::Instance(scene());
    // With the first one destroyed, Instance() has to make a new object, not hand back one that is
    // on its way out.
    EXPECT_FALSE(made.IsDestroyPending());
}

TEST_F(ScreenManagerTest, SetActiveInputSwitchesTheDispatcher) {
    EventSystemUtility::SetActiveInput(scene(), false);
    EXPECT_FALSE(eventSystem->enabled());
    EventSystemUtility::SetActiveInput(scene(), true);
    EXPECT_TRUE(eventSystem->enabled());
}

TEST_F(ScreenManagerTest, PopStartsAtOneTenthMoreFromScaleOneAndEndsAtOne) {
    auto& target = Widget("Button", {100, 100}, {80, 80});
    // An odd starting scale shows that the pop ignores it: it begins at 1.1, not at 0.5 x 1.1 =
    // 0.55, and ends at 1, not 0.5.
    target.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    int done = 0;
    EffectsUtil::ButtonClickEffect(
        target, [&] { ++done; }, 0.2f);
    EXPECT_FLOAT_EQ(target.transform().localScale().x, 1.1f);
    EXPECT_TRUE(EffectsUtil::IsPopInFlight(target));
    // At 1/60 s a frame the 0.2 s pop takes 12 frames, so 14 leave two to spare.
    Frames(14);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(EffectsUtil::IsPopInFlight(target));
    EXPECT_FLOAT_EQ(target.transform().localScale().x, 1.0f);
}

TEST_F(ScreenManagerTest, AClickDuringThePopIsIgnoredSoADoubleTapActsOnce) {
    auto& object = Widget("Button", {100, 100}, {80, 80});
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    int acted = 0;
    // The click handler starts the pop, and the action runs only when the pop ends. The ignored
    // click writes no log line either, hence the single "Clicked" below.
    ButtonPop::Bind(&button, button, [&] { ButtonPop::Run(&object, "Clicked", [&] { ++acted; }); });
    Click({100, 100});
    Frames(1);
    Click({100, 100});  // three frames after the first
    Frames(20);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(log.Count("Clicked"), 1);
    Click({100, 100});  // once the pop is over, a click acts again
    Frames(20);
    EXPECT_EQ(acted, 2);
}

TEST_F(ScreenManagerTest, ShakeRoutineWobblesAboutZAndRestoresTheRotation) {
    auto& target = Make("Target");
    int done = 0;
    // A coroutine needs a component to run on; UScreenBaseAnimation merely serves as that host
    // here.
    target.AddComponent<UScreenBaseAnimation>().StartCoroutine(
        EffectsUtil::ShakeOjectEffect(target.transform(), 0.1f, 0.5f, [&] { ++done; }));
    Frames(10);
    EXPECT_GT(std::abs(target.transform().localEulerAngles().z), 0.5f);
    Frames(40);
    EXPECT_EQ(done, 1);
    // w is the cosine of half the angle, so a value near 1 means no rotation is left. The
    // tolerance of 1e-5 allows about half a degree.
    EXPECT_NEAR(target.transform().localRotation().w, 1.0f, 1e-5f);
}

}  // namespace
