/*
 * Pointer clicks and submits take the same path, invoking the listeners only while the button is
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.InvokeFrom(*this);
}

void Button::OnSubmit() {
    if (!IsInteractable()) return;
    onClick.InvokeFrom(*this);
}

}  // namespace engine
