/*
 * Checks the game manager in a live scene: time labels, typewriter text, the return of
 * knocked-down runners, level creation, saving, wiping, spin speed and animator queries. The
 * fixture puts the manager, the screen hub and the database on one object and loads the record
 * from its own store. Timed behaviour is driven by stepping frames, sixty to a second, so frame
 * counts stand for seconds. Where a save must outlive the process, the test reads the store back
 * from disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "hub/GameDatabase.h"
#include "hub/GameManager.h"
#include "idle/economy/CellValidation.h"
#include "idle/economy/NutritionValidation.h"
#include "screens/ScreenHub.h"
#include "support/BoundStore.h"
#include "support/EngineFixture.h"
#include "toolkit/effects/ObjectRotation.h"

namespace {

TEST(TimeLabelsTest, OneUnitAndTwoUnitForms) {
    struct Case {
        double seconds;
        const char* oneUnit;
        const char* twoUnits;
    };
    // Fractions are cut, not rounded: 59.9 gives 59s. From an hour up to a day the long form is a
    // clock: 18429 = 5 * 3600 + 7 * 60 + 9 gives 05:07:09. From a day on the short form shows only
    // the hours left over, so 190800, two days and five hours, gives 5h.
    for (const Case& c :
         {Case{0, "0s", "0m 0s"}, Case{59.9, "59s", "0m 59s"}, Case{60, "1m", "1m 0s"},
          Case{3599, "59m", "59m 59s"}, Case{3600, "1h", "01:00:00"}, Case{18429, "5h", "05:07:09"},
          Case{86400, "0h", "1d 0h"}, Case{90000, "1h", "1d 1h"}, Case{190800, "5h", "2d 5h"}}) {
        EXPECT_EQ(GameManager::TimeDisplayText(c.seconds), c.oneUnit) << c.seconds;
        EXPECT_EQ(GameManager::TimeDisplayDataText(c.seconds), c.twoUnits) << c.seconds;
    }
}

// The arguments are hours: a week is 7 * 24 = 168 and a month counts as 30 * 24 = 720.
TEST(TimeLabelsTest, WeeksAndMonthsAreWholeDivisions) {
    EXPECT_EQ(GameManager::GetTotalWeeks(167), 0);
    EXPECT_EQ(GameManager::GetTotalWeeks(168), 1);
    EXPECT_EQ(GameManager::GetTotalMonths(719), 0);
    EXPECT_EQ(GameManager::GetTotalMonths(720), 1);
}

class GameManagerTest : public testing_support::EngineFixture {
protected:
    // The store is a member, so it is already bound when this body runs and LoadGameData reads
    // from it.
    GameManagerTest() {
        engine::Debug::UseNoSink();
        engine::GameObject& hubObject = Make("GameManager");
        port = &hubObject.AddComponent<ScreenHub>();
        database = &hubObject.AddComponent<GameDatabase>();
        database->cellValidation = std::make_shared<CellValidation>();
        database->nutritionValidation = std::make_shared<NutritionValidation>();
        hub = &hubObject.AddComponent<GameManager>();
        hub->gameDatabase = engine::Ref<GameDatabase>(*database);
        database->LoadGameData();
    }
    ~GameManagerTest() override { engine::Debug::UseStderr(); }

    test::BoundStore store;
    // The scene owns these components; the pointers are not cleared when one is destroyed.
    ScreenHub* port = nullptr;
    GameDatabase* database = nullptr;
    GameManager* hub = nullptr;
};

TEST_F(GameManagerTest, TheTypewriterGainsOneCodePointEveryTenthAndRestartsFromEmpty) {
    auto& label = Make("Label").AddComponent<engine::Text>();
    hub->StartAnimateText(label, "Zoë!");
    // Collecting each change catches a cut inside a letter: ë takes two bytes, so stepping by
    // bytes would show a broken entry between Zo and Zoë. Four letters at six frames each fit in
    // the 40 frames.
    std::vector<std::string> seen{label.text};
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        if (label.text != seen.back()) seen.push_back(label.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Z", "Zo", "Zoë", "Zoë!"}));
    hub->StartAnimateText(label, "Hi");
    EXPECT_EQ(label.text, "");
    Frames(30);
    EXPECT_EQ(label.text, "Hi");
    // Broken bytes never reach the label, whole or cut.
    hub->StartAnimateText(label, std::string("a\xC3") + "b");
    // \xC3 announces a two-byte letter that b can't complete, so it is dropped. The text is joined
    // from two literals because b would otherwise be read as another hex digit of the escape.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_TRUE(engine::Utf8::IsValid(label.text)) << label.text;
    }
    EXPECT_EQ(label.text, "ab");
}

TEST_F(GameManagerTest, AKnockedDownRunnerComesBackWhereItsBodyLayAfterThreePointThreeSeconds) {
    auto& runner = Make("Runner");
    auto& body = Make("Ragdoll");
    const engine::Ref<engine::GameObject> bodyRef(body);
    body.transform().SetPosition({4, 0, -2});
    runner.SetActive(false);
    hub->ResetPlayer(body, runner);
    // At 185 frames, just past 3 s, the body is gone and the runner has been moved but is still
    // inactive; 20 more make about 3.4 s, past the 3.3 s at which it returns. The body must not be
    // touched from here on, so the test asks bodyRef.
    Frames(60 * 3 + 5);  // 3 s and a little
    EXPECT_FALSE(bodyRef);
    EXPECT_EQ(runner.transform().position().x, 4);
    EXPECT_FALSE(runner.activeSelf());
    Frames(20);
    EXPECT_TRUE(runner.activeSelf());
}

TEST_F(GameManagerTest, LevelsAreCreatedUnderTheirParentAndFiftyCyclesLeaveTheObjectCountFlat) {
    auto& home = Make("DefaultHome");
    auto& parent = Make("Levels");
    auto& overlay = Make("Overlay");
    overlay.SetActive(false);
    hub->defaultHomeForView = engine::Ref<engine::GameObject>(home);
    hub->levelControllerParent = engine::Ref<engine::Transform>(parent.transform());
    hub->gameplayScreen = engine::Ref<engine::GameObject>(overlay);
    // The child object lets a level that is only partly removed show up in the object count.
    hub->levelController = engine::Prefab("Level", [](engine::GameObject& root) {
        root.scene().CreateGameObject("Street", &root.transform());
    });
    hub->InstantiateLevel();
    EXPECT_FALSE(home.activeSelf());
    EXPECT_TRUE(overlay.activeSelf());
    Frames(1);
    // Counted one frame after a level was made, as in the loop, so both counts are taken at the
    // same point.
    const std::size_t objects = scene().objects().size();
    for (int i = 0; i < 50; ++i) {
        hub->InstantiateLevel();
        Frames(1);
    }
    EXPECT_EQ(scene().objects().size(), objects);
    EXPECT_EQ(parent.transform().childCount(), 1u);
    // These 422 frames run just over 7 s from the last level, by which time the overlay is hidden
    // again.
    Frames(60 * 7 + 2);
    EXPECT_FALSE(overlay.activeSelf());
}

TEST_F(GameManagerTest, SaveWritesEveryValueBeforeTheStoreSoAKillKeepsThem) {
    // The cell total is written only once the idle data is loaded, which the next test checks from
    // the other side.
    hub->LoadIdleData();
    database->gameData.playerName = "Zoë";
    database->gameData.currentLevelNumber = 4;
    hub->SaveData();
    // What a killed process leaves on disk.
    const auto disk = store.OnDisk();
    const std::string record = disk->GetString("gameData", "");
    EXPECT_NE(record.find("\"playerName\":\"Zoë\""), std::string::npos) << record;
    EXPECT_NE(record.find("\"currentLevelNumber\":4"), std::string::npos) << record;
    EXPECT_TRUE(disk->HasKey("offline_game_time"));
    EXPECT_TRUE(disk->HasKey("user_total_cell"));
}

TEST_F(GameManagerTest, ASaveWithoutTheIdleDataLoadedLeavesTheIdleValuesAlone) {
    DataManager::SetString("user_total_cell", "0.5,9");
    hub->SaveData();
    EXPECT_EQ(DataManager::GetString("user_total_cell"), "0.5,9");
}

TEST_F(GameManagerTest, AWipeAlsoResetsTheRecordsInMemorySoTheNextSaveWritesNoneBack) {
    hub->LoadIdleData();
    database->gameData.playerName = "Zoë";
    database->gameData.currentLevelNumber = 9;
    hub->SaveData();
    hub->DeleteAllData();
    EXPECT_EQ(database->gameData.playerName, "You");
    EXPECT_EQ(database->gameData.currentLevelNumber, 1);
    EXPECT_TRUE(DataManager::GetBool("DeleteAll", false));
    // The save after the wipe is the real check: a name left in memory would go back to disk here.
    hub->SaveData();
    EXPECT_EQ(store.OnDisk()->GetString("gameData", "").find("Zoë"), std::string::npos);
}

TEST_F(GameManagerTest, TheSpinSpeedComesFromTheSavedIndexClampedToTheTable) {
    auto& spinner = Make("Home").AddComponent<ObjectRotation>();
    spinner.rotationVector = {3, 0, 7};
    hub->objectRotation = engine::Ref<ObjectRotation>(spinner);
    // Index 0 gives 5 and index 3 gives 40; -3 and 99 are pulled to those same speeds. Only y
    // takes the speed: x keeps its 3 and z goes from 7 to 0.
    for (const auto& [index, speed] : {std::pair{0, 5.0f}, {3, 40.0f}, {99, 40.0f}, {-3, 5.0f}}) {
        database->gameData.speedXValue = index;
        hub->ObjectRotation();
        EXPECT_EQ(spinner.rotationVector.y, speed) << index;
        EXPECT_EQ(spinner.rotationVector.x, 3);
        EXPECT_EQ(spinner.rotationVector.z, 0);
    }
}

TEST_F(GameManagerTest, ThePortReachesTheHubOnlyWhileItLives) {
    ASSERT_EQ(port->gameData(), &database->gameData);
    // The manager is gone one frame later, so hub must not be used after that, while the port
    // answers null.
    scene().Destroy(*hub);
    Frames(1);
    EXPECT_EQ(port->gameData(), nullptr);
    port->InstantiateLevel();  // nothing to call: no crash, no work
    port->SaveData();
}

TEST_F(GameManagerTest, AnimatorChecks) {
    EXPECT_FALSE(GameManager::AnimatorIsPlaying(nullptr));
    EXPECT_FALSE(GameManager::AnimatorIsPlaying(nullptr, "Run"));
    auto& animator = Make("Runner").AddComponent<engine::Animator>();
    animator.AddState({"Wave", 1.0f, false, {}});
    EXPECT_TRUE(GameManager::AnimatorIsPlaying(&animator));
    EXPECT_TRUE(GameManager::AnimatorIsPlaying(&animator, "Wave"));
    EXPECT_FALSE(GameManager::AnimatorIsPlaying(&animator, "Run"));
    EXPECT_FALSE(GameManager::AnimatorIsPlaying(&animator, ""));
    // 70 frames outlast the one-second state, which does not repeat.
    Frames(70);
    EXPECT_FALSE(GameManager::AnimatorIsPlaying(&animator, "Wave"));
}

}  // namespace
