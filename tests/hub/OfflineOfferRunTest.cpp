// The offline offer in the whole game, headless: the idle start offers what the idle layer made
// while the game was closed; a race-only start never does.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/data/DataManager.h"
#include "core/data/DateText.h"
#include "core/data/WallClock.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "hub/GameDatabase.h"
#include "idle/screens/OfflineEnergyView.h"
#include "scenes/SceneRegistry.h"
#include "screens/manager/UIManager.h"
#include "support/BoundStore.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kNow = std::chrono::sys_days{std::chrono::December / 24 / 2026} + 9h;

class OfflineOfferRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::UseNoSink();
        // Saved 90 s before the start, earning 10 cells a second.
        DataManager::SetString(GameDatabase::OFFLINE_GAME_TIME,
                               DateText::FormatLocal(WallClock::ToLocal(kNow - 90s)));
        DataManager::SetString("CellData-CellEarning", "0.1,2");
        DataManager::SetString(GameDatabase::USER_TOTAL_CELL, "1000,0");
    }
    void TearDown() override {
        WallClock::Bind(nullptr);
        engine::Debug::UseStderr();
    }
    // Runs a start with or without the idle screen; answers the offline screen once it shows.
    static OfflineEnergyView* Start(engine::Engine& engine, bool idle) {
        engine.AddModule(std::make_unique<engine::Input>(engine));
        engine.calendar().Pin(kNow);
        WallClock::Bind(engine.calendarClock());
        scenes::RegisterScenes(engine.scenes(), {.idle = idle});
        engine.scenes().LoadScene(0);
        for (int frame = 0; frame < 300; ++frame) {
            engine.RunFrames(1);
            auto* view = UIScreenManager::UIManager::GetScreen<OfflineEnergyView>();
            if (view != nullptr && view->IsScreenActive()) return view;
        }
        return nullptr;
    }
    test::BoundStore store;
};

TEST_F(OfflineOfferRunTest, AnIdleStartOffersTheTimeAwayAndARaceStartDoesNot) {
    {
        engine::Engine engine(engine::EngineConfig{.headless = true, .seed = 1});
        EXPECT_EQ(Start(engine, false), nullptr);
        engine.Shutdown();
    }
    // The race-only run saved on quit, so the time away starts again from its end.
    DataManager::SetString(GameDatabase::OFFLINE_GAME_TIME,
                           DateText::FormatLocal(WallClock::ToLocal(kNow - 90s)));
    engine::Engine engine(engine::EngineConfig{.headless = true, .seed = 1});
    OfflineEnergyView* view = Start(engine, true);
    ASSERT_NE(view, nullptr);
    // The start routine ran a few frames on the pinned clock before the offer.
    EXPECT_EQ(view->offlineTimeTextView->text.substr(0, 4), "1m 3");
    EXPECT_NEAR(view->finalCells.RealValue(), 9, 0.2);
    engine.Shutdown();
}

}  // namespace
