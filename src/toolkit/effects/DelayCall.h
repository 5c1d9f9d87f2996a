#pragma once

#include "engine/object/Component.h"
#include "engine/ui/UiEvent.h"

// Holds one parameterless event bound in the scene, for other objects to raise.
class DelayCall : public engine::Component {
public:
    // The held event.
    engine::UiEvent<> onEvent;
};
