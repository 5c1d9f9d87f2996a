#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

// What a pointer event tells its handler. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    // Input::kMousePointerId for the mouse, else the finger id.
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    // Where the press began.
    Vector2 pressPosition;
    // The object whose graphic the pointer hit (the handler may sit on an ancestor).
    Ref<GameObject> hit;
    // The world raycaster (a camera's) that saw the hit; empty for UI elements.
    Ref<Component> raycaster;
};

}  // namespace engine
