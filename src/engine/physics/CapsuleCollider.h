#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Creation values of a CapsuleCollider.
struct CapsuleColliderDef {
    float radius = 0.5f;
    // Full length including both caps; never less than two radii.
    float height = 2.0f;
    // Local axis of the length: 0 = x, 1 = y, 2 = z.
    int direction = 1;
    Vector3 center{};
    bool isTrigger = false;
};

// A capsule (a cylinder with hemispherical caps) along one local axis.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(CapsuleColliderDef def = {})
        : Collider(Shape::Capsule, def.center, def.isTrigger),
          radius_(def.radius),
          height_(def.height),
          direction_(def.direction) {}
    // Radius before scale.
    float radius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        ShapeChanged();
    }
    // Full length before scale, caps included.
    float height() const { return height_; }
    void SetHeight(float value) {
        height_ = value;
        ShapeChanged();
    }
    // Local axis of the length: 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }

private:
    float radius_;
    float height_;
    int direction_;
};

}  // namespace engine
