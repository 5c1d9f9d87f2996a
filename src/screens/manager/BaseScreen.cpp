/*
 * Polls the back key each frame, and turns a show or hide request into a flip of the root object
 * followed by its transition. The caller's action is moved along to the transition, which calls it
 * when done; this is how a screen switch learns that it can go on.
 */
#include "screens/manager/BaseScreen.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace UIScreenManager {

void BaseScreen::Update() {
    const auto* input = engine().FindModule<engine::Input>();
    // Hidden screens still poll, as the component sits on an object that stays active; the last
    // test keeps them from answering.
    if (input != nullptr && input->GetBackKeyDown() && IsScreenActive()) OnBackKey();
}

bool BaseScreen::IsScreenActive() { return contextGameObject && contextGameObject->activeSelf(); }

void BaseScreen::PrepareForInAnimation(DataBundle* /*hashtable*/) {}

void BaseScreen::PrepareForOutAnimation(DataBundle* /*hashtable*/) {}

void BaseScreen::RunScreenInAnimation(DataBundle* hashtable, Action action) {
    if (contextGameObject) contextGameObject->SetActive(true);
    RunTransition(true, hashtable, std::move(action));
}

void BaseScreen::RunScreenOutAnimation(DataBundle* hashtable, Action action) {
    if (contextGameObject) contextGameObject->SetActive(false);
    RunTransition(false, hashtable, std::move(action));
}

void BaseScreen::RunTransition(bool in, DataBundle* hashtable, Action action) {
    UIManager::UScreenAnimation* animation =
        contextGameObject ? contextGameObject->GetComponent<UIManager::UScreenAnimation>()
                          : nullptr;
    if (animation == nullptr) {
        engine::Debug::LogError(
            "Screen " + TypeName() +
            " has no transition on its root object; add a UScreenBaseAnimation");
        // SwitchScreens turns UI input back on inside this action, so dropping it here would leave
        // the input off.
        if (action) action();
        return;
    }
    if (in)
        animation->RunScreenInAnimation(*this, hashtable, std::move(action));
    else
        animation->RunScreenOutAnimation(*this, hashtable, std::move(action));
}

}  // namespace UIScreenManager
