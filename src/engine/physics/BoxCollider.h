#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Creation values of a BoxCollider.
struct BoxColliderDef {
    // Full edge lengths in the object's local space (before its scale).
    Vector3 size = Vector3::one();
    Vector3 center{};
    bool isTrigger = false;
};

// An axis-aligned box in the object's local space.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(BoxColliderDef def = {})
        : Collider(Shape::Box, def.center, def.isTrigger), size_(def.size) {}
    // Full edge lengths before scale.
    Vector3 size() const { return size_; }
    void SetSize(Vector3 value) {
        size_ = value;
        ShapeChanged();
    }

private:
    Vector3 size_;
};

}  // namespace engine
