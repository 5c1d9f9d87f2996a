/*
 * Caches the dispatcher and looks it up again when the cached one is gone or belongs to another
 * scene, so a scene change never switches the wrong one.
 */
#include "screens/manager/EventSystemUtility.h"

#include "engine/log/Debug.h"
#include "engine/object/Scene.h"

void EventSystemUtility::SetActiveInput(engine::Scene& scene, bool active) {
    if (!eventSystem || &eventSystem->scene() != &scene)
        eventSystem = engine::EventSystem::Current(scene);
    if (!eventSystem) {
        engine::Debug::LogError(
            "EventSystemUtility: the scene has no UI input dispatcher (EventSystem) to switch");
        return;
    }
    eventSystem->SetEnabled(active);
}
