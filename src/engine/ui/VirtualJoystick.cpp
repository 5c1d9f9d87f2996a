/*
 * Turns one captured pointer into a stick deflection and moves the background and handle to match.
 * A press stores the pointer id and the centre in local space, drags recompute the deflection from
 * that centre, and release restores the saved layout. While the capture lasts the axes come from
 * the drag alone; otherwise they come from the input module's steering.
 */
#include "engine/ui/VirtualJoystick.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiTree.h"

namespace engine {

Vector2 VirtualJoystick::Axes() const {
    if (dragging_) return drag_;
    if (!isActiveAndEnabled()) return {};
    const auto* input = engine().FindModule<Input>();
    return input != nullptr ? input->steering() : Vector2{};
}

float VirtualJoystick::GetAxis(std::string_view axis) const {
    if (axis == "Horizontal") return Horizontal();
    if (axis == "Vertical") return Vertical();
    return 0;
}

void VirtualJoystick::OnPointerDown(const PointerEventData& data) {
    if (dragging_) return;  // a second finger does not take over
    const auto space = UiTree::SpaceOf(gameObject());
    if (!space) return;
    dragging_ = true;
    pointerId_ = data.pointerId;
    center_ = space->ToLocal(data.position);
    drag_ = {};
    if (background) {
        // Remember where the scene put it, to return there on release.
        restAnchorMin_ = background->anchorMin();
        restAnchorMax_ = background->anchorMax();
        restPosition_ = background->anchoredPosition();
        const Vector3 offset = background->transform().localPosition();
        // With both anchors at the parent's minimum corner, the anchored position counts from
        // there, so the rectangle's minimum is subtracted. With a minimum of (-200, -100), a press
        // at (50, 20) and no offset, the result is (250, 120).
        background->SetAnchors({0, 0}, {0, 0});
        background->SetAnchoredPosition(center_ - space->rect.min() - Vector2{offset.x, offset.y});
    }
    if (handle) handle->SetAnchoredPosition({});
}

void VirtualJoystick::OnDrag(const PointerEventData& data) {
    if (dragging_ && data.pointerId == pointerId_) Follow(data.position);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& data) {
    if (dragging_ && data.pointerId == pointerId_) Release();
}

void VirtualJoystick::Follow(Vector2 screenPoint) {
    const auto space = UiTree::SpaceOf(gameObject());
    if (!space || handleRange <= 0) return;
    // With a range of 100, a pull of 150 to the right gives 1.5, clamped to 1.
    Vector2 v = Vector2::ClampMagnitude((space->ToLocal(screenPoint) - center_) / handleRange, 1);
    if (v.magnitude() < deadZone) v = {};
    drag_ = v;
    if (handle) handle->SetAnchoredPosition(v * handleRange);
}

void VirtualJoystick::Release() {
    dragging_ = false;
    drag_ = {};
    if (background) {
        background->SetAnchors(restAnchorMin_, restAnchorMax_);
        background->SetAnchoredPosition(restPosition_);
    }
    if (handle) handle->SetAnchoredPosition({});
}

void VirtualJoystick::Update() {
    // Keys and the gamepad show on the stick too.
    if (!dragging_ && handle) handle->SetAnchoredPosition(Axes() * handleRange);
}

// Axes() tests the drag before the enabled state, so a drag left open here would keep steering a
// disabled stick.
void VirtualJoystick::OnDisable() {
    if (dragging_) Release();
}

}  // namespace engine
