/*
 * Moves this object to the runner's clamped position on each update.
 */
#include "scenes/camera/FollowAnchor.h"

#include <algorithm>

#include "engine/object/Transform.h"

namespace scenes {

engine::Vector3 FollowAnchor::PointFor(engine::Vector3 runnerPosition) const {
    // std::clamp needs low <= high, so a reversed range collapses to its minimum.
    return {std::clamp(runnerPosition.x, minX, std::max(minX, maxX)), runnerPosition.y,
            std::clamp(runnerPosition.z, minZ, std::max(minZ, maxZ))};
}

void FollowAnchor::Update() {
    if (!runner) return;
    transform().SetPosition(PointFor(runner->position()));
}

}  // namespace scenes
