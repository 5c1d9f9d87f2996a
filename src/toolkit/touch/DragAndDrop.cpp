/*
 * Pointer events open and close a drag, and the frame update carries it out. A press records the
 * pointer and the camera that saw it; each update then projects that pointer into the world
 * through the camera and moves the object there.
 */
#include "toolkit/touch/DragAndDrop.h"

#include <optional>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "toolkit/touch/PointerLookup.h"

namespace WorldUI {

void DragAndDrop::Awake() { targetTranform = engine::Ref<engine::Transform>(transform()); }

// Answers from the collider itself, not from the flag that SetIntractable keeps.
bool DragAndDrop::Intractable() const {
    const auto* collider = gameObject().GetComponent<engine::BoxCollider>();
    return collider != nullptr && collider->enabled();
}

void DragAndDrop::SetIntractable(bool value) {
    if (value == m_intractable) return;
    m_intractable = value;
    // Cleared here because OnPointerUp returns early once the flag is off.
    if (!value) isTouchDown = false;
    if (auto* collider = gameObject().GetComponent<engine::BoxCollider>())
        collider->SetEnabled(value);
}

void DragAndDrop::OnPointerDown(const engine::PointerEventData& data) {
    if (!m_intractable) return;
    isTouchDown = true;
    pointerId_ = data.pointerId;
    onTouchDown.InvokeFrom(*this, *this);
    cam = PointerLookup::CameraOf(data);
}

void DragAndDrop::OnPointerUp(const engine::PointerEventData&) {
    if (!m_intractable) return;
    isTouchDown = false;
    onTouchUp.InvokeFrom(*this, *this);
    // Dropped after the listeners ran; without a camera, Update does nothing more until the next
    // press.
    cam = {};
}

void DragAndDrop::Update() {
    // A press that yields no camera cannot be projected, so the drag ends here.
    if (!cam) {
        isTouchDown = false;
        return;
    }
    if (!isTouchDown || !targetTranform) return;
    const std::optional<engine::Vector2> pointer = PointerLookup::PositionOf(engine(), pointerId_);
    // With no position for the pointer this frame, the object stays put and the drag remains open.
    if (!pointer) return;
    const auto w = static_cast<float>(engine().screen().width);
    const auto h = static_cast<float>(engine().screen().height);
    const engine::Vector3 position = targetTranform->position();
    // The pointer is taken at the object's own depth in front of the camera, so that the
    // object stays under the finger whatever the camera's distance.
    const float depth = cam->WorldToScreenPoint(position, w, h).z;
    const engine::Vector3 world = cam->ScreenToWorldPoint({pointer->x, pointer->y, depth}, w, h);
    targetTranform->SetPosition({world.x, world.y, position.z});
}

}  // namespace WorldUI
