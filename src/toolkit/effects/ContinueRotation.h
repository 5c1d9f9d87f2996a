#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

// An endless spin at `speed` degrees per second about each local axis.
class ContinueRotation : public engine::Component {
public:
    // Degrees per second about x, y and z.
    engine::Vector3 speed{1, 1, 1};
    // Turns once by a random multiple (-10..10) of `speed` before the first frame.
    bool randomInStart = false;

protected:
    void Start() override;
    void Update() override;
};
