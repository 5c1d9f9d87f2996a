#pragma once

#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A floating on-screen stick. A press anywhere on the joystick's rectangle moves the
// background there; dragging moves the handle up to `handleRange` away and sets the axes
// "Horizontal" and "Vertical" (-1..1, length at most 1). Releasing centres it again.
// Without a drag the axes follow the keyboard and gamepad steering of the Input module.
class VirtualJoystick : public Component, public PointerHandler {
public:
    // The ring that jumps to the press point (a child of the joystick).
    Ref<RectTransform> background;
    // The knob (a child of the background, anchored at its centre).
    Ref<RectTransform> handle;
    // Layout units of full deflection.
    float handleRange = 100;
    // Deflection (0..1) below which the axes read 0.
    float deadZone = 0;

    // The "Horizontal" axis, -1..1.
    float Horizontal() const { return Axes().x; }
    // The "Vertical" axis, -1..1.
    float Vertical() const { return Axes().y; }
    // Both axes.
    Vector2 Axes() const;
    // "Horizontal" or "Vertical"; 0 for other names.
    float GetAxis(std::string_view axis) const;
    // True while a pointer drags the stick.
    bool isDragging() const { return dragging_; }

    // Event system hooks: press, drag and release move the stick.
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Follow(Vector2 screenPoint);
    void Release();

    Vector2 drag_;
    bool dragging_ = false;
    int pointerId_ = 0;
    Vector2 center_;
    Vector2 restAnchorMin_, restAnchorMax_, restPosition_;
};

}  // namespace engine
