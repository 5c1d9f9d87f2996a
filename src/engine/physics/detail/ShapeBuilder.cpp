/*
 * Turns a collider's geometry into Bullet shapes in two stages. A collider is first reduced to a
 * ShapeKey that already holds world-scaled sizes, and MakeShape then builds the shape from the key
 * alone, so equal keys give equal shapes. A standalone collider pairs its key with StandalonePose,
 * while ChildKey adds the offset and turn needed inside a body's compound.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics_detail {

namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Sizes and scale are taken as absolute values, so mirroring cannot turn a shape inside out: a box
// of size (2, 1, 1) under scale (-3, 1, 1) gets half extents (3, 0.5, 0.5).
Vector3 Dims(const Collider& c) {
    const Vector3 s = Abs(c.transform().lossyScale());
    switch (c.shape()) {
        case Collider::Shape::Box:
            return Vector3::Scale(Abs(static_cast<const BoxCollider&>(c).size()), s) * 0.5f;
        case Collider::Shape::Sphere:
            return {std::fabs(static_cast<const SphereCollider&>(c).radius()) *
                        std::max({s.x, s.y, s.z}),
                    0, 0};
        case Collider::Shape::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            const int axis = std::clamp(cap.direction(), 0, 2);
            // The radius follows the larger scale across the axis, and the height never drops
            // below two radii. With radius 0.5, height 2, direction 1 and scale (2, 1, 1), r is 1
            // and h is 2, which leaves just a ball.
            float across = 0;
            for (int k = 0; k < 3; ++k)
                if (k != axis) across = std::max(across, Axis(s, k));
            const float r = std::fabs(cap.radius()) * across;
            const float h = std::max(std::fabs(cap.height()) * Axis(s, axis), 2 * r);
            return {r, h, static_cast<float>(axis)};
        }
        case Collider::Shape::Plane:
            return {};
    }
    return {};
}

}  // namespace

ShapeKey StandaloneKey(const Collider& collider, std::uint64_t id) {
    return {
        .kind = collider.shape(), .dims = Dims(collider), .position = {}, .rotation = {}, .id = id};
}

ShapeKey ChildKey(const Collider& collider, const Transform& body, std::uint64_t id) {
    const Transform& t = collider.transform();
    const Quaternion inverse = Quaternion::Inverse(body.rotation());
    const Vector3 center = t.TransformPoint(collider.center());
    ShapeKey key = StandaloneKey(collider, id);
    // Only the body's rotation and position are undone, not its scale, because the offset must
    // stay in world units like the sizes.
    key.position = inverse * (center - body.position());
    // On the body's own transform the turn is exactly identity; computing it could leave rounding
    // noise that makes equal keys compare unequal.
    key.rotation = (&t == &body) ? Quaternion::identity() : (inverse * t.rotation()).normalized();
    return key;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeKey& key) {
    // Degenerate sizes would give Bullet inverted bounds; a millimetre is the floor.
    constexpr float kMin = 1e-3f;
    switch (key.kind) {
        case Collider::Shape::Box:
            return std::make_unique<btBoxShape>(btVector3(std::max(key.dims.x, kMin),
                                                          std::max(key.dims.y, kMin),
                                                          std::max(key.dims.z, kMin)));
        case Collider::Shape::Sphere:
            return std::make_unique<btSphereShape>(std::max(key.dims.x, kMin));
        case Collider::Shape::Capsule: {
            const float r = std::max(key.dims.x, kMin);
            // Bullet's capsule height excludes the two caps: r 0.5 and full height 2 give a
            // cylinder of 1. The clamp matters when raising r to the floor makes the caps longer
            // than the height.
            const float cylinder = std::max(key.dims.y - 2 * r, 0.0f);
            const int axis = static_cast<int>(key.dims.z);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case Collider::Shape::Plane:
            return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    }
    return std::make_unique<btSphereShape>(kMin);
}

// A plane counts as concave in Bullet and gives false, as does a compound nested in a compound; an
// empty compound gives true.
bool ConvexParts(const btCollisionShape& shape) {
    if (!shape.isCompound()) return shape.isConvex();
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int k = 0; k < compound.getNumChildShapes(); ++k)
        if (!compound.getChildShape(k)->isConvex()) return false;
    return true;
}

btTransform StandalonePose(const Collider& collider) {
    const Transform& t = collider.transform();
    return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(collider.center())));
}

}  // namespace engine::physics_detail
