#pragma once

#include <vector>

#include "engine/object/SceneManager.h"
#include "scenes/GameOptions.h"

namespace scenes {

// Scene 1, the game, as the steps of its build: meshes, sounds, pictures, the font's
// glyphs, the world, the hub and the screens. The loader's asynchronous load runs one step
// per frame, so its progress is the work actually done.
std::vector<engine::SceneBuildStep> GameSceneSteps(const GameOptions& options = {});

}  // namespace scenes
