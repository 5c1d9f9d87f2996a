#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// Base of interactive UI elements: the interactable switch and press feedback. While
// pressed, the target graphic is tinted with `pressedColor`; while not interactable (by its
// own switch or a canvas group above it), with `disabledColor`.
class Selectable : public Component, public PointerHandler {
public:
    // The graphic tinted to show the state (the object's own Graphic when left empty).
    Ref<Graphic> targetGraphic;
    // Tints for the normal, pressed and disabled states.
    Color normalColor = Color::white();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    // The object whose rectangle the focus ring goes round (this one when left empty), for
    // an element whose visible part is a child of a larger touch area.
    Ref<GameObject> focusFrame;

    // True when it reacts to pointers.
    bool interactable() const { return interactable_; }
    // Turns reactions to pointers on or off (a press under way is let go).
    void SetInteractable(bool value);
    // Interactable, allowed by its canvas groups, enabled and on an active object.
    bool IsInteractable() const;
    // Re-reads what the canvas groups above allow (a group calls it when it changes).
    void OnCanvasGroupChanged();
    // True between a press on it and the release.
    bool isPressed() const { return pressed_; }

    // Event system hooks: show the press and let go of it.
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    // The keyboard or gamepad pressed it while it had the focus.
    virtual void OnSubmit() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the state tint to the target graphic.
    void RefreshTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
