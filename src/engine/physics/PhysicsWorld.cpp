#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/runtime/Engine.h"

namespace engine {

using namespace physics_detail;

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (never, in a normal teardown) must not point into it.
    for (auto& r : impl_->colliders)
        if (Collider* c = r.ref.Get()) c->physicsId_ = 0;
    for (auto& r : impl_->bodies)
        if (Rigidbody* rb = r.ref.Get()) {
            rb->physicsId_ = 0;
            rb->slot_ = -1;
        }
    for (auto& r : impl_->joints)
        if (CharacterJoint* j = r.ref.Get()) j->physicsId_ = 0;
}

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(Vector3 value) {
    impl_->gravity = value;
    impl_->world.setGravity(ToBt(value));
    for (auto& e : impl_->bodySlots) {
        if (!e || !e->body) continue;
        Rigidbody* rb = e->rigidbody.Get();
        if (rb != nullptr && rb->useGravity() && !rb->isKinematic()) {
            e->body->setGravity(ToBt(value));
            e->body->activate(true);
        }
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    const int a = layerA & 31, b = layerB & 31;
    auto set = [&](int x, int y) {
        if (ignore)
            impl_->ignoredLayers[x] |= 1u << y;
        else
            impl_->ignoredLayers[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Existing pairs were admitted under the old rule: rebuild everything on those layers.
    for (auto& e : impl_->bodySlots)
        if (e && (e->info.layer == a || e->info.layer == b)) e->flagsDirty = true;
    for (auto& s : impl_->solos)
        if (s && (s->info.layer == a || s->info.layer == b))
            s->info.layer = -1;  // forces a rebuild
    impl_->dirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return ((impl_->ignoredLayers[layerA & 31] >> (layerB & 31)) & 1u) != 0;
}

std::uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }

// --- Registration ---------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    if (collider.physicsId_ != 0) return;
    collider.physicsId_ = impl_->nextId++;
    Impl::ColliderRecord& record = impl_->colliders.emplace_back();
    record.ref = Ref<Collider>(collider);
    record.id = collider.physicsId_;
    impl_->dirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.physicsId_ == 0) return;
    const std::uint64_t id = std::exchange(collider.physicsId_, 0);
    std::erase_if(impl_->colliders, [&](const auto& r) { return r.id == id; });
    impl_->DepartCollider(id);
    impl_->dirty = true;
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (collider.physicsId_ != 0) impl_->dirty = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.physicsId_ != 0) return;
    body.physicsId_ = impl_->nextId++;
    impl_->bodies.push_back({Ref<Rigidbody>(body), body.physicsId_});
    impl_->dirty = true;
    impl_->ownersStale = true;
    impl_->bodyHostsStale = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.physicsId_ == 0) return;
    // A body that leaves comes back at rest: a runner hidden after a hit must not return
    // still spinning or sliding. Velocities set while it is away still apply.
    body.pendingVelocity_ = {};
    body.pendingAngularVelocity_ = {};
    body.pendingSet_ = true;
    const std::uint64_t id = std::exchange(body.physicsId_, 0);
    std::erase_if(impl_->bodies, [&](const auto& r) { return r.id == id; });
    body.slot_ = -1;
    impl_->dirty = true;
    impl_->ownersStale = true;
    impl_->bodyHostsStale = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (BodyEntry* e = impl_->EntryOf(body)) e->flagsDirty = true;
    impl_->dirty = true;
}

void PhysicsWorld::Register(CharacterJoint& joint) {
    if (joint.physicsId_ != 0) return;
    joint.physicsId_ = impl_->nextId++;
    impl_->joints.push_back({Ref<CharacterJoint>(joint), joint.physicsId_});
    impl_->dirty = true;
}

void PhysicsWorld::Unregister(CharacterJoint& joint) {
    if (joint.physicsId_ == 0) return;
    const std::uint64_t id = std::exchange(joint.physicsId_, 0);
    std::erase_if(impl_->joints, [&](const auto& r) { return r.id == id; });
    impl_->dirty = true;
}

// --- Stepping -------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    if (fixedDeltaTime <= 0) return;
    impl_->fixedDeltaTime = fixedDeltaTime;
    // Poses set in Update, tweens and LateUpdate are those of the end of the last frame.
    const Time& time = impl_->scene.engine().time();
    impl_->lastFramePoseTime = impl_->framePoseTime;
    impl_->framePoseTime = time.timeAsDouble - time.deltaTime;
    impl_->PreStep();
    // One internal step of exactly the fixed time: no interpolation, no wall clock.
    impl_->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    ++impl_->steps;
    impl_->aabbsStale = true;
    impl_->PostStep();
    impl_->CollectTouches();
    impl_->DeliverEvents();
}

void PhysicsWorld::Impl::PreStep() {
    NoticeReparenting();
    Refresh();
    SyncPoses();
    // A shape whose size changed since the last step is rebuilt before this one.
    if (dirty) {
        Refresh();
        SyncPoses();
    }
    for (auto& e : bodySlots) {
        if (e && e->info.motion == Motion::Kinematic) PrepareKinematic(*e);
        if (!e || e->info.motion != Motion::Dynamic) continue;
        btRigidBody& body = *e->body;
        // Bullet integrates set velocities on frozen axes too; hold them at zero.
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
        e->preStepVelocity = FromBt(body.getLinearVelocity());
    }
}

void PhysicsWorld::LateStep() {
    for (auto& e : impl_->bodySlots)
        if (e && e->info.motion == Motion::Kinematic)
            if (const Rigidbody* rb = e->rigidbody.Get())
                e->frameEndVersion = rb->transform().poseVersion();
}

namespace {

// Faster than this, a kinematic body's move is a jump (a car sent back to the start of its
// street), not motion: it lands at rest instead of hitting what stands there at that speed.
constexpr float kTeleportSpeed = 100.0f;

}  // namespace

void PhysicsWorld::Impl::PrepareKinematic(BodyEntry& e) const {
    btRigidBody& body = *e.body;
    // Bullet derives a kinematic body's velocity from its last two poses over the fixed
    // step. A move made in Update or by a tween spans the frames since the last step, which
    // is one or two frames at 60 Hz against 50 Hz steps: scale it to the time that really
    // passed, so that pushes are as steady as the motion. A move made in the fixed phase
    // itself spans one step.
    const btTransform& from = e.stepPose;
    const btTransform& pose = body.getWorldTransform();
    const btVector3 move = pose.getOrigin() - from.getOrigin();
    const Rigidbody* rb = e.rigidbody.Get();
    const bool movedInFixedPhase =
        rb == nullptr || rb->transform().poseVersion() != e.frameEndVersion;
    const double passed = movedInFixedPhase ? fixedDeltaTime : framePoseTime - lastFramePoseTime;
    if (!(passed > 0) || move.length() > kTeleportSpeed * passed) {
        body.setInterpolationWorldTransform(pose);  // a jump: no velocity from it
        return;
    }
    const btScalar k = static_cast<btScalar>(fixedDeltaTime / passed);
    btQuaternion turn = pose.getRotation() * from.getRotation().inverse();
    if (turn.getW() < 0) turn = -turn;  // the short way round
    const btScalar angle = turn.getAngle();
    const btQuaternion scaled = angle > SIMD_EPSILON ? btQuaternion(turn.getAxis(), angle * k)
                                                     : btQuaternion::getIdentity();
    body.setInterpolationWorldTransform(btTransform(
        (scaled.inverse() * pose.getRotation()).normalized(), pose.getOrigin() - move * k));
}

void PhysicsWorld::Impl::SyncPoses() {
    // Raycasts come many to a step: when no transform has moved since the last look,
    // every body and collider still matches its pose.
    if (syncedPoseEpoch == scene.poseEpoch()) return;
    SyncBodies();
    SyncSolos(false);
    syncedPoseEpoch = syncedSolidEpoch = scene.poseEpoch();
}

void PhysicsWorld::Impl::SyncSolidStatics() {
    if (syncedSolidEpoch == scene.poseEpoch()) return;
    SyncSolos(true);
    syncedSolidEpoch = scene.poseEpoch();
}

void PhysicsWorld::Impl::SyncBodies() {
    for (auto& e : bodySlots) {
        if (!e) continue;
        Rigidbody* rb = e->rigidbody.Get();
        if (rb == nullptr) continue;
        const Transform& t = rb->transform();
        const std::uint64_t version = t.poseVersion();
        if (version == e->poseVersion) continue;
        // A script or tween moved the object: the body follows (a kinematic one takes the
        // velocity of the move at the step, PrepareKinematic).
        btRigidBody& body = *e->body;
        const btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
        body.setWorldTransform(pose);
        if (e->info.motion != Motion::Kinematic) {
            body.setInterpolationWorldTransform(pose);
            body.activate(true);
        }
        e->poseVersion = version;
        aabbsStale = true;
    }
}

void PhysicsWorld::Impl::SyncSolos(bool solidStaticsOnly) {
    const std::size_t count = solidStaticsOnly ? solidSolos.size() : solos.size();
    for (std::size_t k = 0; k < count; ++k) {
        auto& s = solos[solidStaticsOnly ? solidSolos[k] : k];
        Collider* c = s->info.colliders.front().collider.Get();
        if (c == nullptr) continue;
        const std::uint64_t version = c->transform().poseVersion();
        if (version == s->poseVersion) continue;
        s->object->setWorldTransform(StandalonePose(*c));
        s->poseVersion = version;
        // A scale tween (a bucket's pop) changes the shape: rebuilt before the next step
        // (PreStep).
        if (StandaloneKey(*c, s->key.id).dims != s->key.dims) dirty = true;
        if (s->info.motion == Motion::Static) world.updateSingleAabb(s->object.get());
        if (s->solidLeaf != nullptr) {
            btDbvtVolume bounds = SolidBounds(*s->object);
            solidStatics.update(s->solidLeaf, bounds);
        }
        aabbsStale = true;
    }
}

void PhysicsWorld::Impl::PostStep() {
    // Parents first, so that a child body's write is not undone by its parent's.
    for (int slot : writeOrder) {
        BodyEntry& e = *bodySlots[static_cast<std::size_t>(slot)];
        Rigidbody* rb = e.rigidbody.Get();
        if (rb == nullptr) continue;
        Transform& t = rb->transform();
        if (e.info.motion == Motion::Dynamic &&
            (e.body->isActive() || t.poseVersion() != e.poseVersion)) {
            const btTransform& pose = e.body->getWorldTransform();
            t.SetPosition(FromBt(pose.getOrigin()));
            t.SetRotation(FromBt(pose.getRotation()));
        }
        e.poseVersion = t.poseVersion();
        // Bullet derived this step's velocity of a kinematic body from its motion.
        if (e.info.motion == Motion::Kinematic) {
            e.preStepVelocity = FromBt(e.body->getLinearVelocity());
            e.stepPose = e.body->getWorldTransform();
        }
    }
}

// --- Queries --------------------------------------------------------------------------------

namespace {

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, RaycastQuery q)
        : ClosestRayResultCallback(from, to), query(q) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* info = static_cast<const ObjectInfo*>(object->getUserPointer());
        if (info == nullptr || info->colliders.empty()) return false;
        if (info->trigger && !query.hitTriggers) return false;
        if (query.staticOnly && info->motion != Motion::Static) return false;
        if (((query.layerMask >> (info->layer & 31)) & 1u) == 0) return false;
        // An endless plane's bounds meet every ray; one that stays on one side cannot hit it.
        if (object->getCollisionShape()->getShapeType() == STATIC_PLANE_PROXYTYPE) {
            const auto& plane =
                static_cast<const btStaticPlaneShape&>(*object->getCollisionShape());
            const btTransform& pose = object->getWorldTransform();
            const btVector3 normal = pose.getBasis() * plane.getPlaneNormal();
            const btScalar offset =
                normal.dot(pose * (plane.getPlaneNormal() * plane.getPlaneConstant()));
            const btScalar from = normal.dot(m_rayFromWorld) - offset;
            const btScalar to = normal.dot(m_rayToWorld) - offset;
            if ((from > 0 && to > 0) || (from < 0 && to < 0)) return false;
        }
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    RaycastQuery query;
    int child = -1;
};

}  // namespace

void PhysicsWorld::Impl::SolidRayTest(const btVector3& from, const btVector3& to,
                                      btCollisionWorld::RayResultCallback& callback) {
    // What btCollisionWorld::rayTest does, over the solid statics alone.
    struct Leaves : btDbvt::ICollide {
        btTransform fromPose, toPose;
        btCollisionWorld::RayResultCallback* result = nullptr;
        void Process(const btDbvtNode* leaf) override {
            if (result->m_closestHitFraction == btScalar(0)) return;
            auto* object = static_cast<btCollisionObject*>(leaf->data);
            if (!result->needsCollision(object->getBroadphaseHandle())) return;
            btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                            object->getWorldTransform(), *result);
        }
    } leaves;
    leaves.fromPose = btTransform(btMatrix3x3::getIdentity(), from);
    leaves.toPose = btTransform(btMatrix3x3::getIdentity(), to);
    leaves.result = &callback;
    btVector3 dir = to - from;
    dir.normalize();
    btVector3 inverse;
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
        signs[i] = inverse[i] < 0 ? 1u : 0u;
    }
    const btVector3 none(0, 0, 0);
    solidStatics.rayTestInternal(solidStatics.m_root, from, to, inverse, signs, dir.dot(to - from),
                                 none, none, rayStack, leaves);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction,
                                                float maxDistance, RaycastQuery query) {
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return std::nullopt;
    // Components and poses changed since the last step count for the query.
    impl_->Refresh();
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    RayCallback callback(from, to, query);
    if (query.staticOnly && !query.hitTriggers) {
        // The solid statics keep bounds of their own, kept up as they move: bodies,
        // triggers and Bullet's bounds of everything can wait for the step (or a ray that
        // meets them).
        impl_->SyncSolidStatics();
        impl_->SolidRayTest(from, to, callback);
    } else {
        impl_->SyncPoses();
        if (impl_->aabbsStale) {
            impl_->world.updateAabbs();
            impl_->aabbsStale = false;
        }
        impl_->world.rayTest(from, to, callback);
    }
    if (!callback.hasHit()) return std::nullopt;
    const auto* info = static_cast<const ObjectInfo*>(callback.m_collisionObject->getUserPointer());
    const std::size_t index =
        info->colliders.size() == 1 ? 0 : static_cast<std::size_t>(std::max(callback.child, 0));
    RaycastHit hit;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld).normalized();
    hit.distance = callback.m_closestHitFraction * maxDistance;
    if (index < info->colliders.size()) hit.collider = info->colliders[index].collider;
    return hit;
}

}  // namespace engine
