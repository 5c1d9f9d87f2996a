#pragma once

#include "engine/object/Ref.h"
#include "scenes/ui/ScreenArt.h"

namespace engine {
class Transform;
}

class GameManager;
class ScreenHub;

namespace scenes {

// The game's UI under its canvas: the in-level overlay, the screen manager and its screens
// (main, level results, idle gameplay, settings, popup) and the idle effects above them, each
// screen a component on an always-active holder whose root starts hidden. Wires the screens to
// the hub's port and the hub to the overlay.
class GameScreens {
public:
    static void Build(engine::Transform& canvas, const ScreenArt& art,
                      const engine::Ref<GameManager>& hub, const engine::Ref<ScreenHub>& port);
};

}  // namespace scenes
