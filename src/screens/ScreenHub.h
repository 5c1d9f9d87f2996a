#pragma once

#include <functional>

#include "core/data/GameData.h"
#include "engine/object/Component.h"

class StoreScript;

// The screens' port to the game hub. The hub lives in a folder above the screens (it builds
// levels, saves and wipes data) and may include them, never the other way round. So the
// screens own this small component, the scene puts it on the hub's object and hands it to
// each screen, and the hub fills the hooks when it wakes. Each hook the hub installs holds
// only a weak reference to the hub, so a screen that outlives it calls into nothing: a
// missing hub reads as no record and does no work.
class ScreenHub : public engine::Component {
public:
    // The exit request: set when the exit confirmation is shown, read by its Yes button,
    // cleared when the popup is dismissed otherwise. The hub knows it as exitFromGame.
    static inline bool exitFromGame = false;

    // Filled by the hub when it wakes.
    struct Hooks {
        std::function<GameData*()> gameData;
        std::function<void()> instantiateLevel;
        std::function<void()> comingSoonPopup;
        std::function<void()> saveData;
        std::function<void()> deleteAllData;
        std::function<StoreScript*()> storeScript;
    };
    Hooks hooks;

    // The saved player record, or nullptr without a hub.
    GameData* gameData() const { return hooks.gameData ? hooks.gameData() : nullptr; }
    // The store links (sharing, privacy page), or nullptr.
    StoreScript* storeScript() const { return hooks.storeScript ? hooks.storeScript() : nullptr; }
    // Tears down the level in play and starts a new one.
    void InstantiateLevel() const { Call(hooks.instantiateLevel); }
    // The one-button "Coming soon" popup.
    void ComingSoonPopup() const { Call(hooks.comingSoonPopup); }
    // Writes every saved value to storage now.
    void SaveData() const { Call(hooks.saveData); }
    // Wipes every saved value, in storage and in memory.
    void DeleteAllData() const { Call(hooks.deleteAllData); }

private:
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};
