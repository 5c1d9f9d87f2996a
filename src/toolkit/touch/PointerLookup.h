#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Engine;
}

// What the touch helpers ask about a pointer beyond its event.
struct PointerLookup {
    // The camera whose raycaster saw the event; empty for a user-interface element.
    static engine::Ref<engine::Camera> CameraOf(const engine::PointerEventData& data);
    // Where the pointer with this id is this frame, while it is held or was released in it.
    static std::optional<engine::Vector2> PositionOf(const engine::Engine& engine, int pointerId);
};
