#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// Scene 0, the loader: the sky backdrop, the game's title, a progress bar and the version,
// with GameInit loading the game scene.
void BuildLoaderScene(engine::Scene& scene);

}  // namespace scenes
