#pragma once

#include "engine/object/Ref.h"
#include "scenes/ui/ScreenArt.h"

namespace engine {
class Transform;
}

class ScreenHub;

namespace scenes {

// The two cards that close a level, each a modal card over the dimmed, frozen level: the
// win's stars, level number, bonus offer, next level and no thanks; the loss's badge, level
// number, skip and retry offers and no thanks. Each screen sits on an always-active holder
// under the screen manager, with its root hidden.
class ResultScreens {
public:
    static void Build(engine::Transform& manager, const ScreenArt& art,
                      const engine::Ref<ScreenHub>& port);
};

}  // namespace scenes
