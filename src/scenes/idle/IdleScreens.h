#pragma once

#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

class IdleHub;
class UIEffects;

namespace scenes {

// The idle layer's UI: the gameplay screen (a screen under the screen manager, its root
// hidden until something displays it) and the effects object that floats texts and
// pictures above every screen.
class IdleScreens {
public:
    // The gameplay screen under the screen manager's object, wired to the port.
    static void BuildGameplay(engine::Transform& manager, const engine::Ref<IdleHub>& port);
    // The effects object, an upright column like the screen's over the canvas; build it last
    // so it draws on top.
    static UIEffects& BuildEffects(engine::Transform& canvas);
};

}  // namespace scenes
