/*
 * Shows the version, lets six frames and one second pass, then starts loading the game scene.
 * OnGUI steers the bar by asyncOperation: while it is empty the bar creeps up, and once GameStart
 * has set it the bar follows the load.
 */
#include "hub/GameInit.h"

#include <algorithm>
#include <string>

#include "core/data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GameInit::Start() {
    VersionText();
    StartCoroutine(StartRoutine(), "StartRoutine");
}

engine::Routine GameInit::StartRoutine() {
    engine::Debug::Log("GameInit: wait 1 frame");
    co_await engine::NextFrame{};
    instance = engine::Ref<GameInit>(*this);
    for (int i = 0; i < 5; ++i) {
        engine::Debug::Log("GameInit: wait 1 frame");
        co_await engine::NextFrame{};
    }
    engine::Debug::Log("GameInit: wait 1 second");
    co_await engine::Seconds{1};
    GameStart();
}

void GameInit::GameStart() {
    engine::Debug::Log("GameInit: loading scene " + std::to_string(kGameScene));
    asyncOperation = engine().scenes().LoadSceneAsync(kGameScene);
}

void GameInit::VersionText() {
    if (!versionText) return;
    versionText->gameObject().SetActive(true);
    versionText->text = "v-" + engine().platform().device().applicationVersion();
}

void GameInit::ClearAll() { DataManager::DeleteAllData(); }

void GameInit::OnGUI() {
    if (!progressSlider) return;
    const float fill = progressSlider->fillAmount();
    // Until the load begins, the bar creeps with unscaled time and stops at 0.4. Afterwards the
    // larger of progress and fill wins, so the bar never steps back: progress 0.1 with fill 0.3
    // stays at 0.3.
    if (!asyncOperation)
        progressSlider->SetFillAmount(std::min(0.4f, fill + time().unscaledDeltaTime * 0.001f));
    else
        progressSlider->SetFillAmount(
            std::clamp(std::max(asyncOperation->progress(), fill), 0.0f, 0.8f));
}
