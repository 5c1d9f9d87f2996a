/*
 * Passes the index and name of each entry in kGameLayers to the engine's Layers.
 */
#include "scenes/GameLayers.h"

#include "engine/object/Layers.h"

namespace scenes {

void NameGameLayers(engine::Layers& layers) {
    for (const GameLayer& layer : kGameLayers) layers.Name(layer.index, layer.name);
}

}  // namespace scenes
