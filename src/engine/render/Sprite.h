#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture, drawn by UI images and world sprite renderers.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    // Region in texture coordinates 0..1 (x, y, width, height).
    Rect uv{0, 0, 1, 1};
};

}  // namespace engine
