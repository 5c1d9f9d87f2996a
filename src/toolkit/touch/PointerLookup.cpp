/*
 * Answers two questions about a pointer: which camera sits on the object that holds the event's
 * raycaster, and where the input module has the pointer now.
 */
#include "toolkit/touch/PointerLookup.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

engine::Ref<engine::Camera> PointerLookup::CameraOf(const engine::PointerEventData& data) {
    engine::Camera* camera =
        data.raycaster ? data.raycaster->gameObject().GetComponent<engine::Camera>() : nullptr;
    return camera ? engine::Ref<engine::Camera>(*camera) : engine::Ref<engine::Camera>();
}

std::optional<engine::Vector2> PointerLookup::PositionOf(const engine::Engine& engine,
                                                         int pointerId) {
    const auto* input = engine.FindModule<engine::Input>();
    if (!input) return std::nullopt;
    // A listed pointer that is neither held nor just released is passed over, so its last position
    // is not returned.
    for (const engine::PointerState& p : input->pointers())
        if (p.id == pointerId && (p.held || p.up)) return p.position;
    return std::nullopt;
}
