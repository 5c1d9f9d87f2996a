#pragma once

#include "scenes/GameOptions.h"

namespace engine {
class SceneManager;
}

namespace scenes {

// Registers every scene of the program with its build index.
void RegisterScenes(engine::SceneManager& manager, const GameOptions& options = {});

}  // namespace scenes
