#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Scene;
}

// The switch for all UI input. While it is off no button, toggle or field reacts.
class EventSystemUtility {
public:
    // The dispatcher last used; taken afresh from the scene when unset or destroyed.
    static inline engine::Ref<engine::EventSystem> eventSystem;

    // Switches the scene's UI input dispatcher on or off (an error when the scene has none).
    static void SetActiveInput(engine::Scene& scene, bool active);

    EventSystemUtility() = delete;
};
