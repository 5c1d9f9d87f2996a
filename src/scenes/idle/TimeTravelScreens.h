#pragma once

#include "scenes/ui/ScreenArt.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

class IdleHub;

namespace scenes {

// The time-travel shop and its result view: their templates and the two parents they are made
// under (over every screen of the canvas), handed to the idle port.
class TimeTravelScreens {
public:
    static void Build(engine::Transform& canvas, const ScreenArt& art, IdleHub& port);
    // The templates alone (galleries and tests make them under a parent of their own).
    static engine::Prefab ShopTemplate(const ScreenArt& art);
    static engine::Prefab ResultTemplate(const ScreenArt& art);
};

}  // namespace scenes
