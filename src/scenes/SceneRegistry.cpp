#include "scenes/SceneRegistry.h"

#include "engine/object/SceneManager.h"
#include "scenes/PreviewScene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager) {
    manager.AddScene(0, "Preview", BuildPreviewScene);
}

}  // namespace scenes
