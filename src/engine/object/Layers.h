#pragma once

#include <array>
#include <string_view>

namespace engine {

// Layer names by index, fixed for the whole program.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;

    // Index of a layer name, or -1.
    static constexpr int NameToLayer(std::string_view name) {
        for (int i = 0; i < static_cast<int>(kNames.size()); ++i)
            if (kNames[i] == name) return i;
        return -1;
    }
    // Name of a layer index, or "" for an unnamed one.
    static constexpr std::string_view LayerToName(int layer) {
        return layer >= 0 && layer < static_cast<int>(kNames.size()) ? kNames[layer] : "";
    }

private:
    static constexpr std::array<std::string_view, 8> kNames = {
        "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Ground", "Runner"};
};

}  // namespace engine
