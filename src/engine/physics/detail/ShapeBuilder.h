#pragma once

// Private to the physics module: collider geometry to Bullet shapes.

#include <memory>

#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::physics_detail {

// The key of a collider's shape in world scale; position and rotation left at zero.
ShapeKey StandaloneKey(const Collider& collider, std::uint64_t id);
// The key of a collider as a child of a body: its offset and turn in the body's frame.
ShapeKey ChildKey(const Collider& collider, const Transform& body, std::uint64_t id);
// The Bullet shape for a key.
std::unique_ptr<btCollisionShape> MakeShape(const ShapeKey& key);
// World pose of a standalone collider's shape centre.
btTransform StandalonePose(const Collider& collider);
// True for a convex shape or a compound of convex shapes: its overlaps can be told from
// distances alone.
bool ConvexParts(const btCollisionShape& shape);

}  // namespace engine::physics_detail
