#include "scenes/SceneRegistry.h"

#include "engine/object/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/PreviewScene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager, GamePlayOptions play) {
    manager.AddScene(0, "Loader", BuildLoaderScene);
    manager.AddStagedScene(1, "Game", [play] { return GameSceneSteps(play); });
    // The walking preview of the town block, kept for looking at the art on its own.
    manager.AddScene(2, "Preview", BuildPreviewScene);
}

}  // namespace scenes
