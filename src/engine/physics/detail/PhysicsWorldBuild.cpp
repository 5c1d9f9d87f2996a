// Building and rebuilding the Bullet side of the world from the registered components.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/runtime/Engine.h"

namespace engine {

using namespace physics_detail;

namespace {

// Decides whether a component may stay registered. The object is asked as well as the component,
// since either can be queued for destruction on its own.
bool Live(const Component* c) {
    return c != nullptr && !c->IsDestroyPending() && !c->gameObject().IsDestroyPending() &&
           c->isActiveAndEnabled();
}

// Number of ancestors: 0 for a root object, 1 for its child. Refresh orders pose writes by it.
int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) ++d;
    return d;
}

// Turns three axis flags into Bullet's per-axis multiplier, 0 for frozen and 1 for free:
// FreezePositionY alone gives (1, 0, 1).
btVector3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
    return {HasAll(c, x) ? 0.0f : 1.0f, HasAll(c, y) ? 0.0f : 1.0f, HasAll(c, z) ? 0.0f : 1.0f};
}

}  // namespace

PhysicsWorld::Impl::Impl(Scene& s) : scene(s) {
    filter.impl = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(gravity));
    // Bounds are refreshed for moving objects only; SyncPoses updates statics it moves.
    world.setForceUpdateAllAabbs(false);
    // DampingFor converts drag with this step length.
    fixedDeltaTime = scene.engine().time().fixedDeltaTime;
}

// The Bullet world holds raw pointers, so everything leaves it before the entries are freed.
// Constraints go first because removing one also updates the two bodies it joins.
PhysicsWorld::Impl::~Impl() {
    for (auto& j : jointEntries)
        if (j->inWorld) world.removeConstraint(j->constraint.get());
    for (auto& s : solos)
        if (s->inWorld) RemoveSolo(*s);
    for (auto& e : bodySlots)
        if (e && e->inWorld) world.removeRigidBody(e->body.get());
}

// The object needs its shape, pose and flags before this call: Bullet computes its bounds on
// adding, and SolidBounds then reads them from the broadphase handle, which exists only from that
// moment. Solid statics also get a leaf in a tree of their own.
void PhysicsWorld::Impl::AddSolo(SoloEntry& s) {
    world.addCollisionObject(s.object.get());
    s.inWorld = true;
    if (s.info.motion == Motion::Static && !s.info.trigger)
        s.solidLeaf = solidStatics.insert(SolidBounds(*s.object), s.object.get());
}

void PhysicsWorld::Impl::RemoveSolo(SoloEntry& s) {
    world.removeCollisionObject(s.object.get());
    s.inWorld = false;
    // The leaf pointer is cleared as the leaf goes, so an entry that is parked and added again
    // later starts without a stale one.
    if (s.solidLeaf != nullptr) solidStatics.remove(std::exchange(s.solidLeaf, nullptr));
}

btDbvtVolume PhysicsWorld::Impl::SolidBounds(const btCollisionObject& object) {
    // The broadphase's own bounds, so that a ray grazing a corner meets the same shapes.
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    return btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
}

// Finds the nearest registered body on the collider's object or its ancestors; null means the
// collider stands alone.
Rigidbody* PhysicsWorld::Impl::OwnerOf(const Collider& c) {
    if (c.shape() == Collider::Shape::Plane) return nullptr;  // endless, so always static
    // The list of objects with a body lets the walk below skip GetComponent on most ancestors.
    // Whoever adds or removes a body record has to mark it stale. Its pointers are only compared,
    // not followed.
    if (bodyHostsStale) {
        bodyHosts.clear();
        for (const BodyRecord& r : bodies)
            if (const Rigidbody* rb = r.ref.Get()) bodyHosts.push_back(&rb->transform());
        bodyHostsStale = false;
    }
    for (const Transform* t = &c.transform(); t != nullptr; t = t->parent()) {
        if (std::find(bodyHosts.begin(), bodyHosts.end(), t) == bodyHosts.end()) continue;
        Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
        // A body with id 0 is not registered, so the search goes on to the ancestors above it.
        if (rb != nullptr && rb->physicsId_ != 0) return rb;
    }
    return nullptr;
}

std::uint64_t PhysicsWorld::Impl::OwnerId(const Collider& c) {
    const Rigidbody* rb = OwnerOf(c);
    return rb != nullptr ? rb->physicsId_ : 0;
}

// Bullet asks this when two bounds start to overlap and keeps the pair while they do. Values that
// ShouldCollide reads must therefore change while the object is out of the world, or old pairs
// would stay. Objects without an ObjectInfo are never paired.
bool PhysicsWorld::Impl::Filter::needBroadphaseCollision(btBroadphaseProxy* p0,
                                                         btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* ia = static_cast<const ObjectInfo*>(a->getUserPointer());
    const auto* ib = static_cast<const ObjectInfo*>(b->getUserPointer());
    return ia != nullptr && ib != nullptr && impl->ShouldCollide(*ia, *ib);
}

bool PhysicsWorld::Impl::Dispatcher::needsCollision(const btCollisionObject* a,
                                                    const btCollisionObject* b) {
    constexpr int kTrigger = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if ((a->getCollisionFlags() & kTrigger) != 0 || (b->getCollisionFlags() & kTrigger) != 0) {
        // Overlaps of convex parts are measured after the step (CollectTrigger), without the
        // contact points and penetration depths a solid contact needs.
        if (ConvexParts(*a->getCollisionShape()) && ConvexParts(*b->getCollisionShape()))
            return false;
        // The base class turns down a pair when both sides are asleep. Static triggers are kept
        // asleep, so going through it would lose a sleeping body inside one; only the per-object
        // exclusions, such as jointed bodies, are asked here.
        return a->checkCollideWith(b) && b->checkCollideWith(a);
    }
    return btCollisionDispatcher::needsCollision(a, b);
}

// Rules for a pair, cheapest first; ids and groups of 0 mean none and do not match each other. A
// kinematic body against a static wall gives no solid contact, but if either is a trigger the
// overlap counts. Two statics never pair.
bool PhysicsWorld::Impl::ShouldCollide(const ObjectInfo& a, const ObjectInfo& b) const {
    if (a.colliders.empty() || b.colliders.empty()) return false;
    if (a.bodyId != 0 && a.bodyId == b.bodyId) return false;  // a body's own triggers
    if (a.group != 0 && a.group == b.group) return false;     // bones of one ragdoll
    // One bit per layer: layers 3 and 5 test bit 5 of row 3. Only the row of the first object is
    // read and the order of a pair is not fixed, so the table must be symmetric. The mask keeps
    // the index and the shift within 0 to 31.
    if ((ignoredLayers[a.layer & 31] >> (b.layer & 31)) & 1u) return false;
    // Solid contacts need a simulated body; overlaps need anything that moves.
    if (!a.trigger && !b.trigger) return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
    return a.motion != Motion::Static || b.motion != Motion::Static;
}

float PhysicsWorld::Impl::DampingFor(float drag) const {
    // Bullet scales velocity by (1 - d)^dt per step; we want 1 / (1 + drag * dt).
    if (drag <= 0 || fixedDeltaTime <= 0) return 0;
    const float perStep = 1.0f / (1.0f + drag * fixedDeltaTime);
    // Solves (1 - d)^dt = perStep for d. With drag 1 and a step of 0.02 s, perStep is 1 / 1.02 =
    // 0.980 and d = 1 - 0.980^50, about 0.63. The clamp keeps rounding within the range Bullet
    // takes.
    return std::clamp(1.0f - std::pow(perStep, 1.0f / fixedDeltaTime), 0.0f, 1.0f);
}

// Null when the body has no slot, the slot is out of range, or it has been emptied.
BodyEntry* PhysicsWorld::Impl::EntryOf(const Rigidbody& rb) const {
    if (rb.slot_ < 0 || rb.slot_ >= static_cast<int>(bodySlots.size())) return nullptr;
    return bodySlots[static_cast<std::size_t>(rb.slot_)].get();
}

// Empties a slot without moving the others, because slot numbers are stored in components and in
// ObjectInfo. Refresh fills the hole with the next new body.
void PhysicsWorld::Impl::RemoveBodyEntry(int slot) {
    auto& e = bodySlots[static_cast<std::size_t>(slot)];
    if (!e) return;
    // Constraints hold the body by address: they go first.
    for (auto& j : jointEntries) {
        if (j->constraint && (j->bodyA == e->id || j->bodyB == e->id)) {
            if (j->inWorld) world.removeConstraint(j->constraint.get());
            j->inWorld = false;
            j->constraint.reset();
        }
    }
    if (e->inWorld) world.removeRigidBody(e->body.get());
    // The component may already have let go of this slot or taken another one; only a matching
    // number is cleared.
    if (Rigidbody* rb = e->rigidbody.Get(); rb != nullptr && rb->slot_ == slot) rb->slot_ = -1;
    e.reset();
}

// Gives the body a shape for the wanted colliders, then lets ApplyBodyFlags put it back into the
// world. The btRigidBody itself is created once and kept, so its pose and velocity and the
// constraints that point to it survive a change of colliders.
void PhysicsWorld::Impl::RebuildBody(BodyEntry& e, Rigidbody& rb, const std::vector<ShapeKey>& keys,
                                     const std::vector<ColliderSlot>& slots) {
    if (e.inWorld) {
        world.removeRigidBody(e.body.get());
        e.inWorld = false;
    }
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> children;
    if (keys.empty()) {
        // Bullet needs a shape even for a body without colliders; the empty one lets it move
        // without touching anything.
        shape = std::make_unique<btEmptyShape>();
    } else if (keys.size() == 1 && keys[0].position == Vector3::zero() &&
               keys[0].rotation == Quaternion::identity()) {
        shape = MakeShape(keys[0]);  // one centred collider needs no compound around it
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(keys.size()));
        for (const ShapeKey& key : keys) {
            // The compound stores only pointers to its children, so the entry has to own them for
            // as long as the compound is in use.
            children.push_back(MakeShape(key));
            compound->addChildShape(btTransform(ToBt(key.rotation), ToBt(key.position)),
                                    children.back().get());
        }
        shape = std::move(compound);
    }
    if (!e.body) {
        // The mass of 0 is a placeholder; ApplyBodyFlags sets the real one before the body enters
        // the world.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
        e.body = std::make_unique<btRigidBody>(info);
        const Transform& t = rb.transform();
        const btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
        e.body->setWorldTransform(pose);
        e.body->setInterpolationWorldTransform(pose);
        // Bullet keeps this address, so a BodyEntry must not move in memory; the slots hold it by
        // unique_ptr for that reason.
        e.body->setUserPointer(&e.info);
        e.poseVersion = t.poseVersion();
    } else {
        e.body->setCollisionShape(shape.get());
    }
    e.shape = std::move(shape);  // the old shapes go only now that the body no longer uses them
    e.childShapes = std::move(children);
    // Copied, not moved or swapped: each scratch list keeps the capacity it grew to, and
    // the entry's own lists reuse theirs.
    e.keys = keys;
    e.info.colliders = slots;
    ApplyBodyFlags(e, rb);
}

// Copies the component's settings to the Bullet body. It works on a body outside the world, since
// Bullet sorts bodies into static and non-static when they are added, and adding again also drops
// pairs made under the old layer or group.
void PhysicsWorld::Impl::ApplyBodyFlags(BodyEntry& e, Rigidbody& rb) {
    if (e.inWorld) {
        world.removeRigidBody(e.body.get());
        e.inWorld = false;
    }
    btRigidBody& body = *e.body;
    const bool kinematic = rb.isKinematic_;
    e.info.motion = kinematic ? Motion::Kinematic : Motion::Dynamic;
    e.info.layer = rb.gameObject().layer;
    e.info.bodyId = e.id;
    e.info.bodySlot = rb.slot_;
    e.info.body = Ref<Rigidbody>(rb);
    e.info.group = 0;
    // The address of the nearest object with a Ragdoll, counting from the body's own, serves as
    // the group. Bones below one root share it, which stops them from colliding with each other; 0
    // means no ragdoll.
    for (const Transform* t = &rb.transform(); t != nullptr; t = t->parent())
        if (t->gameObject().GetComponent<Ragdoll>() != nullptr) {
            e.info.group = reinterpret_cast<std::uintptr_t>(&t->gameObject());
            break;
        }

    const float mass = kinematic ? 0.0f : rb.mass_;
    btVector3 inertia(0, 0, 0);
    if (!kinematic && !e.keys.empty()) e.shape->calculateLocalInertia(mass, inertia);
    // A mass of 0 makes Bullet set its static flag and a positive one clears it, so the collision
    // flags are read only after this.
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT;
    body.setCollisionFlags(flags);

    const RigidbodyConstraints c = rb.constraints_;
    using RC = RigidbodyConstraints;
    body.setLinearFactor(Factor(c, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
    body.setAngularFactor(Factor(c, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
    body.setDamping(DampingFor(rb.drag_), DampingFor(rb.angularDrag_));
    // Keeps the world from writing its own gravity into the body, which would undo useGravity
    // being off.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // A kinematic body must not fall asleep, since its motion comes from outside the simulation.
    // The state is forced both ways because plain setActivationState cannot leave
    // DISABLE_DEACTIVATION.
    if (kinematic)
        body.forceActivationState(DISABLE_DEACTIVATION);
    else if (body.getActivationState() == DISABLE_DEACTIVATION)
        body.forceActivationState(ACTIVE_TAG);

    world.addRigidBody(&body);
    e.inWorld = true;
    // Comes after setMassProps, because Bullet multiplies the acceleration by the current mass.
    body.setGravity(rb.useGravity_ && !kinematic ? ToBt(gravity) : btVector3(0, 0, 0));

    if (kinematic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        e.stepPose = body.getWorldTransform();  // its motion starts here
        e.frameEndVersion = rb.transform().poseVersion();
    } else {
        btVector3 v = body.getLinearVelocity();
        btVector3 w = body.getAngularVelocity();
        // Velocities given before the build replace the current ones, once. On later rebuilds the
        // body keeps the velocity it has.
        if (rb.pendingSet_) {
            v = ToBt(rb.pendingVelocity_);
            w = ToBt(rb.pendingAngularVelocity_);
            rb.pendingSet_ = false;
        }
        body.setLinearVelocity(v * body.getLinearFactor());
        body.setAngularVelocity(w * body.getAngularFactor());
        body.activate(true);
    }
    e.flagsDirty = false;
}

// Sets dirty when a changed hierarchy matters to physics: a collider has a new owner or a body a
// new depth. seenStructure is left alone, so that Refresh still sees the change.
void PhysicsWorld::Impl::NoticeReparenting() {
    if (dirty || scene.structureVersion() == seenStructure) return;
    // Re-parenting can hand a collider to another body (or to none), and a body moved under
    // another must be written after it.
    for (const ColliderRecord& rec : colliders)
        if (const Collider* c = rec.ref.Get(); Live(c) && OwnerId(*c) != rec.ownerId) {
            dirty = true;
            return;
        }
    for (const BodyRecord& rec : bodies)
        if (const Rigidbody* rb = rec.ref.Get(); Live(rb))
            if (const BodyEntry* e = EntryOf(*rb);
                e != nullptr && e->depth != Depth(rb->transform())) {
                dirty = true;
                return;
            }
}

// Brings the Bullet side in line with the registered components: drops the dead ones, sorts
// colliders by owner, then updates bodies, standalone colliders and joints in that order. Each
// stage needs the one before: a trigger takes its body's id and group, and a joint needs both
// bodies built. Entries that still match are kept, so contacts and shapes are not made anew.
void PhysicsWorld::Impl::Refresh() {
    // Nothing registered, re-parented or queued for destruction since last time: nothing
    // can have left without telling us.
    if (!dirty && scene.structureVersion() == seenStructure) return;
    seenStructure = scene.structureVersion();
    syncedPoseEpoch.reset();  // entries may come, go or be rebuilt: compare them all again
    syncedSolidEpoch.reset();
    // Components that went away without telling us (destroy queued, object switched off
    // between steps) leave first, exactly as if they had been disabled.
    for (std::size_t i = 0; i < colliders.size();) {
        Collider* c = colliders[i].ref.Get();
        if (Live(c)) {
            ++i;
            continue;
        }
        if (c != nullptr) c->physicsId_ = 0;
        DepartCollider(colliders[i].id);
        // The index stays put after an erase, because the next record has moved into this place.
        colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(i));
        dirty = true;
    }
    for (std::size_t i = 0; i < bodies.size();) {
        Rigidbody* rb = bodies[i].ref.Get();
        if (Live(rb)) {
            ++i;
            continue;
        }
        if (rb != nullptr) {
            rb->physicsId_ = 0;
            // EntryOf now finds nothing for this component; the entry itself is found by its id
            // and removed further down.
            rb->slot_ = -1;
        }
        bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(i));
        dirty = true;
        // Colliders that belonged to this body may now fall to one higher up or stand alone, so
        // stored owners no longer hold.
        ownersStale = true;
        bodyHostsStale = true;
    }
    for (std::size_t i = 0; i < joints.size();) {
        CharacterJoint* j = joints[i].ref.Get();
        if (Live(j)) {
            ++i;
            continue;
        }
        if (j != nullptr) j->physicsId_ = 0;
        joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(i));
        dirty = true;
    }
    // The hierarchy changed, but nothing that physics has registered was affected.
    if (!dirty) return;
    dirty = false;

    // Constraints leave the world while bodies are rebuilt under them.
    for (auto& j : jointEntries) {
        if (j->inWorld) world.removeConstraint(j->constraint.get());
        j->inWorld = false;
    }
    // Body entries whose component left.
    for (std::size_t s = 0; s < bodySlots.size(); ++s) {
        auto& e = bodySlots[s];
        if (!e) continue;
        const bool registered = std::any_of(bodies.begin(), bodies.end(),
                                            [&](const BodyRecord& r) { return r.id == e->id; });
        if (!registered) RemoveBodyEntry(static_cast<int>(s));
    }

    // Which colliders move with which body.
    std::vector<WantedBody>& wanted = wantedBodies;
    // wanted[i] belongs to bodies[i]. The list only grows, to keep the memory of its inner lists,
    // so entries past bodies.size() are leftovers and are not read.
    if (wanted.size() < bodies.size()) wanted.resize(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        wanted[i].keys.clear();
        wanted[i].slots.clear();
    }
    std::vector<WantedSolo>& soloWanted = wantedSolos;
    soloWanted.clear();
    // Stored owners hold only while no body has come or gone and the hierarchy is the same as when
    // they were looked up; otherwise each collider searches its ancestors again.
    const bool ownersKnown = !ownersStale && ownersStructure == scene.structureVersion();
    for (ColliderRecord& rec : colliders) {
        Collider* c = rec.ref.Get();
        Rigidbody* owner = nullptr;
        if (ownersKnown && rec.ownerFound) {
            owner = rec.owner.Get();
        } else {
            owner = OwnerOf(*c);
            rec.owner = owner != nullptr ? Ref<Rigidbody>(*owner) : Ref<Rigidbody>();
            rec.ownerFound = true;
        }
        rec.ownerId = owner != nullptr ? owner->physicsId_ : 0;
        // Solid colliders with an owner become parts of its shape. Triggers stay separate objects
        // even under a body, because the no-contact flag applies to a whole Bullet object.
        if (owner != nullptr && !c->isTrigger()) {
            auto it = std::find_if(bodies.begin(), bodies.end(),
                                   [&](const BodyRecord& r) { return r.id == owner->physicsId_; });
            // Relies on every body with a non-zero id having a record in bodies, so the search
            // does not end empty.
            WantedBody& w = wanted[static_cast<std::size_t>(it - bodies.begin())];
            w.keys.push_back(ChildKey(*c, owner->transform(), rec.id));
            w.slots.push_back({rec.ref, rec.id});
        } else {
            soloWanted.push_back({c, rec.id, owner});
        }
    }
    ownersStructure = scene.structureVersion();
    ownersStale = false;

    // Bodies.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody& rb = *bodies[i].ref.Get();
        BodyEntry* e = EntryOf(rb);
        if (e == nullptr) {
            // Takes the first empty slot before growing the list: with slots 0 and 2 in use, a new
            // body gets 1.
            auto hole =
                std::find_if(bodySlots.begin(), bodySlots.end(), [](const auto& p) { return !p; });
            if (hole == bodySlots.end()) hole = bodySlots.insert(bodySlots.end(), nullptr);
            *hole = std::make_unique<BodyEntry>();
            rb.slot_ = static_cast<int>(hole - bodySlots.begin());
            e = hole->get();
            e->rigidbody = Ref<Rigidbody>(rb);
            e->id = bodies[i].id;
        }
        e->depth = Depth(rb.transform());
        // New or changed colliders need a new shape. A changed setting or layer only needs the
        // cheaper pass, which keeps the shape.
        if (!e->body || e->keys != wanted[i].keys)
            RebuildBody(*e, rb, wanted[i].keys, wanted[i].slots);
        else if (e->flagsDirty || e->info.layer != rb.gameObject().layer)
            ApplyBodyFlags(*e, rb);
    }

    // Standalone colliders: statics and triggers.
    std::vector<std::unique_ptr<SoloEntry>>& kept = keptSolos;
    kept.clear();
    // Entries stay in the order of the wanted list, so the one sought is most often the one
    // after the last found.
    std::size_t nextSolo = 0;
    for (const WantedSolo& w : soloWanted) {
        ObjectInfo wantedInfo;  // without its collider list, which is made only for a new entry
        wantedInfo.trigger = w.collider->isTrigger();
        wantedInfo.layer = w.collider->gameObject().layer;
        // The loop above gave every owner an entry and set its group, so this is not null when the
        // collider has an owner.
        const BodyEntry* owner = w.owner != nullptr ? EntryOf(*w.owner) : nullptr;
        if (w.owner != nullptr) {
            wantedInfo.motion = w.owner->isKinematic() ? Motion::Kinematic : Motion::Dynamic;
            wantedInfo.bodyId = owner->id;
            wantedInfo.bodySlot = w.owner->slot_;
            wantedInfo.group = owner->info.group;
        }
        const ShapeKey key = StandaloneKey(*w.collider, w.id);
        // Entries already taken from solos are null, so both the guess and the full search check
        // for that first.
        auto it = nextSolo < solos.size() && solos[nextSolo] && solos[nextSolo]->key.id == w.id
                      ? solos.begin() + static_cast<std::ptrdiff_t>(nextSolo)
                      : std::find_if(solos.begin(), solos.end(),
                                     [&](const auto& s) { return s && s->key.id == w.id; });
        std::unique_ptr<SoloEntry> s;
        if (it != solos.end()) {
            nextSolo = static_cast<std::size_t>(it - solos.begin()) + 1;
            s = std::move(*it);
        }
        // Compares the fields that ShouldCollide reads, besides the shape key. When they agree the
        // object stays in the world with its pairs; the slot number plays no part in pairing and
        // is just refreshed.
        const bool same = s && s->key == key && s->info.motion == wantedInfo.motion &&
                          s->info.trigger == wantedInfo.trigger &&
                          s->info.layer == wantedInfo.layer &&
                          s->info.bodyId == wantedInfo.bodyId && s->info.group == wantedInfo.group;
        if (same) {
            s->info.bodySlot = wantedInfo.bodySlot;
            kept.push_back(std::move(s));
            continue;
        }
        if (w.owner != nullptr) wantedInfo.body = Ref<Rigidbody>(*w.owner);
        // A changed entry leaves the world before it is replaced below, which frees its Bullet
        // object.
        if (s && s->inWorld) RemoveSolo(*s);
        // A collider switched off and on again (a bucket picked up and put back) takes back
        // the entry it left, with its shape and Bullet object, when nothing else changed.
        auto parked = s ? parkedSolos.end()
                        : std::find_if(parkedSolos.begin(), parkedSolos.end(), [&](const auto& p) {
                              const ObjectInfo& i = p->info;
                              return i.colliders.front().collider.Get() == w.collider &&
                                     p->key.kind == key.kind && p->key.dims == key.dims &&
                                     i.motion == wantedInfo.motion &&
                                     i.trigger == wantedInfo.trigger &&
                                     i.layer == wantedInfo.layer && i.bodyId == wantedInfo.bodyId &&
                                     i.group == wantedInfo.group;
                          });
        if (parked != parkedSolos.end()) {
            // The last parked entry fills the gap, as their order does not matter.
            s = std::move(*parked);
            *parked = std::move(parkedSolos.back());
            parkedSolos.pop_back();
            // The match looked only at kind and dimensions of the key, so the rest, the
            // registration id included, is taken from the new one.
            s->key = key;
            s->info.bodySlot = wantedInfo.bodySlot;
            s->info.body = wantedInfo.body;
            s->info.colliders.front().id = w.id;
        } else {
            wantedInfo.colliders.push_back({Ref<Collider>(*w.collider), w.id});
            s = std::make_unique<SoloEntry>();
            s->key = key;
            s->info = std::move(wantedInfo);
            s->shape = MakeShape(key);
            s->object = std::make_unique<btCollisionObject>();
            s->object->setCollisionShape(s->shape.get());
            s->object->setUserPointer(&s->info);
        }
        // Pose and flags are set before AddSolo, which derives the bounds from them.
        s->object->setWorldTransform(StandalonePose(*w.collider));
        // A trigger riding on a dynamic body is kinematic for Bullet, as its pose is set from
        // outside. The info still says Dynamic, so ShouldCollide judges it by its body.
        int flags = s->info.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                     : btCollisionObject::CF_KINEMATIC_OBJECT;
        if (s->info.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        s->object->setCollisionFlags(flags);
        // Statics, triggers among them, count as asleep so that Bullet leaves their bounds
        // alone (SyncPoses refreshes those it moves); they still meet every awake body, and
        // the dispatcher lets triggers meet sleeping ones too.
        const bool sleeps = s->info.motion == Motion::Static;
        s->object->forceActivationState(sleeps ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
        s->poseVersion = w.collider->transform().poseVersion();
        AddSolo(*s);
        kept.push_back(std::move(s));
    }
    // Entries of colliders that left wait for them to come back; those of colliders that are
    // gone for good go.
    std::erase_if(parkedSolos, [](const auto& p) {
        return p->info.colliders.front().collider.Get() == nullptr;
    });
    // What is left in solos was not wanted this time. It leaves the world; entries whose collider
    // still exists are parked and the rest are freed when the list is cleared.
    for (auto& s : solos) {
        if (!s) continue;
        if (s->inWorld) RemoveSolo(*s);
        if (s->info.colliders.front().collider.Get() != nullptr)
            parkedSolos.push_back(std::move(s));
    }
    solos.swap(kept);
    kept.clear();
    // Holds positions in solos, so it has to be made again whenever that list changes.
    solidSolos.clear();
    for (std::size_t i = 0; i < solos.size(); ++i)
        if (solos[i]->solidLeaf != nullptr) solidSolos.push_back(i);

    // Joints, made from the bodies' poses when first built.
    std::vector<std::unique_ptr<JointEntry>>& keptJoints = keptJointEntries;
    keptJoints.clear();
    for (const JointRecord& rec : joints) {
        CharacterJoint& joint = *rec.ref.Get();
        auto it = std::find_if(jointEntries.begin(), jointEntries.end(),
                               [&](const auto& j) { return j && j->id == rec.id; });
        std::unique_ptr<JointEntry> j;
        if (it != jointEntries.end()) j = std::move(*it);
        if (!j) {
            j = std::make_unique<JointEntry>();
            j->joint = Ref<CharacterJoint>(joint);
            j->id = rec.id;
        }
        Rigidbody* self = joint.gameObject().GetComponent<Rigidbody>();
        Rigidbody* other = joint.settings().connectedBody.Get();
        BodyEntry* ea = self != nullptr ? EntryOf(*self) : nullptr;
        BodyEntry* eb = other != nullptr ? EntryOf(*other) : nullptr;
        // A joint lacking one of its bodies, or tied to itself, keeps its entry without a
        // constraint. It is tried again on the next rebuild and gets one once both bodies are
        // there.
        if (ea == nullptr || eb == nullptr || ea == eb) {
            j->constraint.reset();
            keptJoints.push_back(std::move(j));
            continue;
        }
        // Ids are compared because a body's component can change while its slot number is used
        // again. A body that was merely rebuilt keeps its id and its btRigidBody, so the
        // constraint stays valid.
        if (!j->constraint || j->bodyA != ea->id || j->bodyB != eb->id) {
            const CharacterJointDef& def = joint.settings();
            // Frame A: pivot at the anchor, x along the twist axis (Bullet's convention).
            const Vector3 axis =
                def.axis.normalized().sqrMagnitude() > 0 ? def.axis.normalized() : Vector3::up();
            const btQuaternion turn = shortestArcQuat(btVector3(1, 0, 0), ToBt(axis));
            // The anchor is scaled here because a Bullet pose holds only rotation and position.
            const btTransform frameA(
                turn, ToBt(Vector3::Scale(def.anchor, self->transform().lossyScale())));
            // Expresses the same world pivot in the other body's space. With unrotated bodies at
            // heights 2 and 1 and an anchor of -0.5 along y, the pivot lies at 1.5 and frame B's
            // origin at +0.5. The bodies' pose at this moment is thus the one the limits are
            // measured from.
            const btTransform frameB =
                eb->body->getWorldTransform().inverse() * ea->body->getWorldTransform() * frameA;
            j->constraint =
                std::make_unique<btConeTwistConstraint>(*ea->body, *eb->body, frameA, frameB);
            const float swing = std::max(def.swingLimit, 0.0f) * Mathf::Deg2Rad;
            // Both swing directions get the same limit, in radians: 30 degrees become about 0.524.
            // Negative limits count as 0.
            j->constraint->setLimit(swing, swing, std::max(def.twistLimit, 0.0f) * Mathf::Deg2Rad);
            j->bodyA = ea->id;
            j->bodyB = eb->id;
        }
        // The flag stops the two jointed bodies from colliding with each other.
        world.addConstraint(j->constraint.get(), true);
        j->inWorld = true;
        keptJoints.push_back(std::move(j));
    }
    jointEntries.swap(keptJoints);
    keptJoints.clear();  // the entries of joints that left

    // Lists the used slots with parents before children, because moving a parent's transform
    // afterwards would carry an already written child along.
    writeOrder.clear();
    for (std::size_t s = 0; s < bodySlots.size(); ++s)
        if (bodySlots[s]) writeOrder.push_back(static_cast<int>(s));
    // A stable insertion sort: std::stable_sort would take a buffer from the heap on
    // every rebuild, and the list is short and nearly in order.
    const auto depthOf = [&](int slot) { return bodySlots[static_cast<std::size_t>(slot)]->depth; };
    for (std::size_t i = 1; i < writeOrder.size(); ++i) {
        const int slot = writeOrder[i];
        std::size_t k = i;
        // The strict comparison keeps slots of equal depth in order: depths 1, 0, 1 for slots 0,
        // 1, 2 give 1, 0, 2.
        for (; k > 0 && depthOf(slot) < depthOf(writeOrder[k - 1]); --k)
            writeOrder[k] = writeOrder[k - 1];
        writeOrder[k] = slot;
    }
}

}  // namespace engine
