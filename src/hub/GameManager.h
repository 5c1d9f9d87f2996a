#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/GameData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/RaycastResult.h"
#include "race/LevelHub.h"
#include "screens/ScreenHub.h"

class GameDatabase;
class LevelController;
class UIEffects;
class ObjectRotation;
class StoreScript;

namespace engine {
class ObjectPool;
class Animator;
class GameObject;
class Text;
class Scene;
class Transform;
}  // namespace engine

// The game hub: owns the saved-data owner, builds and tears down levels, puts knocked-down
// runners back, raises the exit and "Coming soon" popups, saves and wipes all saved data,
// and offers the small helpers the screens and the idle layer share (time labels, the
// typewriter, week and month counts, pointer-over-UI).
//
// Saving: SaveData writes every value, then asks the store to write itself. It runs when the
// application quits, pauses (a phone kills paused apps without warning) or the hub goes,
// and after the level number, the player's name or a switch changes — always only once
// start-up has finished, so a quit before that writes nothing.
class GameManager : public LevelHub {
public:
    // The hub: set by the first hub that wakes while none is alive.
    static inline engine::Ref<GameManager> Instance;
    // The exit request, shared with the popup through the screens' port.
    static inline bool& exitFromGame = ScreenHub::exitFromGame;
    // Advert flags of the idle layer; nothing in the game sets them.
    // KEPT-UNCALLED: nothing calls it; kept with the peers' vocabulary (CONVENTIONS.md).
    static inline bool RVShown = false;
    static inline bool InterstitialShown = false;

    // --- Filled by the scene ----------------------------------------------------------------
    engine::Ref<GameDatabase> gameDatabase;
    // The in-level overlay shown for GAMEPLAY_DISABLE_TIME_SECS when a level starts.
    engine::Ref<engine::GameObject> gameplayScreen;
    // The burst shown where a bucket is picked up (its root carries the colour hook).
    engine::Prefab collectBucketParticles;
    // Copies of collectBucketParticles kept for reuse; empty, each burst is a new copy.
    engine::Ref<engine::ObjectPool> collectBucketParticlesPool;
    // A house shown behind the main screen; hidden when a level is created.
    engine::Ref<engine::GameObject> defaultHomeForView;
    // Levels are created under this node from the level template (whose root carries the
    // LevelController).
    engine::Ref<engine::Transform> levelControllerParent;
    engine::Prefab levelController;
    // The store links, reached by the settings and result screens.
    engine::Ref<StoreScript> storeScript;
    engine::Ref<::ObjectRotation> objectRotation;
    // The idle screens' effects.
    engine::Ref<UIEffects> uiEffects;

    // --- Run state --------------------------------------------------------------------------
    // True from step 7 of the start routine; saving happens only then.
    bool isGameInitialized = false;
    // Seconds between the last save and this start.
    double offlineSeconds = 0;
    int totalWeeksCompleted = 0;
    int hours = 0;
    int count = 0;

    // --- Levels -----------------------------------------------------------------------------
    // Destroys the level in play, creates a copy of the template under its parent, starts
    // it, shows the overlay and hides it again after GAMEPLAY_DISABLE_TIME_SECS.
    void InstantiateLevel();
    void DisableGamePlayScreen();
    void DefaultHome(bool isEnable);
    // The bucket pickup burst at (pos.x, pos.y + 0.63, pos.z).
    void InstantiateParticle(engine::Vector3 pos, engine::Color color) override;
    // After 3 s moves `current` to where `ragdoll` lies and destroys the body; after 0.3 s
    // more shows `current` again.
    void ResetPlayer(engine::GameObject& ragdoll, engine::GameObject& current) override;
    // The saved player record.
    GameData& defaultGameData() override;
    void DisplayLevelComplete() override;
    void DisplayLevelFailed() override;

    // --- Popups -----------------------------------------------------------------------------
    void ShowExitPopup();
    void ComingSoonPopup();

    // --- Saved data -------------------------------------------------------------------------
    void SaveData();
    // Wipes every saved value, then resets the records in memory to their defaults so that
    // no later save writes them back.
    void DeleteAllData();
    // Reads the idle layer's values once at start-up (cell total, facts, both tables); a save
    // writes back only what was read.
    void LoadIdleData();
    bool ShouldINeedToDisplayOfflineCellGeneration();
    // Offers the offline-earnings screen when enough time passed since the last save (and no
    // advert was just shown), then clears the advert flags after 2 s.
    engine::Routine WaitForDisplayOfflineScreen();
    // Starts WaitForDisplayOfflineScreen, once per run: a second start would offer the same
    // time away again.
    void OfferOfflineScreen();
    void WaitForInteractData() {}

    // --- Helpers ----------------------------------------------------------------------------
    // One unit: "1h" from an hour on, "59m" from a minute on, else "59s".
    static std::string TimeDisplayText(double time);
    void TimeDisplay(float time, engine::Text& timeText);
    // Two units or a clock: "2d 5h" from a day on, "05:07:09" from an hour on, else "7m 9s".
    static std::string TimeDisplayDataText(double secs);
    void TimeDisplayData(double secs, engine::Text& _text);
    // Types `mainText` into the label one code point every 0.1 s (restarting a running one).
    void StartAnimateText(engine::Text& textComponent, std::string mainText);
    static bool AnimatorIsPlaying(const engine::Animator* animator);
    static bool AnimatorIsPlaying(const engine::Animator* animator, std::string_view stateName);
    static int GetTotalWeeks(int hours) { return hours / 168; }
    static int GetTotalMonths(int hours) { return hours / 720; }
    void GetTimer(int clicks, int hours);
    void GetTimerForWeeks(int clicks, int hours);
    void GetTimerForMonths(int clicks, int _hours);
    void CheckYearTimer();
    // KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
    void CalCulateCellGenerationPerSecond();
    // Spin speed from the saved speed index (clamped to the table).
    void ObjectRotation();
    bool IsInterstitialDisplay() const { return false; }
    // True when an element of the "UI" layer lies under the pointer.
    static bool IsPointerOverUIElement(const engine::Scene& scene);
    // Every UI element under the pointer, top-most first.
    static std::vector<engine::RaycastResult> GetEventSystemRaycastResults(
        const engine::Scene& scene);
    // True when one of the hits lies on the "UI" layer.
    static bool IsPointerOverUIElement(const std::vector<engine::RaycastResult>& hits);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine RestPlayer(engine::Ref<engine::GameObject> ragdoll,
                               engine::Ref<engine::GameObject> current);
    engine::Routine ShowText(engine::Ref<engine::Text> label, std::string mainText);
    void FillScreenPort();
    void FillIdlePort();
    // The player record when no database is set (a scene without one).
    GameData spareGameData_;
    // The level's object, kept also while the template has no LevelController.
    engine::Ref<engine::GameObject> currentLevel_;
    bool idleLoaded_ = false;
    bool offlineOffered_ = false;
};
