#pragma once

#include <memory>

#include "engine/object/AsyncOperation.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The loader scene's component: a short start routine, then the asynchronous load of the
// game scene, with a progress bar that never shows more than 0.8 (the switch is the rest).
class GameInit : public engine::Component {
public:
    // The game scene's build index.
    static constexpr int kGameScene = 1;

    // Set by the second step of the start routine.
    static inline engine::Ref<GameInit> instance;
    // The pending load, empty until it begins.
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
    // The bar (may be absent) and the version label, filled by the scene.
    engine::Ref<engine::Image> progressSlider;
    engine::Ref<engine::Text> versionText;

    void GameStart();
    void InitGame() { GameStart(); }
    // Shows "v-" followed by the application's version.
    void VersionText();
    // Deletes every key of the preference store.
    void ClearAll();

protected:
    void Start() override;
    void OnGUI() override;

private:
    engine::Routine StartRoutine();
};
