// The whole game headless, as a player meets it: the loader, the game scene, the start
// routine and the screens, driven by scripted input, with a real preference store.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/DateText.h"
#include "core/data/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "hub/GameInit.h"
#include "hub/GameManager.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/camera/HouseEdgeMarker.h"
#include "scenes/ui/SwitchTint.h"
#include "screens/LevelCompleteView.h"
#include "screens/LevelFailedView.h"
#include "screens/MainScreenView.h"
#include "screens/PopupView.h"
#include "screens/SettingView.h"
#include "screens/manager/UIManager.h"
#include "support/BoundStore.h"

namespace {

using UIScreenManager::UIManager;

// Where the screens' buttons sit on the 540x960 headless screen.
constexpr const char* kFreeBucket = "65 890";
// Each of these strings is pasted straight after " click " in a script line, so it has to stay in
// the form x, one space, y.
constexpr const char* kGear = "475 890";
constexpr const char* kSoundSwitch = "140 535";
constexpr const char* kOk = "270 385";
constexpr const char* kYes = "175 385";
constexpr const char* kNo = "365 385";
constexpr const char* kTapToStart = "270 120";
constexpr const char* kNameField = "270 275";
constexpr const char* kNextLevel = "270 307";
constexpr const char* kPlayAgain = "270 310";
// The main screen takes input from about frame 85; scripts start well after.
constexpr int kReady = 120;

// One start of the game, from the loader scene up to the quit. The end of its scope is the quit,
// which is why the tests put a run in its own block and look at the stored values after it.
// Several runs in a row within one test act as restarts on the same store.
class GameRun {
public:
    // The script is in place and the scenes are registered before scene 0 loads, so the script's
    // frame numbers count from the very start of the run. An empty script leaves the input module
    // without one.
    explicit GameRun(const std::string& script = "")
        : engine_(engine::EngineConfig{.headless = true, .seed = 1}) {
        input_ = &engine_.AddModule(std::make_unique<engine::Input>(engine_));
        if (!script.empty()) {
            std::string error;
            auto parsed = engine::InputScript::Parse(script, "test", error);
            EXPECT_TRUE(parsed.has_value()) << error;
            // EXPECT only records a failed parse and goes on, so this check keeps the empty result
            // from being dereferenced.
            if (parsed) input_->SetScript(std::move(*parsed));
        }
        scenes::RegisterScenes(engine_.scenes());
        engine_.scenes().LoadScene(0);
    }
    // Shutting down is what writes the game record and the time of leaving, provided the start
    // routine has finished. Leaving the scope therefore has to come before any check of what a
    // quit saved.
    ~GameRun() { engine_.Shutdown(); }
    engine::Engine& engine() { return engine_; }
    void Frames(int n) { engine_.RunFrames(n); }
    void Quit() { engine_.Shutdown(); }

private:
    engine::Engine engine_;
    // Borrowed: the engine owns the module, so the pointer is good for as long as engine_ lives.
    engine::Input* input_ = nullptr;
};

// The store and the log belong to the fixture, so they outlive every GameRun made in a test body.
// The shutdown of a run still finds the store bound, and lines of several runs add up in one log
// until a test clears it.
class GameRunTest : public ::testing::Test {
protected:
    // Without a sink the tests stay quiet on the console, while the capture still gets the lines
    // they count. TearDown puts stderr back for whatever runs next in the process.
    void SetUp() override { engine::Debug::UseNoSink(); }
    void TearDown() override { engine::Debug::UseStderr(); }
    test::BoundStore store;
    engine::LogCapture log;
};

TEST_F(GameRunTest, AFirstStartRunsTheLoaderThenTheGameAndCreatesTheSwitchesAndTheDefaultRecord) {
    {
        GameRun run;
        run.Frames(150);
        EXPECT_EQ(log.Count("GameInit: wait 1 frame"), 6);
        EXPECT_EQ(log.Count("GameInit: wait 1 second"), 1);
        EXPECT_TRUE(log.Contains("GameInit: loading scene 1"));
        EXPECT_EQ(run.engine().activeScene().buildIndex(), 1);
        for (const char* line : {"Sound: 0", "Music: 0", "Haptic: 0"})
            EXPECT_EQ(log.Count(line), 1) << line;
        // The fallback of -1 tells a stored 0 from a missing key. For the switches 0 means on: a
        // click on the sound switch later turns its 0 into 1 and shows it as off.
        for (const char* key : {"Sound", "Music", "Haptic", "Notification"}) {
            EXPECT_TRUE(DataManager::HasKey(key)) << key;
            EXPECT_EQ(DataManager::GetInt(key, -1), 0) << key;
        }
        // A new player's free time travel is stamped one day back. The minute of tolerance covers
        // the real time that passes between the start routine's stamp and this check.
        const auto free = DateText::ParseUniversal(DataManager::GetString("Free_TimeTravel_Time"));
        ASSERT_TRUE(free.has_value()) << DataManager::GetString("Free_TimeTravel_Time");
        const auto yesterday = WallClock::UtcNow() - std::chrono::days(1);
        EXPECT_LT(std::chrono::abs(*free - yesterday), std::chrono::minutes(1));
        ASSERT_TRUE(GameManager::Instance);
        EXPECT_LT(std::abs(GameManager::Instance->offlineSeconds), 5.0);
        EXPECT_FALSE(DataManager::HasKey("gameData"));  // only a save writes it
    }
    // The block above has ended, so the quit has saved. The whole text is compared, which pins the
    // names and order of the fields as well as a new player's values, such as 10 gems and level 1.
    EXPECT_EQ(
        store.OnDisk()->GetString("gameData", ""),
        R"({"userGems":10,"speedXValue":0,"rewardVideoWatched":0,"playerName":"You","currentLevelNumber":1,"factIndex":0})");
}

TEST_F(GameRunTest, ASecondStartKeepsEveryValueTheFirstLeft) {
    { GameRun().Frames(150); }
    const std::string free = DataManager::GetString("Free_TimeTravel_Time");
    // Sound is moved off its default of 0, since a second start that wrote the defaults again
    // could not be told from one that kept them. Music stays at 0 to show that its neighbour is
    // not touched.
    DataManager::SetInt("Sound", 1);
    {
        GameRun run;
        run.Frames(150);
    }
    EXPECT_EQ(DataManager::GetString("Free_TimeTravel_Time"), free);
    EXPECT_EQ(DataManager::GetInt("Sound", -1), 1);
    EXPECT_EQ(DataManager::GetInt("Music", -1), 0);
    EXPECT_TRUE(log.Contains("Sound: 1"));
}

TEST_F(GameRunTest, TheLoaderBarNeverPassesFourTenthsBeforeTheLoadNorEightTenthsAfter) {
    GameRun run;
    float highest = 0;
    float lastProgress = -1;
    int progressSteps = 0;
    // The limit of 400 frames ends the loop if the loader hangs, and the check of the build index
    // after it then fails.
    while (run.engine().activeScene().buildIndex() == 0 && run.engine().time().frameCount < 400) {
        run.Frames(1);
        // The frame just run may have switched scenes, so the loader and the index are looked at
        // again before its slider is read.
        if (!GameInit::instance || run.engine().activeScene().buildIndex() != 0) continue;
        const float fill = GameInit::instance->progressSlider->fillAmount();
        highest = std::max(highest, fill);
        // No operation yet means that the load has not begun, and the bar may only fill its first
        // 0.4.
        if (!GameInit::instance->asyncOperation) {
            EXPECT_LE(fill, 0.4f);
        }
        // Frames in which the progress stands still are passed over, and a changed value has to be
        // a higher one. Starting from -1 makes the first value count as a step even when it is 0.
        if (auto op = GameInit::instance->asyncOperation; op && op->progress() != lastProgress) {
            EXPECT_GT(op->progress(), lastProgress);
            lastProgress = op->progress();
            ++progressSteps;
        }
    }
    EXPECT_EQ(run.engine().activeScene().buildIndex(), 1);
    EXPECT_LE(highest, 0.8f);
    // One step of progress per piece of the game scene's build, not a count of frames.
    EXPECT_GE(progressSteps, 5);
}

TEST_F(GameRunTest, QuittingBeforeTheStartRoutineFinishesSavesNothing) {
    {
        GameRun run;
        while (run.engine().activeScene().buildIndex() != 1) run.Frames(1);
        run.Frames(3);
        // This guards the test itself: three frames into the game scene the start routine must
        // still be under way, or the quit below would be an ordinary one that saves.
        ASSERT_FALSE(GameManager::Instance->isGameInitialized);
    }
    EXPECT_FALSE(store.OnDisk()->HasKey("gameData"));
    EXPECT_FALSE(store.OnDisk()->HasKey("offline_game_time"));
}

TEST_F(GameRunTest, BackAsksToExitNoGoesOnAndYesQuits) {
    // With kReady at 120, Back comes at frame 120, No at 140, Back again at 180 and Yes at 200.
    // The first checks run at frame 170, between the two questions, and the last ones at 270.
    const std::string script = std::to_string(kReady) + " key Back\n" +
                               std::to_string(kReady + 20) + " click " + kNo + "\n" +
                               std::to_string(kReady + 60) + " key Back\n" +
                               std::to_string(kReady + 80) + " click " + kYes + "\n";
    GameRun run(script);
    run.Frames(kReady + 50);
    EXPECT_EQ(log.Count("Return from the game"), 1);
    EXPECT_TRUE(log.Contains("NO Button Action"));
    EXPECT_FALSE(run.engine().quitRequested());
    EXPECT_FALSE(UIManager::GetScreen<PopupView>()->IsScreenActive());
    run.Frames(100);
    EXPECT_TRUE(log.Contains("YES Button Action"));
    EXPECT_TRUE(log.Contains("Quit From Application"));
    EXPECT_TRUE(run.engine().quitRequested());
}

// No click is scripted: Return alone has to reach the No button, so a stray key press does not end
// the game.
TEST_F(GameRunTest, ReturnOnTheExitQuestionPressesNo) {
    GameRun run(std::to_string(kReady) + " key Back\n" + std::to_string(kReady + 10) +
                " key Return\n");
    run.Frames(kReady + 40);
    EXPECT_TRUE(log.Contains("NO Button Action"));
    EXPECT_FALSE(run.engine().quitRequested());
}

TEST_F(GameRunTest, BackOnComingSoonClosesItAndRaisesNoExitQuestion) {
    GameRun run(std::to_string(kReady) + " click " + kFreeBucket + "\n" +
                std::to_string(kReady + 3) + " click " + kFreeBucket + "\n" +
                std::to_string(kReady + 40) + " key Back\n");
    // Frame 150 lies after both clicks and before the Back at 160, so the popup is still open
    // here.
    run.Frames(kReady + 30);
    // Two clicks three frames apart: the second lands during the first one's pop.
    EXPECT_EQ(log.Count("Free Bucket Button Clicked"), 1);
    auto* popup = UIManager::GetScreen<PopupView>();
    ASSERT_TRUE(popup->IsScreenActive());
    EXPECT_EQ(popup->detailText->text, "Coming soon");
    EXPECT_TRUE(popup->okButton->gameObject().activeSelf());
    EXPECT_FALSE(popup->yesButton->gameObject().activeSelf());
    // Back on this popup acts as its OK button. It must not fall through to the main screen, which
    // would log the exit question and set exitFromGame.
    run.Frames(40);
    EXPECT_TRUE(log.Contains("OK Button Action"));
    EXPECT_FALSE(log.Contains("Return from the game"));
    EXPECT_FALSE(popup->IsScreenActive());
    EXPECT_FALSE(GameManager::exitFromGame);
}

TEST_F(GameRunTest, TheSoundSwitchIsStoredAtOnceAndAppliedAtTheNextStart) {
    {
        GameRun run(std::to_string(kReady) + " click " + kGear + "\n" +
                    std::to_string(kReady + 30) + " click " + kSoundSwitch + "\n");
        run.Frames(kReady + 40);
        EXPECT_TRUE(log.Contains("Setting Button Clicked"));
        EXPECT_TRUE(UIManager::GetScreen<SettingView>()->IsScreenActive());
        EXPECT_TRUE(log.Contains("Sound: 1"));
        // Saved at the click, not only at the quit.
        EXPECT_EQ(store.OnDisk()->GetInt("Sound", -1), 1);
        // Off shows by the switch's colour too: its face is grey, the music's keeps its own.
        const std::vector<scenes::SwitchTint*> tints =
            run.engine().activeScene().FindObjectsOfType<scenes::SwitchTint>(true);
        ASSERT_EQ(tints.size(), 3u);
        int off = 0;
        for (auto* tint : tints) {
            // showsOff() adds 1 for a switch that is off, so the sum of 1 below means that the one
            // click changed no other switch.
            off += tint->showsOff();
            // Compared as two booleans, this fails both for an off switch without the grey and for
            // an on switch that has it.
            EXPECT_EQ(tint->face->color == tint->offColor, tint->showsOff());
        }
        EXPECT_EQ(off, 1);
    }
    // The click has already logged "Sound: 1". Without clearing, the check at the end would pass
    // on that old line even if the next start ignored the stored value.
    log.Clear();
    GameRun again;
    again.Frames(150);
    EXPECT_TRUE(log.Contains("Sound: 1"));
}

TEST_F(GameRunTest, TapToStartBuildsALevelAndHidesTheMainScreen) {
    GameRun run(std::to_string(kReady) + " click " + kTapToStart + "\n");
    run.Frames(kReady + 30);
    ASSERT_TRUE(GameManager::Instance);
    // The three checks belong together: the home view goes, the gameplay screen comes, and the UI
    // manager no longer counts the main screen as active.
    EXPECT_FALSE(GameManager::Instance->defaultHomeForView->activeSelf());
    EXPECT_TRUE(GameManager::Instance->gameplayScreen->activeSelf());
    EXPECT_FALSE(UIManager::GetScreen<MainScreenView>()->IsScreenActive());
    // The home pin knows the camera and the level it points from.
    auto* pin = run.engine().activeScene().FindObjectOfType<scenes::HouseEdgeMarker>();
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->camera && pin->hub);
}

// Back while the name is being typed only ends the typing; the next Back asks to exit.
TEST_F(GameRunTest, BackWhileTypingTheNameEndsTheTypingAndAsksNothing) {
    GameRun run(std::to_string(kReady) + " click " + kNameField + "\n" +
                std::to_string(kReady + 5) + " text Ann\n" + std::to_string(kReady + 10) +
                " key Back\n" + std::to_string(kReady + 20) + " key Back\n");
    // The field is clicked at frame 120 and typed into at 125, so it holds the focus at 128. The
    // first Back at 130 is checked at 135, before the second one at 140 can raise the question.
    run.Frames(kReady + 8);
    auto* main = UIManager::GetScreen<MainScreenView>();
    ASSERT_TRUE(main->inputFiledNameText->isFocused());
    run.Frames(7);
    EXPECT_FALSE(main->inputFiledNameText->isFocused());
    EXPECT_EQ(log.Count("Return from the game"), 0);
    EXPECT_FALSE(UIManager::GetScreen<PopupView>()->IsScreenActive());
    run.Frames(10);
    EXPECT_EQ(log.Count("Return from the game"), 1);
}

// Puts a runner one paint tick from its finished roof, then runs the tick, as the race does
// when the runner stands at its house with paint.
template <class Runner>
void FinishRoof(Runner& runner) {
    // The house is put on its last element at 0.99, and the collision flag and a container of
    // paint are set before the tick, which stands in for the walk to the house. Player and rivals
    // share these member names, so one template serves both.
    runner.houseManager->houseElement = HouseElements::Roof;
    runner.houseManager->tempval_roof = 0.99f;
    runner.isCollideHouse = true;
    runner.containerUpdate->AddContainer();
    runner.DoPaintOnHouse();
}

// Frames until the screen shows, at most `limit`; -1 when it never does.
int FramesUntilShown(GameRun& run, UIScreenManager::BaseScreen& screen, int limit) {
    // The frame is run before the screen is looked at, so the answer counts frames run. A screen
    // that already shows gives 1, not 0.
    for (int n = 1; n <= limit; ++n) {
        run.Frames(1);
        if (screen.IsScreenActive()) return n;
    }
    return -1;
}

// A won level, then a lost one: one result line and one card each, after the win's 0.7 s and
// the loss's 0.5 s; the win's continue saves the next level number, the loss's keeps it.
TEST_F(GameRunTest, AWinShowsTheCompleteCardThenTheNextLevelAndALossTheFailedCardThenARetry) {
    // kWin is frame 180 and kLoss is 330. The next-level click falls at 240 and the retry click at
    // 390, each after its card has come up, at 222 and 360.
    constexpr int kWin = kReady + 60, kLoss = kWin + 150;
    GameRun run(std::to_string(kReady) + " click " + kTapToStart + "\n" +
                std::to_string(kWin + 60) + " click " + kNextLevel + "\n" +
                std::to_string(kLoss + 60) + " click " + kPlayAgain + "\n");
    run.Frames(kWin);
    auto* complete = UIManager::GetScreen<LevelCompleteView>();
    auto* failed = UIManager::GetScreen<LevelFailedView>();
    ASSERT_TRUE(complete != nullptr && failed != nullptr);
    PlayerController& player = *PlayerController::instance;
    const engine::Ref<LevelController> first = GameManager::Instance->currentLevelController;
    ASSERT_TRUE(first);

    // The order decides the result: the player's roof is finished first, so this level is won. The
    // second half of the test swaps the two calls to lose.
    FinishRoof(player);
    // The rival's tick in the same frame finds the level decided.
    FinishRoof(*player.aiController_0);
    // 0.7 s at 60 frames a second is 42 frames.
    EXPECT_EQ(FramesUntilShown(run, *complete, 100), 42);
    EXPECT_EQ(log.Count("Game Complete", engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count("Level Failed", engine::LogLevel::Error), 0);
    EXPECT_FALSE(failed->IsScreenActive());
    EXPECT_EQ(complete->levelNumberText->text, "Level 1");
    // The won level stays behind the card until the player goes on.
    EXPECT_EQ(GameManager::Instance->currentLevelController, first);

    // The 42 frames spent waiting for the card are taken off, which leaves 108 and lands the run
    // on frame 330, past the click at 240.
    run.Frames(kLoss - kWin - 42);
    EXPECT_FALSE(complete->IsScreenActive());
    EXPECT_NE(GameManager::Instance->currentLevelController, first);
    EXPECT_EQ(GameManager::Instance->defaultGameData().currentLevelNumber, 2);
    // The new level number is on disk while the game still runs, so going on from the card saves
    // by itself.
    EXPECT_NE(store.OnDisk()->GetString("gameData", "").find("\"currentLevelNumber\":2"),
              std::string::npos);

    const engine::Ref<LevelController> second = GameManager::Instance->currentLevelController;
    FinishRoof(*player.aiController_1);
    FinishRoof(player);
    // 0.5 s at 60 frames a second is 30 frames.
    EXPECT_EQ(FramesUntilShown(run, *failed, 100), 30);
    EXPECT_EQ(log.Count("Level Failed", engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count("Game Complete", engine::LogLevel::Error), 1);
    EXPECT_FALSE(complete->IsScreenActive());
    EXPECT_EQ(failed->levelNumberText->text, "Level 2");

    run.Frames(60);
    EXPECT_FALSE(failed->IsScreenActive());
    // A retry builds a new level object, although the level number stays at 2.
    EXPECT_NE(GameManager::Instance->currentLevelController, second);
    EXPECT_EQ(GameManager::Instance->defaultGameData().currentLevelNumber, 2);
    // Neither card came up again.
    run.Frames(60);
    EXPECT_FALSE(complete->IsScreenActive() || failed->IsScreenActive());
}

}  // namespace
