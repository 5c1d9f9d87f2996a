/*
 * Holds the press flag and derives the tint afresh from the switch, the canvas groups and that
 * flag whenever one of them is reported changed. Disabling is the exception: it drops the press
 * and puts the graphic back to white.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) pressed_ = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnCanvasGroupChanged() {
    if (!CanvasGroup::AllowsInteraction(gameObject())) pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshTint();
}

// Unlike the press, a release is taken without asking IsInteractable, so the flag cannot stay set
// after interaction is turned off.
void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    if (targetGraphic) targetGraphic->SetTint(Color::white());
}

void Selectable::RefreshTint() {
    if (!targetGraphic) return;
    // Disabled wins over pressed.
    if (!interactable_ || !CanvasGroup::AllowsInteraction(gameObject()))
        targetGraphic->SetTint(disabledColor);
    else if (pressed_)
        targetGraphic->SetTint(pressedColor);
    else
        targetGraphic->SetTint(normalColor);
}

}  // namespace engine
