/*
 * Keeps the class-level registry of screens and runs the switch from one screen to another. A
 * lookup builds the registry on first use and again once its manager is gone; a switch is a chain
 * of callbacks, out transition first, then in, with UI input off in between.
 */
#include "screens/manager/UIManager.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "screens/manager/BaseScreen.h"
#include "screens/manager/EventSystemUtility.h"

namespace UIScreenManager {

void UIManager::Awake() {
    // A manager that wakes while another is alive does not replace it.
    if (!MakeSingleton<UIManager>::Instance()) SetInstance(engine::Ref<UIManager>(*this));
}

void UIManager::Init(engine::Scene& scene) {
    UIManager& manager = MakeSingleton<UIManager>::Instance(scene);
    registryOwner_ = engine::Ref<UIManager>(manager);
    m_baseScreens.emplace();
    for (BaseScreen* screen : manager.gameObject().GetComponentsInChildren<BaseScreen>())
        m_baseScreens->push_back(engine::Ref<BaseScreen>(*screen));
    m_screenMapping.emplace();
    for (const engine::Ref<BaseScreen>& screen : *m_baseScreens) {
        // Dereferencing gives the screen's dynamic class, so a lookup by a base class does not
        // find a derived screen.
        const std::type_index type(typeid(*screen.Get()));
        if (!m_screenMapping->emplace(type, screen).second) {
            engine::Debug::LogError(
                "UIManager: a second screen of class " + screen->TypeName() + " (on '" +
                screen->gameObject().name +
                "') was refused; keep one screen per class under the UIManager");
            return;
        }
    }
}

bool UIManager::EnsureRegistry() {
    // A registry built by a manager that is gone belongs to an unloaded scene: its screens
    // are gone too, so it is built again for the manager of the scene in play.
    if (m_baseScreens && m_screenMapping && registryOwner_) return true;
    // This overload only reports a live manager; unlike the one taking a scene, it never creates
    // one.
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
    // Checked before input is switched off, so a failed lookup leaves the UI usable.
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
            // Data and button bindings are prepared while the next root has yet to be switched on
            // by the run step.
            nextScreen->PrepareForInAnimation(dataBundle);
            nextScreen->RunScreenInAnimation(nullptr, [scenePtr, nextRef, action] {
                if (!nextRef) return;
                EventSystemUtility::SetActiveInput(*scenePtr, true);
                if (action) action();
            });
        });
}

}  // namespace UIScreenManager
