#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace app {

// The program's desktop icon — a house under a paint splotch on a sky tile — described once
// as shapes on a 256-unit square, so the scalable file and every pixel size are the same
// drawing.
class AppIcon {
public:
    // The icon at `size` x `size` pixels, anti-aliased, with a transparent outside.
    static engine::Texture Render(int size);
    // The icon as an SVG document.
    static std::string Svg();
};

}  // namespace app
