#include "scenes/runner/TeamColouring.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"

namespace scenes {

engine::Color TeamColouring::OverallsFor(engine::Color wall) {
    // Why these: a shade deep enough that the paint in the gun and the container (the wall
    // colour itself, lighter) stands out on the suit, and light enough that the darkest team
    // colours do not turn black.
    constexpr float kShade = 0.72f, kLift = 0.04f;
    return {std::min(1.0f, wall.r * kShade + kLift), std::min(1.0f, wall.g * kShade + kLift),
            std::min(1.0f, wall.b * kShade + kLift), 1};
}

void TeamColouring::OnEnable() {
    appliedFor_ = {};
    if (ride && copyFrom) ride->text = copyFrom->text;
    Apply();
}

void TeamColouring::Apply() {
    LevelController* level = hub ? hub->currentLevelController.Get() : nullptr;
    if (level == nullptr || appliedFor_.Get() == level) return;
    appliedFor_ = engine::Ref<LevelController>(*level);
    const auto index = static_cast<std::size_t>(std::clamp(runnerIndex, 0, 2));
    if (overalls) overalls->SetColor("_Color", OverallsFor(level->colorSets[index].wallColor));
}

void TeamColouring::LateUpdate() {
    Apply();
    if (ride && rideOver) {
        engine::Transform& label = ride->transform();
        label.SetPosition(rideOver->position() + engine::Vector3(0, rideHeight, 0));
        label.SetRotation(engine::Quaternion::identity());
    }
}

}  // namespace scenes
