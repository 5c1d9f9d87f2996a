#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Writes images as PNG files (screenshots, the gallery).
class PngWriter {
public:
    // Writes the image (bottom row first, as every Texture); false, logged, on failure.
    static bool Write(const std::string& path, const Texture& image);
    // The image as PNG file bytes; empty, logged, on failure.
    static std::vector<std::uint8_t> Encode(const Texture& image);
};

}  // namespace engine
