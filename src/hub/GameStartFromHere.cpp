/*
 * Brings the game scene up in a coroutine that spreads its work over frames: preference keys,
 * screen manager, time away, saved record, then the main screen. Input is off from the second step
 * until the main screen has been displayed. State is shared through the hub at
 * GameManager::Instance, whose database is loaded here and whose offlineSeconds and
 * isGameInitialized are set here. When the hub is absent its steps are skipped and the rest still
 * runs.
 */
#include "hub/GameStartFromHere.h"

#include <algorithm>
#include <chrono>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "core/data/DateText.h"
#include "core/data/WallClock.h"
#include "engine/log/Debug.h"
#include "hub/GameDatabase.h"
#include "hub/GameManager.h"
#include "idle/screens/GameplayView.h"
#include "screens/MainScreenView.h"
#include "screens/SettingView.h"
#include "screens/manager/EventSystemUtility.h"
#include "screens/manager/UIManager.h"
#include "screens/manager/UIManagerExtension.h"

using UIScreenManager::UIManager;

void GameStartFromHere::Start() { StartCoroutine(StartRoutine(), "StartRoutine"); }

engine::Routine GameStartFromHere::StartRoutine() {
    InitPlayerPrefs();
    co_await engine::NextFrame{};
    EventSystemUtility::SetActiveInput(scene(), false);
    co_await engine::NextFrame{};
    UIManager::Init(scene());
    co_await engine::NextFrame{};
    GetOfflineSeconds();
    co_await engine::NextFrame{};
    if (GameManager::Instance && GameManager::Instance->gameDatabase) {
        GameDatabase& database = *GameManager::Instance->gameDatabase;
        database.LoadGameData();
        // The record comes from a file: a level below 1 is level 1, and the name is held to
        // what the name field accepts.
        GameData& record = database.gameData;
        // Written through the reference, so the database's own record is corrected before
        // LoadIdleData runs and the main screen is displayed. A stored level of 0 or -3 becomes 1.
        record.currentLevelNumber = std::max(1, record.currentLevelNumber);
        const std::string name = MainScreenView::CleanName(record.playerName);
        // A name that CleanName leaves empty falls back to the one a freshly constructed GameData
        // carries.
        record.playerName = name.empty() ? GameData{}.playerName : name;
        GameManager::Instance->LoadIdleData();
    }
    co_await engine::NextFrame{};
    UIScreenManager::UIManagerExtension::Display(UIManager::GetScreen<MainScreenView>());
    co_await engine::NextFrame{};
    // Raised only after the loading step and the main screen's display. The hub is checked again
    // because frames have passed since the last check.
    if (GameManager::Instance) GameManager::Instance->isGameInitialized = true;
    co_await engine::NextFrame{};
    EventSystemUtility::SetActiveInput(scene(), true);
    if (SettingView* settings = UIManager::GetScreen<SettingView>()) {
        settings->SoundInit();
        settings->MusicInit();
        settings->HapticInit();
    }
    if (displayIdleScreen) {
        UIScreenManager::UIManagerExtension::Display(UIManager::GetScreen<GameplayView>());
        // Back on the idle screen after a while away: what it made meanwhile is offered.
        if (GameManager::Instance) GameManager::Instance->OfferOfflineScreen();
    }
}

void GameStartFromHere::InitPlayerPrefs() {
    for (const std::string* key :
         {&Constants::SOUND, &Constants::MUSIC, &Constants::HAPTIC, &Constants::NOTIFICATION})
        if (!DataManager::HasKey(*key)) DataManager::SetInt(*key, 0);
    const UtcDateTime yesterday = WallClock::UtcNow() - std::chrono::days(1);
    if (!DataManager::HasKey(Constants::FREE_TIMETRAVEL_TIME))
        DataManager::SetString(Constants::FREE_TIMETRAVEL_TIME,
                               DateText::FormatUniversal(yesterday));
}

void GameStartFromHere::GetOfflineSeconds() {
    // Without a hub or database, offlineSeconds is left as it was.
    if (!GameManager::Instance || !GameManager::Instance->gameDatabase) return;
    const auto elapsed =
        WallClock::LocalNow() - GameManager::Instance->gameDatabase->GetGameOfflineTime();
    // Fractions of a second are kept, so a minute and a half second gives 60.5.
    GameManager::Instance->offlineSeconds = std::chrono::duration<double>(elapsed).count();
}

void GameStartFromHere::DeleteAll() { DataManager::DeleteAllData(); }
