#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A clickable UI element: a press and release over it (or a key press while it has the
// focus), while interactable and while the event system is on, runs every onClick listener
// once.
class Button : public Selectable {
public:
    // Listeners run on each click.
    UiEvent<> onClick;

    // Runs onClick when interactable.
    void OnPointerClick(const PointerEventData& data) override;
    // Return, Space or the pad's A on the focused button click it.
    void OnSubmit() override;
};

}  // namespace engine
