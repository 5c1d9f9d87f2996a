#pragma once

namespace engine {

// What the last rendered frame cost the GPU front end.
struct RenderStats {
    int drawCalls = 0;
    int uiDrawCalls = 0;
    int meshInstances = 0;
    int particles = 0;
    int glyphs = 0;
    // CPU seconds spent reading the scene and building the instance lists (no GL calls).
    double prepareSeconds = 0;
    // CPU seconds of the UI pass, its two or three GL draws included.
    double uiSeconds = 0;
    // CPU seconds of the whole frame's rendering on the calling thread: the two above, the
    // GL calls that hand the frame to the driver, and a capture's read-back.
    double renderSeconds = 0;
};

}  // namespace engine
