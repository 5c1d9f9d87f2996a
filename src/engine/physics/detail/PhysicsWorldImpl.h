#pragma once

// Private to the physics module: the Bullet side of PhysicsWorld. Nothing outside
// src/engine/physics includes this header, so Bullet stays out of the game's view.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace physics_detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

// What a shape is made of; a change of any field rebuilds it.
struct ShapeKey {
    Collider::Shape kind = Collider::Shape::Box;
    Vector3 dims;      // box half extents; sphere (r); capsule (r, full height, axis)
    Vector3 position;  // child offset in the body (zero for a standalone collider)
    Quaternion rotation;
    std::uint64_t id = 0;
    bool operator==(const ShapeKey&) const = default;
};

// One collider as the world holds it.
struct ColliderSlot {
    Ref<Collider> collider;
    std::uint64_t id = 0;
};

// Hung on every Bullet collision object through its user pointer.
struct ObjectInfo {
    Motion motion = Motion::Static;
    bool trigger = false;
    int layer = 0;
    std::uint64_t bodyId = 0;  // the owning body's registration id, 0 when static
    int bodySlot = -1;
    // Bodies of one ragdoll share a non-zero group and pass through each other.
    std::uintptr_t group = 0;
    Ref<Rigidbody> body;
    std::vector<ColliderSlot> colliders;  // compound children in order, or the one collider
};

// A Rigidbody with the solid colliders that move with it.
struct BodyEntry {
    Ref<Rigidbody> rigidbody;
    std::uint64_t id = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::unique_ptr<btRigidBody> body;
    ObjectInfo info;
    std::vector<ShapeKey> keys;
    std::uint64_t poseVersion = 0;
    // The transform's pose version at the end of the last frame: a kinematic body whose
    // transform changed after it was moved in the fixed phase (FixedUpdate, callbacks).
    std::uint64_t frameEndVersion = 0;
    // A kinematic body's pose at the last step: where its motion into this step starts.
    btTransform stepPose = btTransform::getIdentity();
    Vector3 preStepVelocity;
    int depth = 0;
    bool inWorld = false;
    bool flagsDirty = true;  // kinematic, mass, constraints, gravity
};

// A static solid collider, or any trigger: a collision object of its own.
struct SoloEntry {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    ObjectInfo info;
    ShapeKey key;
    std::uint64_t poseVersion = 0;
    bool inWorld = false;
    btDbvtNode* solidLeaf = nullptr;  // its leaf among the solid statics, if it is one
};

struct JointEntry {
    Ref<CharacterJoint> joint;
    std::uint64_t id = 0;
    std::unique_ptr<btConeTwistConstraint> constraint;
    std::uint64_t bodyA = 0, bodyB = 0;  // registration ids the constraint was made for
    bool inWorld = false;
};

// A touching collider pair after a step, ordered so that a.id < b.id.
struct Touch {
    ColliderSlot a, b;
    Ref<Rigidbody> bodyA, bodyB;
    Vector3 point;
    Vector3 normalOnB;  // from b towards a
    Vector3 velocityA, velocityB;
    float distance = 0;
    bool trigger = false;
    // Which sides received the enter; only they receive the matching exit.
    bool enteredA = false, enteredB = false;
    int departed = 0;  // for a contact ended by a departure: 1 = a left, 2 = b left
};

}  // namespace physics_detail

struct PhysicsWorld::Impl {
    explicit Impl(Scene& scene);
    ~Impl();

    // Marks the world for a rebuild when a collider's body or a body's depth changed.
    void NoticeReparenting();
    // Takes departed components out, then rebuilds what changed.
    void Refresh();
    void PreStep();
    // Scripted moves of transforms reach their bodies and standalone colliders.
    void SyncPoses();
    // The same for the static solid colliders alone: what rays against the statics meet.
    void SyncSolidStatics();
    void SyncBodies();
    void SyncSolos(bool solidStaticsOnly);
    // Gives a kinematic body the velocity of its motion since the last step.
    void PrepareKinematic(physics_detail::BodyEntry& e) const;
    void PostStep();
    void CollectTouches();
    // Adds the touches of a trigger pair of convex parts, from their distances.
    void CollectTrigger(const btCollisionObject& a, const btCollisionObject& b);
    // True while a pair that touched at the last step is still within holding distance
    // although Bullet dropped its contact points (it does so for compound children as soon
    // as they stop overlapping).
    bool StillTouching(const physics_detail::Touch& t);
    // Where a collider's shape is in the world, or false when the world does not hold it.
    struct PlacedShape {
        const btCollisionObject* object = nullptr;
        const btConvexShape* shape = nullptr;
        const btStaticPlaneShape* plane = nullptr;  // set instead of shape for a plane
        btTransform pose;
        bool trigger = false;
    };
    bool Place(std::uint64_t colliderId, PlacedShape& out) const;
    // Casts a ray against the solid statics only.
    void SolidRayTest(const btVector3& from, const btVector3& to,
                      btCollisionWorld::RayResultCallback& callback);
    void DeliverEvents();

    // A standalone entry goes into (or out of) the world and the solid statics.
    void AddSolo(physics_detail::SoloEntry& s);
    void RemoveSolo(physics_detail::SoloEntry& s);
    static btDbvtVolume SolidBounds(const btCollisionObject& object);
    void DepartCollider(std::uint64_t id);
    void MarkEntered(std::uint64_t a, std::uint64_t b, bool sideA);
    void RebuildBody(physics_detail::BodyEntry& e, Rigidbody& rb,
                     const std::vector<physics_detail::ShapeKey>& keys,
                     const std::vector<physics_detail::ColliderSlot>& slots);
    void ApplyBodyFlags(physics_detail::BodyEntry& e, Rigidbody& rb);
    void RemoveBodyEntry(int slot);
    physics_detail::BodyEntry* EntryOf(const Rigidbody& rb) const;
    // The nearest registered body on the collider's object or an ancestor, and its id (0 for none).
    Rigidbody* OwnerOf(const Collider& c);
    std::uint64_t OwnerId(const Collider& c);
    bool ShouldCollide(const physics_detail::ObjectInfo& a,
                       const physics_detail::ObjectInfo& b) const;
    float DampingFor(float drag) const;

    struct Filter : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    Scene& scene;
    // Bullet's dispatcher, except that a trigger's pairs are looked at even when both sides
    // sleep: static triggers sleep like other statics (their bounds are left alone), and a
    // trigger switched on around a body at rest must still report it.
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    // Bullet preallocates room for 4096 contact manifolds and as many pair algorithms (over
    // 4 MiB, all touched up front). A game scene keeps a few dozen pairs in contact; past the
    // pools Bullet takes further ones from the heap, so this only sets what is reserved.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Static solid colliders once more, on their own: rays for walls only (static, no
    // triggers) need not walk past every trigger and moving body in the broadphase.
    btDbvt solidStatics;
    btAlignedObjectArray<const btDbvtNode*> rayStack;
    Filter filter;
    Vector3 gravity{0, -9.81f, 0};
    std::array<std::uint32_t, 32> ignoredLayers{};  // bit b of entry a: layers a and b do not touch

    struct ColliderRecord {
        Ref<Collider> ref;
        std::uint64_t id;
        std::uint64_t ownerId = 0;  // the body it was last built with, 0 for none
        // The body found for it at the last rebuild, good while the owners are (below).
        Ref<Rigidbody> owner;
        bool ownerFound = false;
    };
    struct BodyRecord {
        Ref<Rigidbody> ref;
        std::uint64_t id;
    };
    struct JointRecord {
        Ref<CharacterJoint> ref;
        std::uint64_t id;
    };
    std::vector<ColliderRecord> colliders;
    std::vector<BodyRecord> bodies;
    std::vector<JointRecord> joints;

    std::vector<std::unique_ptr<physics_detail::BodyEntry>> bodySlots;  // holes are null
    std::vector<std::unique_ptr<physics_detail::SoloEntry>> solos;
    std::vector<std::size_t> solidSolos;  // where the solid statics are among the solos
    std::vector<std::unique_ptr<physics_detail::JointEntry>> jointEntries;
    std::vector<int> writeOrder;  // body slots, parents before children

    std::vector<physics_detail::Touch> touching;  // sorted by (a.id, b.id)
    std::vector<physics_detail::Touch> current;
    std::vector<physics_detail::Touch> pendingExits;
    std::vector<physics_detail::Touch> enters, exits;

    std::uint64_t nextId = 1;
    std::uint64_t steps = 0;
    float fixedDeltaTime = 0.02f;
    // Game time that the poses set outside the fixed phase stand for, now and at the last
    // step (the end of the frame before the step's own).
    double framePoseTime = 0;
    double lastFramePoseTime = 0;
    bool dirty = true;
    // A collider's owner changes only with the hierarchy (the scene's structure version) or
    // with a body coming or going: while neither happened, rebuilds reuse the owners found.
    std::uint64_t ownersStructure = ~0ull;
    bool ownersStale = true;
    // The objects that hold a registered body, so that looking for a collider's body asks
    // only those of its ancestors for their components (remade once the bodies change).
    std::vector<const Transform*> bodyHosts;
    bool bodyHostsStale = true;
    std::uint64_t seenStructure = ~0ull;  // the scene's structure version last looked at
    // The scene's pose epoch when SyncPoses last compared every body and collider with its
    // transform (none set when the world was rebuilt or re-registered since).
    std::optional<std::uint64_t> syncedPoseEpoch;
    std::optional<std::uint64_t> syncedSolidEpoch;  // the same for the solid statics alone
    // Scratch of a rebuild, kept so that rebuilding does not allocate once it has grown.
    struct WantedBody {
        std::vector<physics_detail::ShapeKey> keys;
        std::vector<physics_detail::ColliderSlot> slots;
    };
    struct WantedSolo {
        Collider* collider;
        std::uint64_t id;
        Rigidbody* owner;
    };
    std::vector<WantedBody> wantedBodies;
    std::vector<WantedSolo> wantedSolos;
    std::vector<std::unique_ptr<physics_detail::SoloEntry>> keptSolos;
    // Out of the world: the entries of standalone colliders that left, until they return.
    std::vector<std::unique_ptr<physics_detail::SoloEntry>> parkedSolos;
    std::vector<std::unique_ptr<physics_detail::JointEntry>> keptJointEntries;
    bool aabbsStale = true;  // Bullet's bounds lag behind poses until the next update
};

}  // namespace engine
