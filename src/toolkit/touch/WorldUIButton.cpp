/*
 * Turns a pointer click into the onClick event, and keeps the clickable state in the object's box
 * collider instead of in a flag of its own.
 */
#include "toolkit/touch/WorldUIButton.h"

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace WorldUI {

bool WorldUIButton::Intractable() const {
    const auto* collider = gameObject().GetComponent<engine::BoxCollider>();
    return collider != nullptr && collider->enabled();
}

void WorldUIButton::SetIntractable(bool value) {
    if (auto* collider = gameObject().GetComponent<engine::BoxCollider>())
        collider->SetEnabled(value);
}

void WorldUIButton::OnPointerClick(const engine::PointerEventData&) { onClick.InvokeFrom(*this); }

}  // namespace WorldUI
