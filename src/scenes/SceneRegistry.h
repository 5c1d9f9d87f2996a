#pragma once

#include <string_view>

#include "scenes/GameOptions.h"

namespace engine {
class SceneManager;
}

namespace scenes {

// Registers every scene of the program with its build index.
void RegisterScenes(engine::SceneManager& manager, const GameOptions& options = {});
// The build index of a scene by its command-line name ("loader", "game", "preview",
// "toolkit"), or -1.
int SceneIndex(std::string_view name);
// The command-line names, comma-separated, for messages.
std::string_view SceneNames();

}  // namespace scenes
