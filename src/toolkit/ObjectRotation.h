#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

// An endless spin driven from outside: while the parent object is switched on (its own
// flag), the object turns by `rotationVector` degrees per second in local space.
class ObjectRotation : public engine::Component {
public:
    engine::Vector3 rotationVector;

protected:
    void Update() override;
};
