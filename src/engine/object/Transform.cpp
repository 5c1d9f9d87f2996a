/*
 * Stores each pose relative to its parent and derives world values by walking the parent chain on
 * request, with nothing cached. Setters for world values convert into the parent's space and end
 * in the local setters, which pass through Touch so that the version counters move. SetParent
 * keeps parent and child links in step and refuses cycles; the upward loops rely on that to end.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

namespace engine {

// Only this transform's own counter grows; descendants notice through poseVersion, which adds up
// the chain.
void Transform::Touch() {
    ++localVersion_;
    ++gameObject().scene().poseEpoch_;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    Touch();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    // Each level applies scale, then rotation, then offset. A root at (5, 0, 0) with scale 2 and
    // no rotation turns (1, 0, 0) into (7, 0, 0).
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        p = t->localRotation_ * Vector3::Scale(p, t->localScale_) + t->localPosition_;
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The recursion undoes the outermost ancestor first, the reverse of TransformPoint: x = 7
    // gives (7 - 5) / 2 = 1. An axis scaled by zero yields 0 instead of a division by zero.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_)
        s = Vector3::Scale(s, t->localScale_);
    return s;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 dir = worldPoint - position();
    // A target at this transform's own position gives no direction, so the rotation stays as it
    // is.
    if (dir.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A transform cannot become a child of itself or of one of its descendants.
    if (newParent != nullptr && newParent->IsChildOf(*this)) return;
    // Read before the links change, since both walk the current chain; they are restored below
    // through the new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Without the jump a sum could repeat: version 3 under a chain of 5 totals 8, and after moving
    // under a chain of 4 with one Touch it is 8 again.
    localVersion_ += 1u << 20;  // a new chain: make the summed version jump
    Touch();
    ++gameObject().scene().structureVersion_;
    gameObject().RefreshActive();
}

Transform& Transform::GetChild(std::size_t index) const {
    assert(index < children_.size());
    return *children_[index];
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name == childName) return c;
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                    siblings.begin());
}

// Only the order among siblings changes, so no version counter moves; a root is left alone.
void Transform::SetAsLastSibling() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin(), this);
}

std::uint64_t Transform::poseVersion() const {
    std::uint64_t v = 0;
    for (const Transform* t = this; t != nullptr; t = t->parent_) v += t->localVersion_;
    return v;
}

}  // namespace engine
