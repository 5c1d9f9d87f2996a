// The two cards that close a level, built as the game scene builds them, over a port whose
// hooks count what the hub is asked to do. Buttons are pressed by pointer at the points a
// player (or the bot) taps on the 540x960 screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/data/GameData.h"
#include "engine/log/Debug.h"
#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "managers/store/StoreScript.h"
#include "scenes/GameScreens.h"
#include "screens/LevelCompleteView.h"
#include "screens/LevelFailedView.h"
#include "screens/PopupView.h"
#include "screens/ScreenHub.h"
#include "screens/manager/UIManager.h"
#include "screens/manager/UIManagerExtension.h"
#include "support/RecordingPlatform.h"
#include "support/UiFixture.h"

namespace {

using UIScreenManager::UIManager;
using UIScreenManager::UIManagerExtension;

// Bottom-left pixel points of the cards' buttons on a 540x960 screen.
constexpr engine::Vector2 kRewardXVideo{270, 395};
constexpr engine::Vector2 kNextLevel{270, 307};
constexpr engine::Vector2 kCompleteNoThanks{270, 225};
// kRetry is the same point as kRewardXVideo, and kFailedNoThanks lies 3 pixels above kNextLevel,
// so what a tap presses depends on which card is up.
constexpr engine::Vector2 kSkipVideo{270, 480};
constexpr engine::Vector2 kRetry{270, 395};
constexpr engine::Vector2 kFailedNoThanks{270, 310};

class ResultScreensTest : public testing_support::UiFixture {
protected:
    // Installed before any screen is built; the shared pointer is kept so that tests can read and
    // clear the recorded URLs.
    ResultScreensTest() : device(testing_support::RecordingPlatform::Install(engine.platform())) {
        // The sink is set for the whole process, so the destructor must put stderr back for later
        // tests. LogCapture still records with no sink, which the offers test relies on.
        engine::Debug::UseNoSink();
        canvas->referenceResolution = {1080, 1920};
        engine::GameObject& hubObject = Make("GameManager");
        port = &hubObject.AddComponent<ScreenHub>();
        store = &hubObject.AddComponent<StoreScript>();
        // Hands out the address of the fixture's own record, so a test sets the level by writing
        // to it and sees the screens' changes in the same place.
        port->gameData = [this] { return &record; };
        port->InstantiateLevel = [this] { ++levelsBuilt; };
        port->ComingSoonPopup = [this] {
            UIManager::GetScreen<PopupView>()->DisplayPopup("Splotchly", "Coming soon", true);
        };
        // Keeps the level number as it stood at the moment of saving, not just a count, so a test
        // can tell whether the save came before or after the number went up.
        port->SaveData = [this] { saved.push_back(record.currentLevelNumber); };
        port->storeScript = [this] { return store; };
        scenes::GameScreens::Build(canvas->gameObject().transform(), scenes::ScreenArt::Draw(), {},
                                   engine::Ref<ScreenHub>(*port));
        // Has to follow Build: the registry is filled from screens that exist, and both lookups
        // below depend on it.
        UIManager::Init(scene());
        complete = UIManager::GetScreen<LevelCompleteView>();
        failed = UIManager::GetScreen<LevelFailedView>();
        Frames(1);
    }
    ~ResultScreensTest() override { engine::Debug::UseStderr(); }

    // The level is written before Display because the card takes its text from the record while it
    // is being shown. Calling this again for a visible card refreshes it, since Display runs the
    // prepare step every time.
    void Show(UIScreenManager::BaseScreen* screen, int level) {
        record.currentLevelNumber = level;
        UIManagerExtension::Display(screen);
        Frames(1);
    }
    // A click, then time for the button's pop to end.
    void Tap(engine::Vector2 at) {
        Click(at);
        Frames(20);
    }
    bool PopupUp() { return UIManager::GetScreen<PopupView>()->IsScreenActive(); }

    std::shared_ptr<testing_support::RecordingPlatform> device;
    engine::LogCapture log;
    GameData record;
    int levelsBuilt = 0;
    std::vector<int> saved;
    ScreenHub* port = nullptr;
    StoreScript* store = nullptr;
    LevelCompleteView* complete = nullptr;
    LevelFailedView* failed = nullptr;
};

// Guards the constants that the other tests tap: if the layout moves, this fails by button name
// instead of leaving those taps to miss. Each centre may be off by one pixel per axis.
TEST_F(ResultScreensTest, TheButtonsLieWhereTheBotTaps) {
    ASSERT_NE(complete, nullptr);
    ASSERT_NE(failed, nullptr);
    Show(complete, 1);
    Show(failed, 1);
    struct Case {
        engine::Ref<engine::Button> button;
        engine::Vector2 point;
    };
    for (const Case& c :
         {Case{complete->rewardXVideoButtonView, kRewardXVideo},
          Case{complete->nextLevelButton, kNextLevel},
          Case{complete->noThanksButton, kCompleteNoThanks},
          Case{failed->skipVideoButtonView, kSkipVideo}, Case{failed->retryButtonView, kRetry},
          Case{failed->noThanksButton, kFailedNoThanks}}) {
        const auto space = engine::UiTree::SpaceOf(c.button->gameObject());
        ASSERT_TRUE(space.has_value()) << c.button->gameObject().name;
        const engine::Vector2 centre = space->ScreenBounds().center();
        EXPECT_NEAR(centre.x, c.point.x, 1) << c.button->gameObject().name;
        EXPECT_NEAR(centre.y, c.point.y, 1) << c.button->gameObject().name;
    }
}

// On a short landscape screen each card shrinks until it and its crown are whole; on the
// phone it keeps its size, so the tap points above hold.
TEST_F(ResultScreensTest, BothCardsAndTheirCrownsStayOnALandscapeScreen) {
    // The size changes before the cards are shown, so the frame inside Show already lays them out
    // for 1280x720.
    engine.screen().width = 1280;
    engine.screen().height = 720;
    Show(complete, 1);
    Show(failed, 1);
    Frames(30);  // the crowns' pop
    const engine::Rect screen{0, 0, 1280, 720};
    for (const char* name :
         {"LevelCompleteCard", "StarMiddle", "StarLeft", "LevelFailedCard", "Crown"}) {
        const engine::GameObject* object = scene().Find(name);
        ASSERT_NE(object, nullptr) << name;
        const engine::Rect r = engine::UiTree::SpaceOf(*object)->ScreenBounds();
        // Edges count as inside. A card at x 1200 and 80 wide ends at 1280 and passes; at 81 wide
        // it would fail.
        EXPECT_TRUE(r.x >= screen.x && r.y >= screen.y && r.x + r.width <= screen.width &&
                    r.y + r.height <= screen.height)
            << name << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}

TEST_F(ResultScreensTest, TheWonLevelIsShownAndEveryFifthAsksForAReview) {
    struct Case {
        int level;
        const char* shown;
        bool review;
    };
    // Level 0 is the edge case: it reads as "Level 1" and asks for no review, although 0 is
    // divisible by 5.
    for (const Case& c :
         {Case{4, "Level 4", false}, Case{5, "Level 5", true}, Case{6, "Level 6", false},
          Case{10, "Level 10", true}, Case{0, "Level 1", false}}) {
        device->openedUrls.clear();
        Show(complete, c.level);
        EXPECT_EQ(complete->levelNumberText->text, c.shown);
        EXPECT_EQ(device->openedUrls.size(), c.review ? 1u : 0u) << c.level;
        Show(failed, c.level);
        EXPECT_EQ(failed->levelNumberText->text, c.shown);
        // The URL list is not cleared between the two cards, so an unchanged count shows that the
        // lost card opened nothing: level 5 stays at 1 and level 4 at 0.
        EXPECT_EQ(device->openedUrls.size(), c.review ? 1u : 0u) << "a loss asks nothing";
        UIManagerExtension::Hide(complete);
        UIManagerExtension::Hide(failed);
    }
}

TEST_F(ResultScreensTest, EitherContinueOfAWinAddsOneSavesItAndBuildsTheNextLevel) {
    for (const engine::Vector2 button : {kNextLevel, kCompleteNoThanks}) {
        // Both counters restart for each button, and Show puts the level back to 7, so the second
        // round expects the same 8 as the first.
        levelsBuilt = 0;
        saved.clear();
        Show(complete, 7);
        // Click rather than Tap, because Tap would run past the end of the pop and hide the moment
        // when nothing may have happened yet.
        Click(button);
        // Nothing happens before the pop ends.
        EXPECT_EQ(levelsBuilt, 0);
        Frames(20);
        EXPECT_EQ(record.currentLevelNumber, 8);
        // One entry of 8 proves a single save made after the increment; saving first would have
        // left 7 here.
        EXPECT_EQ(saved, std::vector<int>{8});
        EXPECT_EQ(levelsBuilt, 1);
        EXPECT_FALSE(complete->IsScreenActive());
    }
}

// Two fingers, one on each continue button, inside one pop: one level on, not two.
TEST_F(ResultScreensTest, TappingBothContinuesOfAWinAdvancesOneLevel) {
    // The clicks land on two different buttons, so ignoring repeats on one button is not enough:
    // the card itself must go on only once. Acting on both would end at level 5 with two levels
    // built.
    Show(complete, 3);
    Click(kNextLevel);
    Click(kCompleteNoThanks);
    Frames(20);
    EXPECT_EQ(record.currentLevelNumber, 4);
    EXPECT_EQ(levelsBuilt, 1);
    // The next win's card leads on again.
    Show(complete, 4);
    // Whatever blocked the second continue must be lifted when the card is shown again.
    // levelsBuilt was not reset, so 2 means one more level.
    Tap(kCompleteNoThanks);
    EXPECT_EQ(record.currentLevelNumber, 5);
    EXPECT_EQ(levelsBuilt, 2);
}

// A retry goes through the same InstantiateLevel hook as a win, but with the number left at 7 and
// nothing saved.
TEST_F(ResultScreensTest, NoThanksOfALossPlaysTheSameLevelAgain) {
    Show(failed, 7);
    Tap(kFailedNoThanks);
    EXPECT_EQ(record.currentLevelNumber, 7);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(levelsBuilt, 1);
    EXPECT_FALSE(failed->IsScreenActive());
}

TEST_F(ResultScreensTest, TheOffersLogAndAnswerComingSoonOverTheCard) {
    struct Case {
        UIScreenManager::BaseScreen* screen;
        engine::Vector2 button;
        const char* line;
    };
    for (const Case& c : {Case{complete, kRewardXVideo, "Free Bucket Button Clicked"},
                          Case{failed, kRetry, "Retry Button Clicked"},
                          Case{failed, kSkipVideo, "Skip Button Clicked"}}) {
        // Cleared for each case, so the count of 1 below belongs to this tap alone.
        log.Clear();
        Show(c.screen, 2);
        Tap(c.button);
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
        EXPECT_TRUE(PopupUp()) << c.line;
        EXPECT_EQ(UIManager::GetScreen<PopupView>()->detailText->text, "Coming soon");
        // The offer leaves its card open under the popup, so the player can still choose another
        // button afterwards.
        EXPECT_TRUE(c.screen->IsScreenActive()) << c.line;
        // The popup's dim layer takes the touches meant for the card below.
        Tap(kFailedNoThanks);
        Tap(kNextLevel);
        // The two points are 3 pixels apart and fall on a level-building button of either card, so
        // a touch leaking through the popup would raise this count. It is never reset in the loop
        // and so covers the earlier cases too.
        EXPECT_EQ(levelsBuilt, 0) << c.line;
        // The popup must go before the next case, or its dim layer would swallow that case's tap
        // as well.
        UIManager::GetScreen<PopupView>()->HidePopup();
        UIManagerExtension::Hide(c.screen);
    }
    EXPECT_EQ(record.currentLevelNumber, 2);
}

}  // namespace
