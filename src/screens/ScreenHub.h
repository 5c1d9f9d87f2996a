#pragma once

#include "core/data/GameData.h"
#include "engine/object/Component.h"
#include "engine/object/Hook.h"

class StoreScript;

// The screens' port to the game hub. The hub lives in a folder above the screens (it builds
// levels, saves and wipes data) and may include them, never the other way round. So the
// screens own this small component, the scene puts it on the hub's object and hands it to
// each screen, and the hub fills the hooks when it wakes (see CONVENTIONS.md on ports). Each hook
// the hub installs holds only a weak reference to the hub, so a screen that outlives it calls into
// nothing: a missing hub reads as no record and does no work.
class ScreenHub : public engine::Component {
public:
    // The exit request: set when the exit confirmation is shown, read by its Yes button,
    // cleared when the popup is dismissed otherwise. The hub knows it as exitFromGame.
    static inline bool exitFromGame = false;

    // --- Hooks: filled by the hub when it wakes; unfilled, a call does nothing -------------
    // The saved player record, or nullptr without a hub.
    engine::Hook<GameData*()> gameData;
    // The store links (sharing, privacy page), or nullptr.
    engine::Hook<StoreScript*()> storeScript;
    // Tears down the level in play and starts a new one.
    engine::Hook<void()> InstantiateLevel;
    // The one-button "Coming soon" popup.
    engine::Hook<void()> ComingSoonPopup;
    // Writes every saved value to storage now.
    engine::Hook<void()> SaveData;
    // Wipes every saved value, in storage and in memory.
    engine::Hook<void()> DeleteAllData;
};
