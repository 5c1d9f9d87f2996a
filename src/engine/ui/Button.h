#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A clickable UI element: a press and release over it, while interactable and while the
// event system is on, runs every onClick listener once.
class Button : public Selectable {
public:
    // Listeners run on each click.
    UiEvent<> onClick;

    // Runs onClick when interactable.
    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
