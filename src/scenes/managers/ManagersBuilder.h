#pragma once

#include "engine/object/Ref.h"

namespace engine {
class Scene;
class AudioSource;
}  // namespace engine

class StoreScript;
class HapticTouchManager;
class LocalNotificationScript;
class AppEventsIntegration;

namespace scenes {

// What BuildManagers made, for the hub to keep and the screens to bind.
struct ManagerObjects {
    engine::Ref<StoreScript> storeScript;
    engine::Ref<HapticTouchManager> haptics;
    engine::Ref<LocalNotificationScript> notifications;
    engine::Ref<AppEventsIntegration> appEvents;
};

// The "SoundController" object with its five sources and their synthesized clips: the music
// (looping, playing from the start) and the button, spray (looping), bucket and car effects.
void BuildSoundController(engine::Scene& scene);

// The game's managers of the device services: the sound controller above, the store links, the
// haptics, the reminder notification, the two analytics integrations and the remote-config
// manager. The store's popup is bound by whoever builds the popup screen.
ManagerObjects BuildManagers(engine::Scene& scene);

}  // namespace scenes
