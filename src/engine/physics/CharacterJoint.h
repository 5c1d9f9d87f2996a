#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Creation values of a CharacterJoint.
struct CharacterJointDef {
    // The body this object's body hangs from.
    Ref<Rigidbody> connectedBody;
    // Pivot in this object's local space.
    Vector3 anchor{};
    // Twist axis in this object's local space.
    Vector3 axis = Vector3::up();
    // Largest bend away from the axis, degrees.
    float swingLimit = 40.0f;
    // Largest turn about the axis, degrees.
    float twistLimit = 20.0f;
};

// A ball joint with a swing cone and a twist limit (shoulders, hips, neck) between the
// Rigidbody on this object and a connected body. Linked bodies do not collide.
class CharacterJoint final : public Component {
public:
    explicit CharacterJoint(CharacterJointDef def) : def_(std::move(def)) {}
    ~CharacterJoint() override;

    // The joint's settings, as made.
    const CharacterJointDef& settings() const { return def_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    CharacterJointDef def_;
    std::uint64_t physicsId_ = 0;
};

}  // namespace engine
