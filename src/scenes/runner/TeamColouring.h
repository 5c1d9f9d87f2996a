#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
class TextLabel;
class Transform;
}  // namespace engine
class LevelController;
class LevelHub;

namespace scenes {

// Dresses a runner, or the body a car knocked down, in its team's colour for the level in play:
// the overalls take a deep shade of the team's wall colour, so that who is who reads from
// across the block at a glance. A knocked-down body can also carry a name label that rides
// upright over its hips while it tumbles (the player's "You"). Presentation only: nothing of
// the race reads what this sets.
class TeamColouring : public engine::Component {
public:
    engine::Ref<LevelHub> hub;
    int runnerIndex = 0;
    // The overalls' material (shared by the torso and the limbs).
    std::shared_ptr<engine::Material> overalls;
    // The riding label and the body part it rides over, both optional; `copyFrom` gives its
    // text when the body appears (the live runner's own label).
    engine::Ref<engine::TextLabel> ride;
    engine::Ref<engine::Transform> rideOver;
    engine::Ref<engine::TextLabel> copyFrom;
    float rideHeight = 1.3f;

    // The overalls' colour for a team's wall colour.
    static engine::Color OverallsFor(engine::Color wall);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply();
    engine::Ref<LevelController> appliedFor_;
};

}  // namespace scenes
