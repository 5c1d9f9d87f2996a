#pragma once

#include <cstdint>

namespace engine {

// A colour with 8-bit channels, as notification systems and image files take it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
