/*
 * Connects the screens, the idle layer and the levels to the saved data. Awake fills the callbacks
 * of two ports, ScreenHub and IdleHub, and the calls made through them end in the methods here.
 * The values themselves live in GameDatabase. Two flags guard them: isGameInitialized lets the
 * ports and the application events save, and idleLoaded_ lets the idle values be shown and
 * written. Levels get this object as their LevelHub and call back through it. Coroutines that
 * touch scene objects hold Refs and test them again after waiting.
 */
#include "hub/GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "core/data/DurationText.h"
#include "core/data/WallClock.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "hub/GameDatabase.h"
#include "idle/effects/UIEffects.h"
#include "idle/screens/IdleHub.h"
#include "idle/screens/OfflineEnergyView.h"
#include "idle/screens/TimeTravelView.h"
#include "managers/store/StoreScript.h"
#include "race/LevelController.h"
#include "race/ParticleColorUpdate.h"
#include "race/RagdollManager.h"
#include "screens/LevelCompleteView.h"
#include "screens/LevelFailedView.h"
#include "screens/PopupView.h"
#include "screens/manager/UIManager.h"
#include "screens/manager/UIManagerExtension.h"
#include "toolkit/effects/ObjectRotation.h"

void GameManager::Awake() {
    // A later hub leaves a living Instance alone but still registers its method and fills the
    // ports on its own object.
    if (!Instance) Instance = engine::Ref<GameManager>(*this);
    // InstantiateLevel passes this name to Invoke as text, so the two strings must stay the same.
    RegisterMethod("DisableGamePlayScreen", [this] { DisableGamePlayScreen(); });
    FillScreenPort();
    FillIdlePort();
}

void GameManager::FillScreenPort() {
    auto* port = gameObject().GetComponent<ScreenHub>();
    if (port == nullptr) return;
    // The callbacks capture a Ref instead of the bare this pointer. If the port is used after the
    // hub has gone, the Ref tests false and the call does nothing or returns null.
    const engine::Ref<GameManager> self(*this);
    port->gameData = [self]() -> GameData* { return self ? &self->defaultGameData() : nullptr; };
    port->InstantiateLevel = [self] {
        if (self) self->InstantiateLevel();
    };
    port->ComingSoonPopup = [self] {
        if (self) self->ComingSoonPopup();
    };
    // Screens save after the player changes something; before start-up has finished
    // nothing is loaded, so nothing may be written.
    port->SaveData = [self] {
        if (self && self->isGameInitialized) self->SaveData();
    };
    port->DeleteAllData = [self] {
        if (self) self->DeleteAllData();
    };
    port->storeScript = [self]() -> StoreScript* {
        return self ? self->storeScript.Get() : nullptr;
    };
}

void GameManager::FillIdlePort() {
    auto* port = gameObject().GetComponent<IdleHub>();
    if (port == nullptr) return;
    const engine::Ref<GameManager> self(*this);
    // The state is put together anew on each call, so a change of idleLoaded_ or of the database
    // shows at the next call. The pointers lead into the live database: a screen that spends cells
    // through them changes the very total that SaveData writes.
    port->state = [self]() -> IdleHub::State {
        if (!self) return {};
        IdleHub::State state{.gameData = &self->defaultGameData(),
                             .offlineSeconds = self->offlineSeconds};
        // The idle values exist once start-up has read them; before that nothing is shown
        // or spent.
        if (GameDatabase* database = self->gameDatabase.Get(); database && self->idleLoaded_) {
            state.totalUserCells = &database->totalUserCells;
            state.cellPerSecond = &database->cellPerSecond;
            state.cellPerSecondInText = &database->cellPerSecondInText;
            state.factsList = &database->factsList;
            state.cellValidation = database->cellValidation.get();
            state.nutritionValidation = database->nutritionValidation.get();
        }
        return state;
    };
    port->CalCulateCellGenerationPerSecond = [self] {
        if (self) self->CalCulateCellGenerationPerSecond();
    };
    port->StartAnimateText = [self](engine::Text& text, std::string mainText) {
        if (self) self->StartAnimateText(text, std::move(mainText));
    };
    port->ComingSoonPopup = [self] {
        if (self) self->ComingSoonPopup();
    };
    // Before start-up has finished nothing is loaded, so nothing may be written.
    port->SaveData = [self] {
        if (self && self->isGameInitialized) self->SaveData();
    };
    // TimeTravelView::Open takes the idle port and not this hub, so this callback guards the
    // port's own lifetime.
    const engine::Ref<IdleHub> idle(*port);
    port->OpenTimeTravel = [idle] {
        if (idle) TimeTravelView::Open(*idle);
    };
    // Without a database the answer is the present moment, so a caller that subtracts it from now
    // gets about zero time away.
    port->gameOfflineTime = [self]() -> LocalDateTime {
        return self && self->gameDatabase ? self->gameDatabase->GetGameOfflineTime()
                                          : WallClock::LocalNow();
    };
    port->SetGameOfflineTime = [self] {
        if (self && self->gameDatabase) self->gameDatabase->SetGameOfflineTime();
    };
}

void GameManager::Update() {
    auto* input = engine().FindModule<engine::Input>();
    // GetBackKeyDown is asked first, so the rest of Update runs only in a frame where the key went
    // down. Without an input module the key does nothing.
    if (input == nullptr || !input->GetBackKeyDown()) return;
    // A screen that takes the key as its own (the popup: OK closes a message) answers it in
    // this frame; raising the exit confirmation over it would depend on which ran first.
    if (UIScreenManager::UIManager::BackKeyTaken()) return;
    engine::Debug::Log("Return from the game");
    ShowExitPopup();
}

// --- Levels ----------------------------------------------------------------------------------

void GameManager::InstantiateLevel() {
    if (currentLevelController) scene().Destroy(currentLevelController->gameObject());
    // A level whose template root has no LevelController leaves currentLevelController empty, so
    // the line above cannot remove it. This reference can, and without it such levels would pile
    // up under the parent.
    if (currentLevel_) scene().Destroy(*currentLevel_);
    DefaultHome(false);
    engine::GameObject& level = scene().Instantiate(levelController, levelControllerParent.Get());
    level.SetActive(true);
    currentLevel_ = engine::Ref<engine::GameObject>(level);
    // When the root has no LevelController the reference is empty: the level is still created and
    // shown, but StartGame is not called.
    currentLevelController = engine::Ref<LevelController>(level.GetComponent<LevelController>());
    // The level finds its hub through currentLevelController, so it is set first.
    if (currentLevelController) {
        currentLevelController->gameManager = engine::Ref<LevelHub>(*this);
        currentLevelController->StartGame();
    }
    if (gameplayScreen) gameplayScreen->SetActive(true);
    Invoke("DisableGamePlayScreen", Constants::GAMEPLAY_DISABLE_TIME_SECS);
}

void GameManager::DisableGamePlayScreen() {
    if (gameplayScreen) gameplayScreen->SetActive(false);
}

void GameManager::DefaultHome(bool isEnable) {
    if (defaultHomeForView) defaultHomeForView->SetActive(isEnable);
}

void GameManager::InstantiateParticle(engine::Vector3 pos, engine::Color color) {
    ParticleColorUpdate::PlayCopy(scene(), collectBucketParticles, collectBucketParticlesPool.Get(),
                                  {pos.x, pos.y + 0.63f, pos.z}, color);
}

void GameManager::ResetPlayer(engine::GameObject& ragdoll, engine::GameObject& current) {
    StartCoroutine(RestPlayer(engine::Ref<engine::GameObject>(ragdoll),
                              engine::Ref<engine::GameObject>(current)));
}

// The Refs are taken by value so that the coroutine keeps its own copies; the caller's objects may
// be destroyed during the 3.3 seconds this takes.
engine::Routine GameManager::RestPlayer(engine::Ref<engine::GameObject> ragdoll,
                                        engine::Ref<engine::GameObject> current) {
    co_await engine::Seconds{3};
    // The body's position has to be read before the body is released below. The two tests are
    // separate on purpose: if the runner has gone, the body is still released.
    if (current && ragdoll)
        current->transform().SetPosition(ReturnPlace(ragdoll->transform().position()));
    if (ragdoll) RagdollManager::ReleaseBody(*ragdoll);
    co_await engine::Seconds{0.3};
    if (current) current->SetActive(true);
}

// The level stays in place, frozen, behind the result card; its buttons lead on.
void GameManager::DisplayLevelComplete() {
    UIScreenManager::UIManagerExtension::Display(
        UIScreenManager::UIManager::GetScreen<LevelCompleteView>());
}

void GameManager::DisplayLevelFailed() {
    UIScreenManager::UIManagerExtension::Display(
        UIScreenManager::UIManager::GetScreen<LevelFailedView>());
}

GameData& GameManager::defaultGameData() {
    // Callers get a reference to the live record, so what they change is what SaveGameData later
    // writes. LoadGameData assigns into the same object, so a reference taken earlier then shows
    // the loaded values. With no database, changes go to the spare record, which SaveData does not
    // write.
    return gameDatabase ? gameDatabase->gameData : spareGameData_;
}

// --- Popups ----------------------------------------------------------------------------------

void GameManager::ShowExitPopup() {
    if (auto* popup = UIScreenManager::UIManager::GetScreen<PopupView>())
        popup->DisplayPopup(Constants::APP_NAME, Constants::EXIT_GAME, false);
    exitFromGame = true;
}

void GameManager::ComingSoonPopup() {
    if (auto* popup = UIScreenManager::UIManager::GetScreen<PopupView>())
        popup->DisplayPopup(Constants::APP_NAME, Constants::COMING_SOON, true);
}

// --- Saved data ------------------------------------------------------------------------------

void GameManager::LoadIdleData() {
    // Returning here leaves idleLoaded_ false. The flag is set only at the end, after the total,
    // the facts and whichever tables are present have been read.
    if (!gameDatabase) return;
    gameDatabase->LoadUserTotalCells();
    gameDatabase->InitFacts();
    if (gameDatabase->cellValidation) gameDatabase->cellValidation->LoadData();
    if (gameDatabase->nutritionValidation) gameDatabase->nutritionValidation->LoadData();
    idleLoaded_ = true;
}

void GameManager::SaveData() {
    if (!gameDatabase) return;
    // Every value first, then the write: values set after a write would wait for the next
    // one, and a killed app never gets it.
    if (idleLoaded_) gameDatabase->SaveUserTotalCells();
    gameDatabase->SaveGameData();
    // Each save moves the last-save time forward, so time away is counted from the latest save and
    // not only from the last quit.
    gameDatabase->SetGameOfflineTime();
    if (idleLoaded_ && gameDatabase->cellValidation) gameDatabase->cellValidation->SaveData();
    if (idleLoaded_ && gameDatabase->nutritionValidation)
        gameDatabase->nutritionValidation->SaveData();
    // One request after all the values are set covers every key changed above.
    DataManager::Save();
}

void GameManager::DeleteAllData() {
    // Empties the whole store first; the deletes below then let each part clear its own data as
    // well, including the two tables.
    DataManager::DeleteAllData();
    if (gameDatabase) {
        gameDatabase->DeleteUserTotalCells();
        gameDatabase->DeleteGameData();
        gameDatabase->DeleteGameOfflineTime();
        if (gameDatabase->cellValidation) gameDatabase->cellValidation->DeleteData();
        if (gameDatabase->nutritionValidation) gameDatabase->nutritionValidation->DeleteData();
    }
    // Set after the wipe, which would otherwise remove this mark too.
    DataManager::SetBool("DeleteAll", true);
    // The records in memory go back to a new player's, or the next save would write them
    // all back.
    if (gameDatabase) {
        // The record's key is gone by now, so LoadGameData takes its empty-text path and builds a
        // new player's record.
        gameDatabase->LoadGameData();
        // Reloads the idle values only if they had been read before. Calling it regardless would
        // set idleLoaded_ ahead of the normal start-up read.
        if (idleLoaded_) LoadIdleData();
    }
    DataManager::Save();
}

bool GameManager::ShouldINeedToDisplayOfflineCellGeneration() {
    if (!gameDatabase) return false;
    // With no saved time GetGameOfflineTime returns the present, so the difference is about zero
    // and a first start does not reach a positive minimum. A clock that was set back gives a
    // negative difference, which fails the test in the same way. A difference exactly equal to the
    // minimum passes.
    const auto elapsed = WallClock::LocalNow() - gameDatabase->GetGameOfflineTime();
    const double seconds = std::chrono::duration<double>(elapsed).count();
    return seconds >= Constants::MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND;
}

engine::Routine GameManager::WaitForDisplayOfflineScreen() {
    // The advert flags are read before the wait and cleared after it, whether or not the screen
    // was shown, so a flag set before this point holds back this offer and is then used up.
    if (ShouldINeedToDisplayOfflineCellGeneration() && !InterstitialShown && !RVShown)
        UIScreenManager::UIManagerExtension::Display(
            UIScreenManager::UIManager::GetScreen<OfflineEnergyView>());
    co_await engine::Seconds{2};
    RVShown = false;
    InterstitialShown = false;
}

void GameManager::OfferOfflineScreen() {
    if (offlineOffered_) return;
    // Set before the coroutine starts, so a second call is turned away even while the first is
    // still in its 2 second wait.
    offlineOffered_ = true;
    StartCoroutine(WaitForDisplayOfflineScreen(), "WaitForDisplayOfflineScreen");
}

void GameManager::OnApplicationPause(bool paused) {
    // The engine reports both directions here; coming back from a pause writes nothing, which
    // leaves the last-save time where the pause put it.
    if (!paused || !isGameInitialized) return;
    SaveData();
    engine::Debug::Log("Paused: progress saved");
}

void GameManager::OnApplicationQuit() {
    if (isGameInitialized) SaveData();
}

void GameManager::OnDestroy() {
    // Covers a hub that is destroyed without a quit, for example when its scene is unloaded. Once
    // the flag is cleared, the SaveData callbacks in the ports stop writing as well.
    if (isGameInitialized) SaveData();
    // A quit saves first and the teardown then destroys the hub: one save is enough.
    isGameInitialized = false;
}

// --- Helpers ---------------------------------------------------------------------------------

std::string GameManager::TimeDisplayText(double time) { return DurationText::OneUnit(time); }

void GameManager::TimeDisplay(float time, engine::Text& timeText) {
    timeText.text = TimeDisplayText(time);
}

std::string GameManager::TimeDisplayDataText(double secs) { return DurationText::TwoUnits(secs); }

void GameManager::TimeDisplayData(double secs, engine::Text& _text) {
    _text.text = TimeDisplayDataText(secs);
}

void GameManager::StartAnimateText(engine::Text& textComponent, std::string mainText) {
    // There is one typing routine for all labels, found by its name. Without the stop, two
    // routines could write to the same label in turn. Starting on another label leaves the earlier
    // one with the part typed so far.
    StopCoroutine("ShowText");
    StartCoroutine(ShowText(engine::Ref<engine::Text>(textComponent), std::move(mainText)),
                   "ShowText");
}

engine::Routine GameManager::ShowText(engine::Ref<engine::Text> label, std::string mainText) {
    // Cut at code points, never inside one, so a half-typed "Zoë" is never broken UTF-8.
    const std::string text = engine::Utf8::Sanitize(mainText);
    const std::size_t letters = engine::Utf8::CountCodePoints(text);
    // The count runs from 0 up to and including letters: "Zoë" has three code points and gives
    // four steps, "", "Z", "Zo" and "Zoë". The first step clears the old text, and the last needs
    // the <= to show the final letter.
    for (std::size_t i = 0; i <= letters; ++i) {
        // Tested on every pass because the label's screen may have been destroyed during the 0.1
        // second wait.
        if (!label) co_return;
        label->text = text.substr(0, engine::Utf8::OffsetOfCodePoint(text, i));
        co_await engine::Seconds{0.1};
    }
}

bool GameManager::AnimatorIsPlaying(const engine::Animator* animator) {
    // A normalized time of 1 marks the end of the animation, so exactly 1 already counts as
    // finished. A null animator counts as not playing.
    return animator != nullptr && animator->normalizedTime() < 1;
}

bool GameManager::AnimatorIsPlaying(const engine::Animator* animator, std::string_view stateName) {
    return animator != nullptr && !stateName.empty() && AnimatorIsPlaying(animator) &&
           animator->IsName(stateName);
}

void GameManager::GetTimer(int clicks, int hours) { GetTimerForWeeks(clicks, hours); }

// 168 hours are seven days of 24, and the integer division drops a part week: 400 hours give 2.
void GameManager::GetTimerForWeeks(int /*clicks*/, int hours) { totalWeeksCompleted = hours / 168; }

void GameManager::GetTimerForMonths(int /*clicks*/, int _hours) {
    totalWeeksCompleted = _hours / 720;
}

// Each call counts as one more day. After 29 calls hours is 696 and the quotient 0; the 30th call
// makes it 720 and the quotient 1. The running count is kept in memory and is not part of
// SaveData.
void GameManager::CheckYearTimer() {
    ++count;
    hours = count * 24;
    totalWeeksCompleted = hours / 720;
}

void GameManager::CalCulateCellGenerationPerSecond() {
    // Without the table the previous rate stays. Only the number is set here; cellPerSecondInText
    // is a separate field and is not touched.
    if (!gameDatabase || !gameDatabase->cellValidation) return;
    gameDatabase->cellPerSecond = IdleCurrency() + gameDatabase->cellValidation->cellEarning;
}

void GameManager::ObjectRotation() {
    if (!objectRotation) return;
    // The index comes from a saved file: one out of the table's range reads as its nearest end.
    const int last = static_cast<int>(Constants::ROTATION_SPEED_VALUE.size()) - 1;
    const int index = std::clamp(defaultGameData().speedXValue, 0, last);
    // Only the y part comes from the table; x keeps its present value and z is set to 0.
    objectRotation->rotationVector = {objectRotation->rotationVector.x,
                                      Constants::ROTATION_SPEED_VALUE[index], 0};
}

std::vector<engine::RaycastResult> GameManager::GetEventSystemRaycastResults(
    const engine::Scene& scene) {
    const engine::EventSystem* events = engine::EventSystem::Current(scene);
    const auto* input = scene.engine().FindModule<engine::Input>();
    // An empty list stands for "nothing hit", so a scene without an event system or input module
    // makes IsPointerOverUIElement answer false.
    if (events == nullptr || input == nullptr) return {};
    return events->RaycastAll(input->pointerPosition());
}

bool GameManager::IsPointerOverUIElement(const std::vector<engine::RaycastResult>& hits) {
    return std::any_of(hits.begin(), hits.end(), [](const engine::RaycastResult& hit) {
        // The object is tested before its layer is read, so a hit without an object is passed over
        // and the search goes on.
        return hit.gameObject && hit.gameObject->layer == engine::Layers::UI;
    });
}

bool GameManager::IsPointerOverUIElement(const engine::Scene& scene) {
    // Casts again on every call; code that already holds the hits can pass them to the other
    // overload instead.
    return IsPointerOverUIElement(GetEventSystemRaycastResults(scene));
}
