/*
 * Keeps the press state and the camera between pointer events, and raises the hold event from the
 * frame update while both last. Each event is handed the camera before its listeners run.
 */
#include "toolkit/touch/DragAndDrop3D.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "toolkit/touch/PointerLookup.h"

namespace WorldUI {

void DragAndDrop3D::Awake() { targetTranform = engine::Ref<engine::Transform>(transform()); }

bool DragAndDrop3D::Intractable() const {
    const auto* collider = gameObject().GetComponent<engine::Collider>();
    return collider != nullptr && collider->enabled();
}

void DragAndDrop3D::SetIntractable(bool value) {
    if (value == m_intractable) return;
    m_intractable = value;
    // Cleared here because OnPointerUp returns early once the flag is off, and it stops the hold
    // reports.
    if (!value) isTouchDown = false;
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(value);
}

void DragAndDrop3D::OnPointerDown(const engine::PointerEventData& data) {
    if (!m_intractable) return;
    isTouchDown = true;
    cam = PointerLookup::CameraOf(data);
    onTouchDown.camera = cam;
    onTouchDown.InvokeFrom(*this, *this);
}

void DragAndDrop3D::OnPointerUp(const engine::PointerEventData&) {
    if (!m_intractable) return;
    isTouchDown = false;
    onTouchUp.camera = cam;
    onTouchUp.InvokeFrom(*this, *this);
    // Cleared last, so the release event could still be given the camera of the press.
    cam = {};
}

void DragAndDrop3D::Update() {
    // Without a camera there is no hold to report, so the press is forgotten.
    if (!cam) {
        isTouchDown = false;
        return;
    }
    if (!isTouchDown || !targetTranform) return;
    onTouchHold.camera = cam;
    onTouchHold.InvokeFrom(*this, *this);
}

}  // namespace WorldUI
