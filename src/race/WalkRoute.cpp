/*
 * Gives a runner its next corner from a path kept between calls. A new level rebuilds the grid and
 * drops that path, so planning has to come after the level check; corners already reached are then
 * removed from the front.
 */
#include "race/WalkRoute.h"

#include <cmath>

#include "engine/object/Scene.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"

using engine::Vector3;

namespace {

// Corners closer than this count as reached.
constexpr float kReach = 0.35f;
constexpr double kReplanSeconds = 1.0;

float Distance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

Vector3 WalkRoute::Next(Vector3 from, Vector3 goal, double now) {
    LevelHub* hub = hub_.Get();
    if (hub == nullptr) return goal;
    LevelController* level = hub->currentLevelController.Get();
    // built_ forces the first build when no level is in play, since both pointers are then null
    // and compare equal.
    if (!built_ || level != level_.Get()) {
        // A new level: its layout stands now.
        level_ = level != nullptr ? engine::Ref<LevelController>(*level)
                                  : engine::Ref<LevelController>();
        built_ = true;
        grid_.Build(hub->scene(), area_);
        path_.clear();
    }
    if (path_.empty() || Distance(goal, pathGoal_) > 0.3f || now >= replanAt_) {
        grid_.Path(from, goal, path_);
        pathGoal_ = goal;
        replanAt_ = now + kReplanSeconds;
        // With no way found, the runner heads straight for the goal.
        if (path_.empty()) path_.push_back(goal);
    }
    while (!path_.empty() && Distance(from, path_.front()) < kReach) path_.erase(path_.begin());
    return path_.empty() ? goal : path_.front();
}
