#pragma once

#include "scenes/GamePlayOptions.h"

namespace engine {
class SceneManager;
}

namespace scenes {

// Registers every scene of the program with its build index; `play` says how the game scene
// is played.
void RegisterScenes(engine::SceneManager& manager, GamePlayOptions play = {});

}  // namespace scenes
