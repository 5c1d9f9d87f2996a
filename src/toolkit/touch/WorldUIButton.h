#pragma once

#include "engine/object/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace WorldUI {

// A clickable object in the world: a camera's physics raycaster reaches it through the thin
// box collider on its object, and a click raises onClick.
class WorldUIButton : public engine::Component, public engine::PointerHandler {
public:
    engine::UiEvent<> onClick;

    // Whether the box collider that catches the pointer is on (false without one).
    bool Intractable() const;
    void SetIntractable(bool value);

    void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace WorldUI
