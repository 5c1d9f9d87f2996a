#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "idle/economy/CellValidation.h"
#include "idle/economy/NutritionValidation.h"
#include "idle/numbers/IdleCurrency.h"

namespace engine {
class Text;
}

class UIEffects;

// The idle screens' port to the game hub. The hub lives in a folder above the idle layer and
// includes it, never the other way round, so the idle layer owns this small component: the
// scene puts it on the hub's object and hands it to each idle screen, and the hub fills the
// hooks when it wakes. Each hook holds only a weak reference to the hub, so without a hub
// every read gives nothing and every call does nothing.
class IdleHub : public engine::Component {
public:
    // What the idle screens read and change. The pointers are good for the current call only
    // and are all null without a hub. The tables are the ones loaded once at start-up.
    struct State {
        GameData* gameData = nullptr;
        IdleCurrency* totalUserCells = nullptr;
        IdleCurrency* cellPerSecond = nullptr;
        std::string* cellPerSecondInText = nullptr;
        const std::vector<std::string>* factsList = nullptr;
        CellValidation* cellValidation = nullptr;
        NutritionValidation* nutritionValidation = nullptr;
        // Seconds between the last save and this start.
        double offlineSeconds = 0;
    };

    // Filled by the hub when it wakes.
    struct Hooks {
        std::function<State()> state;
        std::function<void()> calculateCellGenerationPerSecond;
        std::function<void(engine::Text&, std::string)> startAnimateText;
        std::function<void()> comingSoonPopup;
        std::function<void()> saveData;
        std::function<void()> openTimeTravel;
    };
    Hooks hooks;

    // The effects every idle screen plays (filled by the scene; the hub holds the same one).
    engine::Ref<UIEffects> uiEffects;

    State state() const { return hooks.state ? hooks.state() : State{}; }
    // cellPerSecond := the cell table's current earning.
    void CalCulateCellGenerationPerSecond() const { Call(hooks.calculateCellGenerationPerSecond); }
    // Types `mainText` into the label letter by letter.
    void StartAnimateText(engine::Text& label, std::string mainText) const {
        if (hooks.startAnimateText) hooks.startAnimateText(label, std::move(mainText));
    }
    void ComingSoonPopup() const { Call(hooks.comingSoonPopup); }
    // Writes every saved value now (once start-up has finished).
    void SaveData() const { Call(hooks.saveData); }
    // Opens the time-travel shop over the idle screen.
    void OpenTimeTravel() const { Call(hooks.openTimeTravel); }

private:
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};
