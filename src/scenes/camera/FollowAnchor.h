#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace scenes {

// The point the follow camera follows: it keeps the runner's height and depth but moves
// sideways only `sideways` as far as the runner does, so the camera travels less than the
// runner across the narrow portrait view and the houses at both ends stay on screen. It
// moves in Update, before the camera's follow step.
class FollowAnchor : public engine::Component {
public:
    engine::Ref<engine::Transform> runner;
    float sideways = 0.35f;

protected:
    void Update() override;
};

}  // namespace scenes
