#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace scenes {

// A short shake of the camera, sideways and in depth only (its height stays the follow
// camera's), that dies away. It sits on the camera after the follow step's component and moves
// the camera from wherever the follow step put it this frame; the race never reads the
// camera, so the shake is for the eye only.
class CameraShake : public engine::Component {
public:
    // Largest swing in metres, how long a full kick lasts and how fast it shakes.
    float amplitude = 0.22f;
    float seconds = 0.4f;
    float frequency = 23;

    // Starts a shake of the given strength (1 full), or makes a running one stronger.
    void Kick(float strength = 1);
    // The offset the shake adds now.
    engine::Vector3 offset() const { return applied_; }

protected:
    void LateUpdate() override;

private:
    float left_ = 0, strength_ = 0, clock_ = 0;
    engine::Vector3 applied_{}, written_{};
};

}  // namespace scenes
