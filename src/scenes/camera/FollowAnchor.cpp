/*
 * Moves its own transform to PointFor the runner's position, staying put without a runner.
 */
#include "scenes/camera/FollowAnchor.h"

#include "engine/object/Transform.h"

namespace scenes {

void FollowAnchor::Update() {
    if (!runner) return;
    transform().SetPosition(PointFor(runner->position()));
}

}  // namespace scenes
