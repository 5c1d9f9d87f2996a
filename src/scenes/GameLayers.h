#pragma once

#include <string_view>

namespace engine {
class Layers;
}

namespace scenes {

// One of the game's own layers: the ground and the runners, above the engine's.
struct GameLayer {
    int index;
    std::string_view name;
};

// The game's layers, by index.
inline constexpr GameLayer kGameLayers[] = {{6, "Ground"}, {7, "Runner"}};

// Names the game's layers on the engine (the game scene does it as it builds).
void NameGameLayers(engine::Layers& layers);

}  // namespace scenes
