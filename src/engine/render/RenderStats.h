#pragma once

namespace engine {

// What the last rendered frame cost the GPU front end.
struct RenderStats {
    int drawCalls = 0;
    int uiDrawCalls = 0;
    int meshInstances = 0;
    int particles = 0;
    int glyphs = 0;
};

}  // namespace engine
