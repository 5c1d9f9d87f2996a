// Contact and trigger events: touching pairs after each step, compared with the step before.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <tuple>

#include "engine/object/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/physics/detail/ShapeDistance.h"

namespace engine {

using namespace physics_detail;

namespace {

// A pair starts touching within this distance; it stays touching while Bullet keeps any
// contact point for it or its shapes stay within kHoldDistance, which keeps a resting
// contact from flickering between enter and exit.
constexpr float kTouchDistance = 0.01f;
// Bullet's contact breaking threshold: as far as a contact point may part and live on.
constexpr float kHoldDistance = 0.02f;

bool KeyLess(const Touch& x, const Touch& y) {
    return std::tie(x.a.id, x.b.id) < std::tie(y.a.id, y.b.id);
}
bool SameKey(const Touch& x, const Touch& y) { return x.a.id == y.a.id && x.b.id == y.b.id; }

bool SideLive(const ColliderSlot& s) {
    const Collider* c = s.collider.Get();
    return c != nullptr && PhysicsEvents::Receives(c->gameObject());
}

// Sends one side's event to the collider's object and, when the collider sits on a child
// of its body, to the body's object as well.
template <class Send>
void ToSide(const ColliderSlot& self, const Ref<Rigidbody>& selfBody, Send&& send) {
    Collider* c = self.collider.Get();
    if (c == nullptr) return;
    GameObject& object = c->gameObject();
    send(object);
    Rigidbody* rb = selfBody.Get();
    if (rb != nullptr && &rb->gameObject() != &object) send(rb->gameObject());
}

// The distance of two convex parts as the trigger checks compare it (false when GJK finds
// none). Boxes, spheres and capsules take a closed form, to a tenth of a millimetre where
// that decides a threshold, and only other shapes are left to GJK, which stops early when
// its support points repeat and can come out centimetres long.
bool TriggerDistance(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                     const btTransform& poseB, float& distance) {
    const auto bounds = BoundDistance(
        a, poseA, b, poseB, {.below = kTouchDistance, .above = kHoldDistance, .precision = 1e-4f});
    if (bounds) {
        distance = bounds->coresOverlap ? -1.0f : bounds->upper;
        if (bounds->lower > kHoldDistance) distance = bounds->lower;
        return true;
    }
    // The distance of the cores less both margins; cores that overlap are deeper than any
    // threshold here, and need no depth.
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(),
                                  result)) {
        distance = result.distance - a.getMargin() - b.getMargin();
        return true;
    }
    distance = -1;
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

Collision ForA(const Touch& t) {
    return {t.b.collider, t.bodyB, t.point, t.normalOnB, t.velocityB - t.velocityA};
}
Collision ForB(const Touch& t) {
    return {t.a.collider, t.bodyA, t.point, -t.normalOnB, t.velocityA - t.velocityB};
}

}  // namespace

void PhysicsWorld::Impl::CollectTouches() {
    current.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const auto* ia = static_cast<const ObjectInfo*>(m->getBody0()->getUserPointer());
        const auto* ib = static_cast<const ObjectInfo*>(m->getBody1()->getUserPointer());
        if (ia == nullptr || ib == nullptr) continue;
        auto velocityOf = [&](const ObjectInfo& info) {
            if (info.bodySlot < 0 || info.bodySlot >= static_cast<int>(bodySlots.size()))
                return Vector3{};
            const auto& e = bodySlots[static_cast<std::size_t>(info.bodySlot)];
            return e ? e->preStepVelocity : Vector3{};
        };
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // A compound reports which child touched; a single shape is child 0.
            const int ka = ia->colliders.size() == 1 ? 0 : p.m_index0;
            const int kb = ib->colliders.size() == 1 ? 0 : p.m_index1;
            if (ka < 0 || kb < 0 || ka >= static_cast<int>(ia->colliders.size()) ||
                kb >= static_cast<int>(ib->colliders.size()))
                continue;
            Touch t;
            t.a = ia->colliders[static_cast<std::size_t>(ka)];
            t.b = ib->colliders[static_cast<std::size_t>(kb)];
            t.bodyA = ia->body;
            t.bodyB = ib->body;
            t.velocityA = velocityOf(*ia);
            t.velocityB = velocityOf(*ib);
            t.normalOnB = FromBt(p.m_normalWorldOnB);
            t.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            t.distance = p.getDistance();
            t.trigger = ia->trigger || ib->trigger;
            if (t.b.id < t.a.id) {
                std::swap(t.a, t.b);
                std::swap(t.bodyA, t.bodyB);
                std::swap(t.velocityA, t.velocityB);
                t.normalOnB = -t.normalOnB;
            }
            current.push_back(std::move(t));
        }
    }
    // Trigger pairs that Bullet leaves to us (Dispatcher::needsCollision).
    const btBroadphasePairArray& pairs =
        broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    constexpr int kTrigger = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    for (int i = 0; i < pairs.size(); ++i) {
        const auto* a = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (((a->getCollisionFlags() | b->getCollisionFlags()) & kTrigger) == 0) continue;
        if (!ConvexParts(*a->getCollisionShape()) || !ConvexParts(*b->getCollisionShape()))
            continue;
        if (a->checkCollideWith(b) && b->checkCollideWith(a)) CollectTrigger(*a, *b);
    }
    // One entry per pair: its deepest point.
    std::sort(current.begin(), current.end(), [](const Touch& x, const Touch& y) {
        return std::tie(x.a.id, x.b.id, x.distance) < std::tie(y.a.id, y.b.id, y.distance);
    });
    current.erase(std::unique(current.begin(), current.end(), SameKey), current.end());
    std::erase_if(current, [&](const Touch& t) {
        if (t.distance < kTouchDistance) return false;
        return !std::binary_search(touching.begin(), touching.end(), t, KeyLess);
    });
    // Pairs that lost their contact points but still rest against each other go on.
    const std::size_t found = current.size();
    for (const Touch& t : touching)
        if (!std::binary_search(current.begin(),
                                current.begin() + static_cast<std::ptrdiff_t>(found), t, KeyLess) &&
            StillTouching(t))
            current.push_back(t);
    if (current.size() != found) std::sort(current.begin(), current.end(), KeyLess);
}

void PhysicsWorld::Impl::CollectTrigger(const btCollisionObject& a, const btCollisionObject& b) {
    const auto* ia = static_cast<const ObjectInfo*>(a.getUserPointer());
    const auto* ib = static_cast<const ObjectInfo*>(b.getUserPointer());
    if (ia == nullptr || ib == nullptr) return;
    // Each convex part of one side against each of the other, as a compound's children meet.
    auto parts = [](const btCollisionObject& o, int k, btTransform& pose) {
        const btCollisionShape* shape = o.getCollisionShape();
        pose = o.getWorldTransform();
        if (!shape->isCompound()) return static_cast<const btConvexShape*>(shape);
        const auto& compound = static_cast<const btCompoundShape&>(*shape);
        pose = pose * compound.getChildTransform(k);
        return static_cast<const btConvexShape*>(compound.getChildShape(k));
    };
    const auto count = [](const ObjectInfo& info, const btCollisionObject& o) {
        const btCollisionShape* shape = o.getCollisionShape();
        const int n = shape->isCompound()
                          ? static_cast<const btCompoundShape*>(shape)->getNumChildShapes()
                          : 1;
        return std::min(n, static_cast<int>(info.colliders.size()));
    };
    const int na = count(*ia, a), nb = count(*ib, b);
    // Parts whose bounds stand clearly farther apart than the holding distance are let go
    // without measuring (the slack keeps the measured answer, which is never that far off).
    constexpr float kClear = kHoldDistance + 0.01f;
    const btVector3 clear(kClear, kClear, kClear);
    for (int ka = 0; ka < na; ++ka) {
        btTransform poseA;
        const btConvexShape* shapeA = parts(a, ka, poseA);
        btVector3 minA, maxA;
        shapeA->getAabb(poseA, minA, maxA);
        minA -= clear;
        maxA += clear;
        for (int kb = 0; kb < nb; ++kb) {
            btTransform poseB;
            const btConvexShape* shapeB = parts(b, kb, poseB);
            btVector3 minB, maxB;
            shapeB->getAabb(poseB, minB, maxB);
            if (!TestAabbAgainstAabb2(minA, maxA, minB, maxB)) continue;
            float distance = 0;
            if (!TriggerDistance(*shapeA, poseA, *shapeB, poseB, distance) ||
                distance > kHoldDistance)
                continue;
            Touch t;
            t.a = ia->colliders[static_cast<std::size_t>(ka)];
            t.b = ib->colliders[static_cast<std::size_t>(kb)];
            t.bodyA = ia->body;
            t.bodyB = ib->body;
            t.distance = distance;
            t.trigger = true;
            if (t.b.id < t.a.id) {
                std::swap(t.a, t.b);
                std::swap(t.bodyA, t.bodyB);
            }
            current.push_back(std::move(t));
        }
    }
}

bool PhysicsWorld::Impl::Place(std::uint64_t colliderId, PlacedShape& out) const {
    auto fromInfo = [&](const btCollisionObject& object, const ObjectInfo& info,
                        const btCollisionShape& shape) {
        for (std::size_t k = 0; k < info.colliders.size(); ++k) {
            if (info.colliders[k].id != colliderId) continue;
            const btCollisionShape* child = &shape;
            btTransform local = btTransform::getIdentity();
            if (shape.isCompound()) {
                const auto& compound = static_cast<const btCompoundShape&>(shape);
                if (static_cast<int>(k) >= compound.getNumChildShapes()) return false;
                child = compound.getChildShape(static_cast<int>(k));
                local = compound.getChildTransform(static_cast<int>(k));
            }
            const btTransform pose = object.getWorldTransform() * local;
            if (child->getShapeType() == STATIC_PLANE_PROXYTYPE) {
                out = {&object, nullptr, static_cast<const btStaticPlaneShape*>(child), pose,
                       info.trigger};
                return true;
            }
            if (!child->isConvex()) return false;
            out = {&object, static_cast<const btConvexShape*>(child), nullptr, pose, info.trigger};
            return true;
        }
        return false;
    };
    for (const auto& e : bodySlots)
        if (e && e->inWorld && fromInfo(*e->body, e->info, *e->shape)) return true;
    for (const auto& so : solos)
        if (so && so->inWorld && fromInfo(*so->object, so->info, *so->shape)) return true;
    return false;
}

bool PhysicsWorld::Impl::StillTouching(const Touch& t) {
    PlacedShape a, b;
    if (!Place(t.a.id, a) || !Place(t.b.id, b) || (a.trigger || b.trigger) != t.trigger)
        return false;
    // The broadphase still pairs them (bounds close, layers and kinds still allowed)...
    btOverlappingPairCache* pairs = broadphase.getOverlappingPairCache();
    if (a.object == b.object ||
        pairs->findPair(const_cast<btCollisionObject*>(a.object)->getBroadphaseHandle(),
                        const_cast<btCollisionObject*>(b.object)->getBroadphaseHandle()) == nullptr)
        return false;
    // ...and the shapes themselves are within reach.
    if (a.plane != nullptr || b.plane != nullptr) {
        if (a.plane != nullptr && b.plane != nullptr) return false;
        const PlacedShape& flat = a.plane != nullptr ? a : b;
        const PlacedShape& solid = a.plane != nullptr ? b : a;
        // The solid's point deepest towards the plane, above or below it.
        const btVector3 normal = flat.pose.getBasis() * flat.plane->getPlaneNormal();
        const btVector3 onPlane =
            flat.pose * (flat.plane->getPlaneNormal() * flat.plane->getPlaneConstant());
        const btVector3 deepest = solid.pose * solid.shape->localGetSupportingVertex(
                                                   -(solid.pose.getBasis().transpose() * normal));
        return normal.dot(deepest - onPlane) <= kHoldDistance;
    }
    // Boxes, spheres and capsules in closed form, as the trigger checks measure them.
    if (const auto bounds =
            BoundDistance(*a.shape, a.pose, *b.shape, b.pose,
                          {.below = kHoldDistance, .above = kHoldDistance, .precision = 1e-4f}))
        return bounds->upper <= kHoldDistance;
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector gjk(a.shape, b.shape, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    btPointCollector closest;
    gjk.getClosestPoints(input, closest, nullptr);
    return closest.m_hasResult && closest.m_distance <= kHoldDistance;
}

void PhysicsWorld::Impl::DepartCollider(std::uint64_t id) {
    // Only contacts between two colliders that both left are forgotten entirely.
    std::erase_if(pendingExits, [&](const Touch& t) {
        return (t.departed == 1 && t.b.id == id) || (t.departed == 2 && t.a.id == id);
    });
    for (auto it = touching.begin(); it != touching.end();) {
        if (it->a.id != id && it->b.id != id) {
            ++it;
            continue;
        }
        if (!it->trigger) {
            Touch t = *it;
            t.departed = t.a.id == id ? 1 : 2;
            pendingExits.push_back(std::move(t));
        }
        it = touching.erase(it);
    }
}

void PhysicsWorld::Impl::MarkEntered(std::uint64_t a, std::uint64_t b, bool sideA) {
    auto mark = [&](Touch& t) { (sideA ? t.enteredA : t.enteredB) = true; };
    Touch key;
    key.a.id = a;
    key.b.id = b;
    auto it = std::lower_bound(touching.begin(), touching.end(), key, KeyLess);
    if (it != touching.end() && SameKey(*it, key)) return mark(*it);
    for (Touch& t : pendingExits)
        if (SameKey(t, key)) return mark(t);
}

void PhysicsWorld::Impl::DeliverEvents() {
    // Carry the enter marks of continuing contacts over, then split into exits and enters.
    enters.clear();
    exits.clear();
    auto prev = touching.begin();
    for (Touch& t : current) {
        while (prev != touching.end() && KeyLess(*prev, t)) exits.push_back(*prev++);
        if (prev != touching.end() && SameKey(*prev, t) && prev->trigger == t.trigger) {
            t.enteredA = prev->enteredA;
            t.enteredB = prev->enteredB;
            ++prev;
        } else if (prev != touching.end() && SameKey(*prev, t)) {
            // One side became (or stopped being) a trigger: the old kind of contact ends
            // and the new one begins.
            exits.push_back(*prev++);
            enters.push_back(t);
        } else {
            enters.push_back(t);
        }
    }
    exits.insert(exits.end(), prev, touching.end());
    std::swap(touching, current);
    std::vector<Touch> departures = std::move(pendingExits);
    pendingExits.clear();

    // Callbacks may destroy, deactivate or move anything; every side is re-checked before
    // its turn, and only a side that saw the enter of a contact sees its exit.
    for (const Touch& t : departures) {
        if (t.departed == 2 && t.enteredA && SideLive(t.a))
            ToSide(t.a, t.bodyA, [&](GameObject& o) { PhysicsEvents::CollisionExit(o, ForA(t)); });
        if (t.departed == 1 && t.enteredB && SideLive(t.b))
            ToSide(t.b, t.bodyB, [&](GameObject& o) { PhysicsEvents::CollisionExit(o, ForB(t)); });
    }
    for (const Touch& t : exits) {
        if (t.trigger) continue;
        if (t.enteredA && SideLive(t.a))
            ToSide(t.a, t.bodyA, [&](GameObject& o) { PhysicsEvents::CollisionExit(o, ForA(t)); });
        if (t.enteredB && SideLive(t.b))
            ToSide(t.b, t.bodyB, [&](GameObject& o) { PhysicsEvents::CollisionExit(o, ForB(t)); });
    }
    // An enter goes out only while both sides are live, so that nothing hears of a contact
    // with an object that is already gone.
    for (const Touch& t : enters) {
        if (!SideLive(t.a) || !SideLive(t.b)) continue;
        MarkEntered(t.a.id, t.b.id, true);
        if (t.trigger) {
            ToSide(t.a, t.bodyA, [&](GameObject& o) {
                if (Collider* other = t.b.collider.Get()) PhysicsEvents::TriggerEnter(o, *other);
            });
        } else {
            ToSide(t.a, t.bodyA, [&](GameObject& o) { PhysicsEvents::CollisionEnter(o, ForA(t)); });
        }
        if (!SideLive(t.a) || !SideLive(t.b)) continue;
        MarkEntered(t.a.id, t.b.id, false);
        if (t.trigger) {
            ToSide(t.b, t.bodyB, [&](GameObject& o) {
                if (Collider* other = t.a.collider.Get()) PhysicsEvents::TriggerEnter(o, *other);
            });
        } else {
            ToSide(t.b, t.bodyB, [&](GameObject& o) { PhysicsEvents::CollisionEnter(o, ForB(t)); });
        }
    }
}

}  // namespace engine
