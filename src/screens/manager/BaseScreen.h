#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "screens/manager/UIManager.h"

namespace engine {
class GameObject;
}

namespace UIScreenManager {

// A screen: a component on an object that stays active, showing and hiding its root object
// (`contextGameObject`). Screens override the two prepare steps to fill in their data and
// bind or unbind their buttons; the run steps switch the root and hand over to the root's
// transition component.
class BaseScreen : public engine::Component, public UIManager::UScreen {
public:
    using DataBundle = UIManager::DataBundle;
    using Action = UIManager::Action;

    // The screen's root object, switched on and off (filled by the scene).
    engine::Ref<engine::GameObject> contextGameObject;

    // The root is switched on by its own flag (its parents are not consulted).
    bool IsScreenActive() override;
    void PrepareForInAnimation(DataBundle* hashtable) override;
    void PrepareForOutAnimation(DataBundle* hashtable) override;
    // Switches the root on, then runs its transition.
    void RunScreenInAnimation(DataBundle* hashtable, Action action) override;
    // Switches the root off, then runs its transition.
    void RunScreenOutAnimation(DataBundle* hashtable, Action action) override;

    // --- The back key (the Android back key, Escape on a desktop) ---------------------------
    // The screen's answer when the key goes down while the screen is shown; none by default.
    virtual void OnBackKey() {}
    // True when the key, gone down this frame, is this screen's alone, so the hub raises no
    // exit confirmation over it; no screen's by default. Asked through
    // UIManager::BackKeyTaken, whichever of the screen and the hub updates first.
    virtual bool TakesBackKey() const { return false; }

protected:
    // Answers the back key (OnBackKey); a screen with an Update of its own calls this first.
    void Update() override;

private:
    // The root's transition; without one the action runs at once and an error says why.
    void RunTransition(bool in, DataBundle* hashtable, Action action);
};

}  // namespace UIScreenManager
