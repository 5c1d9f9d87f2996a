#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// Layer names by index. The engine names the layers it uses itself; a game names its own at
// start-up (Engine::layers().Name), so the engine holds no game's words.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;

    // The engine's own names: "Default", "TransparentFX", "Ignore Raycast", "Water", "UI".
    Layers();

    // Names layer `layer` (0 to Count - 1; an engine layer keeps its name).
    void Name(int layer, std::string_view name);
    // Index of a layer name, or -1.
    int NameToLayer(std::string_view name) const;
    // Name of a layer index, or "" for an unnamed one.
    std::string_view LayerToName(int layer) const;

private:
    std::array<std::string, Count> names_;
};

}  // namespace engine
