#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

// A spin that slows to a stop after each enabling: the rate factor starts at 5.5 and loses
// `decrement` every frame (not every second), so the spin lasts about 110 frames.
class ConstantRotation : public engine::Component {
public:
    // Spin axis and rate, degrees per second at factor 1.
    engine::Vector3 rotationVector{};
    // The current rate factor; reset to 5.5 on every enabling.
    float val = 6;
    // Decrease of `val` per frame.
    float decrement = 0.05f;

protected:
    void OnEnable() override;
    void Update() override;
};
