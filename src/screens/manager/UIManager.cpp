/*
 * Keeps the class-level registry of screens and runs the hand-over from one screen to another.
 * Lookups go through EnsureRegistry, which calls Init when the registry's owner is gone; Init
 * empties both containers and Register fills them from the hierarchy. A switch is a chain of
 * callbacks: out transition, prepare and in transition, then input on and the caller's action.
 */
#include "screens/manager/UIManager.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "screens/manager/BaseScreen.h"
#include "screens/manager/EventSystemUtility.h"

namespace UIScreenManager {

void UIManager::Awake() {
    // The lookup without a scene only reads the known instance, so it creates no manager here.
    if (!MakeSingleton<UIManager>::Instance()) SetInstance(engine::Ref<UIManager>(*this));
}

void UIManager::Init(engine::Scene& scene) {
    UIManager& manager = MakeSingleton<UIManager>::Instance(scene);
    registryOwner_ = engine::Ref<UIManager>(manager);
    // emplace discards any earlier contents, so refs from a previous scene do not linger.
    m_baseScreens.emplace();
    m_screenMapping.emplace();
    Register(manager);
}

bool UIManager::Register(UIManager& manager) {
    std::vector<engine::Ref<BaseScreen>> fresh;
    for (BaseScreen* screen : manager.gameObject().GetComponentsInChildren<BaseScreen>()) {
        const engine::Ref<BaseScreen> ref(*screen);
        if (std::find(m_baseScreens->begin(), m_baseScreens->end(), ref) != m_baseScreens->end())
            continue;
        // Listed before its class is checked, so a later Rescan skips a refused screen instead of
        // reporting it again.
        m_baseScreens->push_back(ref);
        fresh.push_back(ref);
    }
    bool added = false;
    for (const engine::Ref<BaseScreen>& screen : fresh) {
        // typeid of the dereferenced screen gives its most derived class, so GetScreen with a base
        // class does not find it.
        const std::type_index type(typeid(*screen.Get()));
        if (!m_screenMapping->emplace(type, screen).second) {
            engine::Debug::LogError(
                "UIManager: a second screen of class " + screen->TypeName() + " (on '" +
                screen->gameObject().name +
                "') was refused; keep one screen per class under the UIManager");
            // For classes A, B, A, C the first two are mapped, the second A ends the loop, and the
            // answer is true.
            return added;
        }
        added = true;
    }
    return added;
}

bool UIManager::Rescan() {
    UIManager* owner = registryOwner_.Get();
    return owner != nullptr && Register(*owner);
}

bool UIManager::BackKeyTaken() {
    if (!EnsureRegistry()) return false;
    for (const engine::Ref<BaseScreen>& screen : *m_baseScreens)
        if (screen && screen->TakesBackKey()) return true;
    return false;
}

bool UIManager::EnsureRegistry() {
    // A registry built by a manager that is gone belongs to an unloaded scene: its screens
    // are gone too, so it is built again for the manager of the scene in play.
    if (m_baseScreens && m_screenMapping && registryOwner_) return true;
    UIManager* live = MakeSingleton<UIManager>::Instance();
    if (live == nullptr) {
        engine::Debug::LogError(
            "UIManager: no screen manager in the scene; screens cannot be found");
        return false;
    }
    Init(live->scene());
    return true;
}

void UIManager::SwitchScreens(BaseScreen* current, BaseScreen* next, DataBundle* dataBundle,
                              Action action) {
    // Checked before input goes off, so a failed lookup leaves the UI usable; the action is not
    // called then.
    if (current == nullptr || next == nullptr) return;
    engine::Scene& scene = current->scene();
    EventSystemUtility::SetActiveInput(scene, false);
    current->PrepareForOutAnimation(nullptr);
    engine::Ref<BaseScreen> nextRef(*next);
    engine::Scene* scenePtr = &scene;
    current->RunScreenOutAnimation(
        nullptr, [nextRef, dataBundle, scenePtr, action = std::move(action)] {
            BaseScreen* nextScreen = nextRef.Get();
            if (nextScreen == nullptr) return;
            // The bundle travels as a bare pointer and is read only now, so it must outlive the
            // out transition.
            nextScreen->PrepareForInAnimation(dataBundle);
            nextScreen->RunScreenInAnimation(nullptr, [scenePtr, nextRef, action] {
                if (!nextRef) return;
                // Input returns before the action runs, so an action that starts another switch
                // can turn it off again.
                EventSystemUtility::SetActiveInput(*scenePtr, true);
                if (action) action();
            });
        });
}

}  // namespace UIScreenManager
