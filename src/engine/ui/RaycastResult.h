#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // The object's layer (5 is "UI").
    int layer = 0;
    // Sorting order of its canvas.
    int sortingOrder = 0;
    // Drawing position within all UI this frame (higher is on top).
    int depth = 0;
    Vector2 screenPosition;
    // The world raycaster that found it (a camera's, say); empty for UI elements.
    Ref<Component> raycaster;
    // Distance from the raycaster's camera; 0 for UI elements.
    float distance = 0;
};

}  // namespace engine
