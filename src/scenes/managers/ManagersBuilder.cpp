/*
 * Creates the game's sound objects and its device-service managers in a scene. BuildManagers makes
 * the sound controller first, then the remaining managers on named objects of their own, with the
 * two analytics components sharing one. It hands back references to four of them; the sound
 * controller, the analytics startup component and the remote-config manager stay in the scene
 * without being returned. The sounds come from a local table in which each row becomes one child
 * object with one audio source.
 */
#include "scenes/managers/ManagersBuilder.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "managers/analytics/AnalyticsStartupIntegration.h"
#include "managers/analytics/AppEventsIntegration.h"
#include "managers/haptics/HapticTouchManager.h"
#include "managers/notifications/LocalNotificationScript.h"
#include "managers/remoteconfig/RemoteConfigManager.h"
#include "managers/sound/SoundController.h"
#include "managers/store/StoreScript.h"
#include "scenes/audio/GameSounds.h"

namespace scenes {
namespace {

// Why these volumes: the click and pickup cut through the mix, the hiss sits under it, and the
// music stays behind everything so that effects read clearly on a phone speaker.
struct SourceSetup {
    const char* name;
    // A function rather than a clip, so filling the table fetches no audio; BuildSoundController
    // calls it once for each row.
    std::shared_ptr<const engine::AudioClip> (*clip)();
    bool loop;
    bool playOnAwake;
    float volume;
};

}  // namespace

void BuildSoundController(engine::Scene& scene) {
    const SourceSetup sources[] = {
        {"BGSound", GameSounds::BackgroundTune, true, true, 0.45f},
        {"ButtonClick", GameSounds::ButtonClick, false, false, 0.9f},
        {"SpraySound", GameSounds::SprayHiss, true, false, 0.6f},
        {"BucketCollect", GameSounds::BucketChime, false, false, 0.85f},
        {"CarAccident", GameSounds::CarCrash, false, false, 0.9f},
    };
    // The name comes from the controller's own constant, so the object and the class cannot drift
    // apart.
    engine::GameObject& root = scene.CreateGameObject(SoundController::kObjectName);
    for (const SourceSetup& s : sources) {
        engine::GameObject& child = scene.CreateGameObject(s.name, &root.transform());
        // Configured while inactive, so that play-on-start finds its clip when it wakes.
        child.SetActive(false);
        auto& source = child.AddComponent<engine::AudioSource>();
        source.clip = s.clip();
        source.loop = s.loop;
        source.playOnAwake = s.playOnAwake;
        source.SetVolume(s.volume);
        // Has to stay after the settings above: BGSound, the one row with playOnAwake, wakes here
        // with its clip, its loop flag and volume 0.45 in place.
        child.SetActive(true);
    }
    // Added last, when all five named children already exist under the root.
    root.AddComponent<SoundController>();
}

ManagerObjects BuildManagers(engine::Scene& scene) {
    BuildSoundController(scene);
    ManagerObjects made;
    made.storeScript = scene.CreateGameObject("StoreScript").AddComponent<StoreScript>();
    made.haptics = scene.CreateGameObject("HapticTouchManager").AddComponent<HapticTouchManager>();
    made.notifications =
        scene.CreateGameObject("LocalNotificationScript").AddComponent<LocalNotificationScript>();
    engine::GameObject& analytics = scene.CreateGameObject("Analytics");
    made.appEvents = analytics.AddComponent<AppEventsIntegration>();
    analytics.AddComponent<AnalyticsStartupIntegration>();
    scene.CreateGameObject("RemoteConfigManager")
        .AddComponent<RemoteConfigSystem::RemoteConfigManager>();
    return made;
}

}  // namespace scenes
