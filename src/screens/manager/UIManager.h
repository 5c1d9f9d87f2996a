#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/Ref.h"
#include "screens/manager/MakeSingleton.h"

namespace engine {
class Scene;
}

namespace UIScreenManager {

class BaseScreen;

// Finds the screens under its object once, keeps one per screen class and hands them out
// by class. The registry is class-level: one per program run, rebuilt only when it was never
// built or when the manager that built it is gone (a reloaded game scene).
class UIManager : public MakeSingleton<UIManager> {
public:
    // A parameterless callback that may be empty.
    using Action = std::function<void()>;

    // A key-to-value table handed to the next screen by Switch; no keys are defined.
    class DataBundle {
    public:
        std::map<std::string, std::any> hashtable;
    };

    // What every screen offers the manager.
    class UScreen {
    public:
        virtual ~UScreen() = default;
        virtual void PrepareForInAnimation(DataBundle* hashtable) = 0;
        virtual void PrepareForOutAnimation(DataBundle* hashtable) = 0;
        virtual void RunScreenInAnimation(DataBundle* hashtable, Action action) = 0;
        virtual void RunScreenOutAnimation(DataBundle* hashtable, Action action) = 0;
        virtual bool IsScreenActive() = 0;
    };

    // The in/out transition on a screen's root object. A run step must call `action` (when
    // set) once the transition is over; a screen switch waits for that call.
    class UScreenAnimation {
    public:
        virtual ~UScreenAnimation() = default;
        virtual void PrepareForInAnimation(UScreen& uScreen, DataBundle* hashtable) = 0;
        virtual void PrepareForOutAnimation(UScreen& uScreen, DataBundle* hashtable) = 0;
        virtual void RunScreenInAnimation(UScreen& uScreen, DataBundle* hashtable,
                                          Action action) = 0;
        virtual void RunScreenOutAnimation(UScreen& uScreen, DataBundle* hashtable,
                                           Action action) = 0;
    };

    // The screens found by Init, in hierarchy order.
    static inline std::optional<std::vector<engine::Ref<BaseScreen>>> m_baseScreens;
    // Each screen under its exact class.
    static inline std::optional<std::map<std::type_index, engine::Ref<BaseScreen>>> m_screenMapping;

    // Not read by the game.
    // KEPT-UNCALLED: nothing calls it; kept with the peers' vocabulary (CONVENTIONS.md).
    bool isLevelTesting() const { return isLevelTesting_; }
    void SetIsLevelTesting(bool value) { isLevelTesting_ = value; }

    // Registers every screen on an active object under the scene's manager. A second screen
    // of one class is refused with an error, and the screens after it stay unregistered.
    static void Init(engine::Scene& scene);

    // The registered screen of class T (building the registry first if need be). A class not
    // registered yet has the manager's screens looked through again, so a screen built after
    // the registry still is found; nullptr, with an error logged, when there is none.
    template <class T>
    static T* GetScreen() {
        if (!EnsureRegistry()) return nullptr;
        auto it = m_screenMapping->find(std::type_index(typeid(T)));
        if (it == m_screenMapping->end() && Rescan())
            it = m_screenMapping->find(std::type_index(typeid(T)));
        if (it == m_screenMapping->end()) {
            engine::Debug::LogError(
                std::string("UIManager: no screen of class ") + typeid(T).name() +
                " is registered; put its component on an active object under the UIManager");
            return nullptr;
        }
        return it->second.template As<T>().Get();
    }

    // True when a registered screen takes this frame's back key as its own (BaseScreen::
    // TakesBackKey), so the hub leaves it alone.
    static bool BackKeyTaken();

    // Hides the T screen and shows the S screen with UI input off, then calls `action`.
    template <class T, class S>
    static void Switch(DataBundle* dataBundle, Action action) {
        SwitchScreens(GetScreen<T>(), GetScreen<S>(), dataBundle, std::move(action));
    }

protected:
    // The first manager that wakes is the instance while it lives.
    void Awake() override;

private:
    // True when the registry is usable, building it for the live manager if needed.
    static bool EnsureRegistry();
    // Registers the manager's screens not registered yet; true when one was added.
    static bool Rescan();
    static bool Register(UIManager& manager);
    static void SwitchScreens(BaseScreen* current, BaseScreen* next, DataBundle* dataBundle,
                              Action action);

    // The manager that built the registry.
    static inline engine::Ref<UIManager> registryOwner_;
    bool isLevelTesting_ = false;
};

}  // namespace UIScreenManager
