#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

// Position, rotation and scale of an object, and its place in the hierarchy. Every
// GameObject has exactly one, made with it. World values are derived from the parent chain.
class Transform : public Component {
public:
    // --- Local values (relative to the parent) ---
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    // Local rotation as Euler angles in degrees.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // --- World values ---
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Approximate world scale (product of the chain's local scales).
    Vector3 lossyScale() const;

    // Directions of the local axes in world space.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    // Moves by a world-space offset.
    void Translate(Vector3 offset) { SetPosition(position() + offset); }
    // Rotates by Euler angles in degrees around the local axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(degrees)); }
    // Turns so that forward points at a world point.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    // Local point to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Local direction to world space (rotation only).
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    // --- Hierarchy ---
    // The parent, or nullptr at the root.
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    // The child at index (asserts on a bad index).
    Transform& GetChild(std::size_t index) const;
    // The first direct child with that name, or nullptr.
    Transform* Find(std::string_view childName) const;
    // The topmost ancestor (itself at the root).
    Transform& root();
    // True when this is `ancestor` or lies under it.
    bool IsChildOf(const Transform& ancestor) const;
    // Position among the parent's children.
    std::size_t GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Bumped on every change of this transform's or an ancestor's pose; lets systems such
    // as physics notice scripted moves cheaply.
    std::uint64_t poseVersion() const;

private:
    friend class GameObject;
    friend class Scene;
    void Touch();

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;       // kept in step with children_ of the parent
    std::vector<Transform*> children_;  // owned by the scene; removed before destruction
    std::uint64_t localVersion_ = 0;
};

}  // namespace engine
