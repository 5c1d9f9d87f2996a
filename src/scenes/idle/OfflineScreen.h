#pragma once

#include "engine/object/Ref.h"
#include "scenes/ui/ScreenArt.h"

namespace engine {
class Transform;
}

class IdleHub;

namespace scenes {

// The offline-earnings screen under the screen manager: a modal card with the time away, the
// cells waiting, the two bigger offers and the collect button that shows after a short wait.
class OfflineScreen {
public:
    static void Build(engine::Transform& manager, const ScreenArt& art,
                      const engine::Ref<IdleHub>& port);
};

}  // namespace scenes
