#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An RGBA8 image made by our own code (icons, sprites, rounded boxes). Rows run bottom to
// top. The renderer uploads it on first use and again whenever `version` changes.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    std::uint32_t version = 0;
};

}  // namespace engine
