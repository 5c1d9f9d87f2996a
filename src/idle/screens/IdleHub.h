#pragma once

#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/data/WallClock.h"
#include "engine/object/Component.h"
#include "engine/object/Hook.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "idle/economy/CellValidation.h"
#include "idle/economy/NutritionValidation.h"
#include "idle/numbers/IdleCurrency.h"

class TimeTravelView;
class TimeTraveledView;
class UIEffects;

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

// The idle screens' port to the game hub. The hub sits in a folder above the idle layer (it
// owns the saved data and may include every game folder), so the idle screens never reach it
// directly: the scene puts this component on the hub's object and hands it to each idle
// screen, and the hub fills the hooks when it wakes. Each hook holds only a weak reference to
// the hub, so without a hub every reading is empty and every action does nothing.
class IdleHub : public engine::Component {
public:
    // The hub's idle values. The pointers are valid for the current call only; null without a
    // hub.
    struct State {
        GameData* gameData = nullptr;
        IdleCurrency* totalUserCells = nullptr;
        IdleCurrency* cellPerSecond = nullptr;
        std::string* cellPerSecondInText = nullptr;
        const std::vector<std::string>* factsList = nullptr;
        // The tables as loaded at start-up and changed since: never reload them from storage.
        CellValidation* cellValidation = nullptr;
        NutritionValidation* nutritionValidation = nullptr;
        // Seconds between the last save and this start.
        double offlineSeconds = 0;
    };

    // --- Hooks: filled by the hub when it wakes; unfilled, a call does nothing -------------
    // The hub's idle values (all empty without a hub).
    engine::Hook<State()> state;
    // Sets cellPerSecond to the cell table's current earning.
    // KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
    engine::Hook<void()> CalCulateCellGenerationPerSecond;
    // Counts a text up to `mainText` on `text`.
    engine::Hook<void(engine::Text&, std::string)> StartAnimateText;
    // The one-button "Coming soon" popup.
    engine::Hook<void()> ComingSoonPopup;
    // Writes every saved value and has the store write itself (once start-up finished).
    engine::Hook<void()> SaveData;
    // Opens the time-travel shop, or answers the one already open.
    engine::Hook<void()> OpenTimeTravel;
    // Makes the local time now the last-save time.
    engine::Hook<void()> SetGameOfflineTime;
    // The last-save time; unfilled, GetGameOfflineTime answers the local time now.
    engine::Hook<LocalDateTime()> gameOfflineTime;

    // The effects every idle screen plays (filled by the scene; the hub holds the same one).
    engine::Ref<UIEffects> uiEffects;

    // --- Time travel (filled by the scene) --------------------------------------------------
    // The shop and its result view, made from these templates under these parents.
    engine::Prefab timeTravelTemplate;
    engine::Prefab timeTravelledTemplate;
    engine::Ref<engine::GameObject> timeTravelParent;
    engine::Ref<engine::GameObject> timeTravelledParent;
    // The open shop and result view, if any.
    engine::Ref<TimeTravelView> timeTravelScript;
    engine::Ref<TimeTraveledView> timeTravelledScript;
    // Played when a travel's result is confirmed; optional.
    engine::Ref<engine::ParticleSystem> timeTravelParticles;

    // --- Readings of the state ---------------------------------------------------------------
    GameData* gameData() const { return state().gameData; }
    IdleCurrency* totalUserCells() const { return state().totalUserCells; }
    IdleCurrency* cellPerSecond() const { return state().cellPerSecond; }
    CellValidation* cellValidation() const { return state().cellValidation; }
    NutritionValidation* nutritionValidation() const { return state().nutritionValidation; }
    LocalDateTime GetGameOfflineTime() const {
        return gameOfflineTime ? gameOfflineTime() : WallClock::LocalNow();
    }
};
