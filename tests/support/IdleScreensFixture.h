#pragma once

#include <chrono>
#include <memory>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "core/data/DateText.h"
#include "core/data/WallClock.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "hub/GameDatabase.h"
#include "hub/GameManager.h"
#include "idle/economy/CellValidation.h"
#include "idle/economy/NutritionValidation.h"
#include "idle/screens/IdleHub.h"
#include "scenes/idle/OfflineScreen.h"
#include "scenes/idle/TimeTravelScreens.h"
#include "scenes/ui/ScreenArt.h"
#include "screens/ScreenHub.h"
#include "screens/manager/UIManager.h"
#include "support/BoundStore.h"
#include "support/UiFixture.h"

namespace testing_support {

// The hub with its real database and tables on a real store, its two ports, the offline
// screen under a screen manager and the time-travel templates, on a calendar clock pinned to
// a fixed moment. Start-up has run: the keys exist, the idle values are loaded and saving is on.
class IdleScreensFixture : public UiFixture {
protected:
    static constexpr auto kStart =
        std::chrono::sys_days{std::chrono::December / 24 / 2026} + std::chrono::hours(12);

    IdleScreensFixture() {
        engine::Debug::UseNoSink();
        WallClock::Bind(engine.calendarClock());
        engine.calendar().Pin(kStart);
        // What start-up writes on a first start.
        DataManager::SetString(
            Constants::FREE_TIMETRAVEL_TIME,
            DateText::FormatUniversal(WallClock::UtcNow() - std::chrono::days(1)));

        engine::GameObject& hubObject = Make("GameManager");
        hubObject.AddComponent<ScreenHub>();
        port = &hubObject.AddComponent<IdleHub>();
        database = &hubObject.AddComponent<GameDatabase>();
        database->cellValidation = std::make_shared<CellValidation>();
        database->nutritionValidation = std::make_shared<NutritionValidation>();
        hub = &hubObject.AddComponent<GameManager>();
        hub->gameDatabase = engine::Ref<GameDatabase>(*database);
        hub->LoadIdleData();
        hub->isGameInitialized = true;

        const scenes::ScreenArt art = scenes::ScreenArt::Draw();
        engine::GameObject& manager = Widget("UIManager", {270, 480}, {540, 960});
        manager.AddComponent<UIScreenManager::UIManager>();
        scenes::OfflineScreen::Build(manager.transform(), art, engine::Ref<IdleHub>(*port));
        scenes::TimeTravelScreens::Build(canvas->gameObject().transform(), art, *port);
        UIScreenManager::UIManager::Init(scene());
    }
    ~IdleScreensFixture() override {
        // The store goes before the engine: the hub's teardown must not save into nothing.
        hub->isGameInitialized = false;
        WallClock::Bind(nullptr);
        engine::Debug::UseStderr();
    }

    // Earns `perSecond` cells a second from now on.
    void Earn(int perSecond) {
        database->cellValidation->cellEarning = IdleCurrency(perSecond);
        hub->CalCulateCellGenerationPerSecond();
    }
    // The last save happened `seconds` ago.
    void AwayFor(std::chrono::seconds seconds) {
        engine.calendar().Pin(kStart - seconds);
        database->SetGameOfflineTime();
        engine.calendar().Pin(kStart);
    }
    // Moves the calendar on (the frame clock does not move).
    void Later(std::chrono::seconds seconds) {
        engine.calendar().Pin(engine.calendar().Now() + seconds);
    }
    double Cells() const { return database->totalUserCells.RealValue(); }
    int& Gems() { return database->gameData.userGems; }

    test::BoundStore store;
    engine::LogCapture log;
    IdleHub* port = nullptr;
    GameDatabase* database = nullptr;
    GameManager* hub = nullptr;
};

}  // namespace testing_support
