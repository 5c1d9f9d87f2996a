#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

// An endless spin whose rate is set from outside (the game rewrites the vector's y): while
// the parent object is switched on (its own flag), the object turns by `rotationVector`
// degrees per second in local space.
class ObjectRotation : public engine::Component {
public:
    // Degrees per second about each local axis.
    engine::Vector3 rotationVector{};

protected:
    void Update() override;
};
