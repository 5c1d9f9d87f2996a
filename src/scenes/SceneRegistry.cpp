#include "scenes/SceneRegistry.h"

#include <array>
#include <utility>

#include "engine/object/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/PreviewScene.h"
#include "scenes/toolkit/ToolkitScene.h"

namespace scenes {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 4> kNames{
    {{"loader", 0}, {"game", 1}, {"preview", 2}, {"toolkit", 3}}};

}  // namespace

void RegisterScenes(engine::SceneManager& manager, const GameOptions& options) {
    manager.AddScene(0, "Loader", BuildLoaderScene);
    manager.AddStagedScene(1, "Game", [options] { return GameSceneSteps(options); });
    // The walking preview of the town block, kept for looking at the art on its own.
    manager.AddScene(2, "Preview", BuildPreviewScene);
    // One of each touch and effect helper, logging what they see, for people and scripts.
    manager.AddScene(3, "Toolkit", BuildToolkitScene);
}

int SceneIndex(std::string_view name) {
    for (const auto& [known, index] : kNames)
        if (known == name) return index;
    return -1;
}

std::string_view SceneNames() { return "loader, game, preview, toolkit"; }

}  // namespace scenes
