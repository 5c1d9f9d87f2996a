/*
 * Checks what the game database loads, saves and recovers through DataManager: the player record,
 * the offline time, the cell total, the economy tables and the facts. Each test has its own bound
 * store and makes its databases on demand. Several tests save, reopen the store and load again, so
 * that a value held only in memory can't pass for a saved one. Damaged texts are written straight
 * under their keys to drive the loading code into its fallbacks.
 */
#include <gtest/gtest.h>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "engine/log/Debug.h"
#include "hub/GameDatabase.h"
#include "support/BoundStore.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono;

class GameDatabaseTest : public testing_support::EngineFixture {
protected:
    // Some tests provoke error logs on purpose, so the sink is off while they run; LogCapture
    // still sees the lines.
    void SetUp() override { engine::Debug::UseNoSink(); }
    void TearDown() override { engine::Debug::UseStderr(); }
    // Each call makes a new object, so a second call gives a database that holds none of the first
    // one's values.
    GameDatabase& Database() { return Make("GameDatabase").AddComponent<GameDatabase>(); }

    test::BoundStore store;
};

TEST_F(GameDatabaseTest, FirstStartGivesTheNewPlayerRecord) {
    GameDatabase& db = Database();
    db.LoadGameData();
    EXPECT_EQ(db.gameData.playerName, "You");
    EXPECT_EQ(db.gameData.currentLevelNumber, 1);
    EXPECT_EQ(db.gameData.userGems, 10);
    EXPECT_EQ(db.gameData.speedXValue, 0);
    EXPECT_EQ(db.gameData.factIndex, 0);
    // An empty text counts as no record.
    DataManager::SetString("gameData", "");
    // Zero first, so the 10 below can come only from the load.
    db.gameData.userGems = 0;
    db.LoadGameData();
    EXPECT_EQ(db.gameData.userGems, 10);
}

TEST_F(GameDatabaseTest, RecordSurvivesSaveAndReopenAsCompactJson) {
    GameDatabase& db = Database();
    db.LoadGameData();
    db.SaveGameData();
    // The whole text is compared, so the order of the keys and the lack of spaces are part of the
    // saved format.
    EXPECT_EQ(
        DataManager::GetString("gameData"),
        R"({"userGems":10,"speedXValue":0,"rewardVideoWatched":0,"playerName":"You","currentLevelNumber":1,"factIndex":0})");
    db.gameData.currentLevelNumber = 12;
    db.gameData.playerName = "Zoë";
    db.SaveGameData();
    store.Reopen();
    GameDatabase& again = Database();
    again.LoadGameData();
    EXPECT_EQ(again.gameData.currentLevelNumber, 12);
    EXPECT_EQ(again.gameData.playerName, "Zoë");
    // Missing keys keep the record's own defaults.
    DataManager::SetString("gameData", R"({"currentLevelNumber":5,"extra":true})");
    again.LoadGameData();
    EXPECT_EQ(again.gameData.currentLevelNumber, 5);
    EXPECT_EQ(again.gameData.playerName, "You");
    // Not the 10 of a new player: a readable record that lacks a key takes the type's default for
    // it.
    EXPECT_EQ(again.gameData.userGems, 0);
}

TEST_F(GameDatabaseTest, UnreadableRecordIsKeptAsideAndSurvivesTheNextSave) {
    // Valid JSON, but with text where the level number belongs. The readable 99 gems are not taken
    // over either; the record falls back as a whole.
    const std::string first = R"({"userGems":99,"currentLevelNumber":"forty"})";
    DataManager::SetString("gameData", first);
    GameDatabase& db = Database();
    engine::LogCapture log;
    db.LoadGameData();
    EXPECT_EQ(db.gameData.userGems, 10);
    EXPECT_EQ(db.gameData.currentLevelNumber, 1);
    EXPECT_EQ(log.Count("kept under the key \"gameData_unreadable\"", engine::LogLevel::Error), 1);

    // This save replaces the damaged text, so only the copy kept aside can still hold it. The new
    // record is readable, and loading it logs no second error.
    db.SaveGameData();
    store.Reopen();
    EXPECT_EQ(DataManager::GetString("gameData_unreadable"), first);
    db.LoadGameData();
    EXPECT_EQ(log.Count("", engine::LogLevel::Error), 1);

    // A second, different unreadable text gets its own key; the same one is not stored twice.
    DataManager::SetString("gameData", "{truncated");
    db.LoadGameData();
    // The first text comes back after another was kept, so the load must recognise a copy it
    // already has; otherwise a third key would appear.
    DataManager::SetString("gameData", first);
    db.LoadGameData();
    EXPECT_EQ(DataManager::GetString("gameData_unreadable"), first);
    EXPECT_EQ(DataManager::GetString("gameData_unreadable_2"), "{truncated");
    EXPECT_FALSE(DataManager::HasKey("gameData_unreadable_3"));
}

TEST_F(GameDatabaseTest, OfflineTimeIsNowWhenNeverSavedAndKeepsWholeSeconds) {
    GameDatabase& db = Database();
    const LocalDateTime before = WallClock::LocalNow();
    const double unsaved =
        duration<double>(WallClock::LocalNow() - db.GetGameOfflineTime()).count();
    EXPECT_LT(std::abs(unsaved), 1.0);

    db.SetGameOfflineTime();
    store.Reopen();
    const LocalDateTime saved = db.GetGameOfflineTime();
    EXPECT_EQ(saved, floor<seconds>(saved));
    // The earlier time is cut to whole seconds too: a save at 10:00:05.7 reads back as 10:00:05,
    // which is less than an uncut start.
    EXPECT_LE(floor<seconds>(before), saved);
    EXPECT_LE(saved, WallClock::LocalNow());
    db.DeleteGameOfflineTime();
    EXPECT_FALSE(DataManager::HasKey("offline_game_time"));
}

TEST_F(GameDatabaseTest, CellTotalUsesTheSaveStringAndFallsBackToTheDefault) {
    GameDatabase& db = Database();
    db.LoadUserTotalCells();
    EXPECT_EQ(db.totalUserCells.Value, 2000.0);
    EXPECT_EQ(db.totalUserCells.Exp, 0);

    db.totalUserCells = IdleCurrency(0.125, 42);
    db.SaveUserTotalCells();
    EXPECT_EQ(DataManager::GetString("user_total_cell"), "0.125,42");
    db.totalUserCells = IdleCurrency();
    db.LoadUserTotalCells();
    EXPECT_EQ(db.totalUserCells.Value, 0.125);
    EXPECT_EQ(db.totalUserCells.Exp, 42);

    // One text has no comma; the other has a good value and a bad exponent, and must give 2000
    // rather than keep the 0.5.
    for (const char* bad : {"lots", "0.5,x"}) {
        DataManager::SetString("user_total_cell", bad);
        engine::LogCapture log;
        db.LoadUserTotalCells();
        EXPECT_EQ(db.totalUserCells.Value, 2000.0) << bad;
        EXPECT_EQ(db.totalUserCells.Exp, 0) << bad;
        EXPECT_TRUE(log.Contains("not a cell amount", engine::LogLevel::Error)) << bad;
    }
    db.DeleteUserTotalCells();
    EXPECT_FALSE(DataManager::HasKey("user_total_cell"));
}

TEST_F(GameDatabaseTest, EconomyTablesAreReachedThroughTheDatabase) {
    GameDatabase& db = Database();
    db.cellValidation = std::make_shared<CellValidation>();
    db.nutritionValidation = std::make_shared<NutritionValidation>();
    db.cellValidation->cellLevelNumber = 4;
    db.cellValidation->SaveData();
    db.nutritionValidation->SaveData();
    store.Reopen();
    CellValidation loaded;
    loaded.LoadData();
    EXPECT_EQ(loaded.cellLevelNumber, 4);
    EXPECT_TRUE(DataManager::HasKey("CellData-CellLevelNumber"));
}

TEST_F(GameDatabaseTest, FactsAreTheNonEmptyLinesAsARing) {
    GameDatabase& db = Database();
    db.m_factsData = "A\n\nB\n";
    db.InitFacts();
    // The blank line and the closing line break yield no entries, and the third Next below wraps
    // round to A.
    EXPECT_EQ(db.factsList, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(db.factAboutGame.Next(), "A");
    EXPECT_EQ(db.factAboutGame.Next(), "B");
    EXPECT_EQ(db.factAboutGame.Next(), "A");
    db.InitFactsContent();
    EXPECT_EQ(db.factAboutGame.Previous(), "B");

    db.m_factsData = "One\r\nTwo";
    db.InitFactsContent();
    // Only the line feed splits, so a carriage return stays at the end of its fact.
    EXPECT_EQ(db.factsList, (std::vector<std::string>{"One\r", "Two"}));
    db.m_factsData = "\n\n";
    db.InitFactsContent();
    EXPECT_TRUE(db.factsList.empty());
    EXPECT_EQ(db.factAboutGame.Next(), "");
}

}  // namespace
