#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

// The scene's directional light, shining along its object's forward axis. The renderer
// uses the first enabled one; without any it lights from above at a default angle.
class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1;
    // Light that reaches every surface regardless of direction.
    Color ambient = Color(0.42f, 0.45f, 0.52f);
    // Darkness of the blob shadows under characters, 0..1.
    float shadowStrength = 0.45f;
    // A soft light on edges that face away from the camera, so shapes stand off the ground.
    Color rimColor = Color::white();
    // 0 (none) to about 0.5.
    float rimStrength = 0;
};

}  // namespace engine
