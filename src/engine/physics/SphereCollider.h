#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Creation values of a SphereCollider.
struct SphereColliderDef {
    float radius = 0.5f;
    Vector3 center{};
    bool isTrigger = false;
};

// A sphere; its radius scales with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(SphereColliderDef def = {})
        : Collider(Shape::Sphere, def.center, def.isTrigger), radius_(def.radius) {}
    // Radius before scale.
    float radius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        ShapeChanged();
    }

private:
    float radius_;
};

}  // namespace engine
