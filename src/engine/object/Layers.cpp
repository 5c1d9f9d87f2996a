/*
 * Keeps a fixed table of layer names, where an empty string marks an unnamed layer.
 */
#include "engine/object/Layers.h"

#include <cassert>

namespace engine {
namespace {

constexpr int kEngineLayers = 6;

}  // namespace

Layers::Layers() {
    names_[Default] = "Default";
    names_[1] = "TransparentFX";
    names_[IgnoreRaycast] = "Ignore Raycast";
    names_[4] = "Water";
    names_[UI] = "UI";
}

void Layers::Name(int layer, std::string_view name) {
    assert(layer >= kEngineLayers && layer < Count && "name a layer above the engine's own");
    // Still refuses the index when NDEBUG removes the assert; 6 to 31 are accepted.
    if (layer < kEngineLayers || layer >= Count) return;
    names_[layer] = std::string(name);
}

int Layers::NameToLayer(std::string_view name) const {
    // Without this, "" would match the first unnamed slot, 3 at start-up. For duplicate names the
    // lowest index wins.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (names_[i] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) const {
    return layer >= 0 && layer < Count ? std::string_view(names_[layer]) : std::string_view();
}

}  // namespace engine
