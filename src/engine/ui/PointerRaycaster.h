#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Finds objects outside the UI under a screen point, so the event system can send pointer
// events to world objects too (a camera's physics raycaster, say). A component that
// implements it registers with UiRegistry::AddRaycaster when it wakes and leaves with
// UiRegistry::RemoveFromScene when destroyed. UI hits always come before its hits.
class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    // Appends the objects under the point, nearest first (set `raycaster` and `distance`).
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) = 0;
};

}  // namespace engine
