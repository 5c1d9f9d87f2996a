#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/PointerRaycaster.h"

namespace engine {

// Lets the event system reach world objects: put it on an object with a Camera, and
// pointer presses that miss the UI go to the PointerHandler on (or above) the nearest
// collider under the pointer, seen through that camera. Does nothing without a camera on
// its object or a physics world in the scene.
class PhysicsRaycaster : public Component, public PointerRaycaster {
public:
    // Layers whose colliders it can hit (bit per layer).
    unsigned eventMask = ~0u;
    // Farthest distance a hit may lie at.
    float maxDistance = 500;

    // Casts the ray through the screen point from the camera.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
