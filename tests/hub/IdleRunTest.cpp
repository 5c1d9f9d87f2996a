// The idle screen in the whole game, headless: opened by the start-up option, tapped by a
// script, saved on quit and read back by the next start.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/Constants.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "idle/numbers/IdleCurrency.h"
#include "idle/screens/GameplayView.h"
#include "scenes/SceneRegistry.h"
#include "screens/manager/UIManager.h"
#include "support/BoundStore.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game with or without --idle, stepped frame by frame.
class Game {
public:
    Game(bool idle, const std::string& script)
        : engine_(engine::EngineConfig{.headless = true, .seed = 1}) {
        auto& input = engine_.AddModule(std::make_unique<engine::Input>(engine_));
        if (!script.empty()) {
            std::string error;
            auto parsed = engine::InputScript::Parse(script, "test", error);
            EXPECT_TRUE(parsed.has_value()) << error;
            if (parsed) input.SetScript(std::move(*parsed));
        }
        scenes::RegisterScenes(engine_.scenes(), {.idle = idle});
        engine_.scenes().LoadScene(0);
    }
    ~Game() { engine_.Shutdown(); }
    void Frames(int n) { engine_.RunFrames(n); }
    long long Frame() const { return engine_.time().frameCount; }
    GameplayView* View() const { return UIScreenManager::UIManager::GetScreen<GameplayView>(); }
    // Steps until the idle screen shows; answers that frame (0 if it never does).
    long long UntilShown(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (GameplayView* view = View(); view != nullptr && view->IsScreenActive())
                return Frame();
            Frames(1);
        }
        return 0;
    }

private:
    engine::Engine engine_;
};

class IdleRunTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::UseNoSink(); }
    void TearDown() override { engine::Debug::UseStderr(); }
    // Every value of the idle layer in storage (missing ones are left out).
    std::map<std::string, engine::PreferenceStore::Value> IdleKeys() {
        store.Reopen();
        std::map<std::string, engine::PreferenceStore::Value> keys;
        std::vector<std::string> names = {"user_total_cell"};
        for (const char* tail : {"LevelNumber", "Cost", "Earning", "UpgradeLevelNumber",
                                 "CostUpgrade", "Upgrade", "Generation"})
            names.push_back(std::string("CellData-Cell") + tail);
        for (const char* tail :
             {"CostFastRefill", "CostMaxLimit", "CostOfflineRefill", "CurrentNutrition",
              "IncrementNutrition", "LevelNumberFastRefill", "LevelNumberMaxLimit",
              "LevelNumberOfflineRefill", "OfflineNutrition", "TotalNutrition", "ValueFastRefill",
              "ValueMaxLimit", "ValueOfflineRefill"})
            names.push_back(std::string("NutritionData-") + tail);
        for (const std::string& name : names)
            if (const auto* value = store.Store().Find(name)) keys[name] = *value;
        return keys;
    }
    double SavedCells() {
        store.Reopen();
        IdleCurrency cells;
        cells.SetValueFromString(store.Store().GetString("user_total_cell", ""));
        return cells.RealValue();
    }
    test::BoundStore store;
};

TEST_F(IdleRunTest, ThreeGrowsAreSavedWithTheEarningsOfTheVirtualClockAndARestartGoesOn) {
    const std::string script = ReadFile(SPLOTCHLY_SOURCE_DIR "/docs/input/grow3.txt");
    long long shown = 0;
    constexpr long long kRun = 400;
    {
        Game game(true, script);
        shown = game.UntilShown(300);
        ASSERT_GT(shown, 0);
        game.Frames(static_cast<int>(kRun - game.Frame()));
    }
    store.Reopen();
    EXPECT_EQ(store.Store().GetInt("CellData-CellLevelNumber", -1), 3);

    // The per-second loop pays from the frame after the screen showed, then every 60 frames
    // (1 s of the virtual clock); each grow lands the frame after its tap and raises the
    // earning from a new player's 1 to the price it had / 5 (prices 10, x1.15 a grow).
    const long long taps[] = {200, 260, 320};
    const double prices[] = {10, 11.5, 13.225};
    double expected = Constants::DEFAULT_CELLS;
    for (long long tick = shown + 1; tick < kRun; tick += 60) {
        double earning = 1;
        for (int i = 0; i < 3; ++i)
            if (tick > taps[i] + 1) earning = prices[i] / 5;
        expected += earning;
    }
    const double saved = SavedCells();
    EXPECT_NEAR(saved, expected, 0.01);

    {
        Game game(true, "");
        ASSERT_GT(game.UntilShown(300), 0);
        game.Frames(120);
    }
    store.Reopen();
    EXPECT_EQ(store.Store().GetInt("CellData-CellLevelNumber", -1), 3);
    EXPECT_GT(SavedCells(), saved + 2 * 2.6);
}

// The idle screen opens with its grow button in the ring: Return and the pad's A grow.
TEST_F(IdleRunTest, ReturnAndThePadsAGrowFromTheFocusTheScreenOpensWith) {
    {
        Game game(true, "200 key Return\n260 button A\n");
        ASSERT_GT(game.UntilShown(300), 0);
        game.Frames(static_cast<int>(330 - game.Frame()));
    }
    store.Reopen();
    EXPECT_EQ(store.Store().GetInt("CellData-CellLevelNumber", -1), 2);
}

TEST_F(IdleRunTest, ARunWithoutTheIdleScreenLeavesEveryIdleKeyAsItWas) {
    {
        Game game(true, "");
        ASSERT_GT(game.UntilShown(300), 0);
        game.Frames(100);
    }
    const auto before = IdleKeys();
    ASSERT_FALSE(before.empty());
    {
        Game game(false, "");
        game.Frames(300);
        EXPECT_EQ(game.UntilShown(1), 0);
    }
    EXPECT_EQ(IdleKeys(), before);
}

}  // namespace
