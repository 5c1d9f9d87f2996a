#include "engine/steering/ArriveBehaviour.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace engine {

Vector3 ArriveBehaviour::goal() const {
    if (Transform* t = target.Get()) return t->position();
    return targetPosition;
}

bool ArriveBehaviour::HasArrived() const {
    const Rigidbody* rb = body();
    const Vector3 at = rb != nullptr ? rb->position() : transform().position();
    return Flat(goal() - at).magnitude() <= arriveDistance;
}

void ArriveBehaviour::FixedUpdate() {
    Rigidbody* rb = body();
    if (rb == nullptr) return;
    const Vector3 to = Flat(goal() - rb->position());
    const float distance = to.magnitude();
    if (distance <= arriveDistance) {
        Steer(Vector3::zero());
        closest_ = distance;
        sinceCloser_ = 0;
        return;
    }
    float speed = maxSpeed * std::min(1.0f, slowingRadius > 0 ? distance / slowingRadius : 1.0f);
    // Never overshoot within one step.
    const float dt = time().fixedDeltaTime;
    if (dt > 0) speed = std::min(speed, distance / dt);
    Vector3 toward = to / distance;
    float ahead = distance;
    if (waypoint) {
        const Vector3 next = Flat(waypoint(rb->position(), goal()) - rb->position());
        if (next.magnitude() > 1e-4f) ahead = next.magnitude(), toward = next / ahead;
    }
    Steer(Unstuck(Way(rb->position(), toward, std::min(ahead, distance)), distance) * speed);
}

Vector3 ArriveBehaviour::Unstuck(Vector3 way, float distance) {
    if (stuckSeconds <= 0) return way;
    const float dt = time().fixedDeltaTime;
    if (sidestepLeft_ > 0) {
        sidestepLeft_ -= dt;
        closest_ = distance;
        sinceCloser_ = 0;
        return Vector3{-way.z, 0, way.x} * side_;
    }
    if (distance < closest_ - stuckDistance || sinceCloser_ == 0) {
        if (sinceCloser_ > 0) tries_ = 0;  // real progress, not the end of a side step
        closest_ = distance;
        sinceCloser_ = dt;
        return way;
    }
    sinceCloser_ += dt;
    if (sinceCloser_ >= stuckSeconds) {
        sidestepLeft_ = sidestepSeconds * static_cast<float>(1 << std::min(tries_, 3));
        ++tries_;
        side_ = -side_;
    }
    return way;
}

Vector3 ArriveBehaviour::Way(Vector3 position, Vector3 toGoal, float distance) {
    if (feelerLength <= 0) return toGoal;
    const float reach = std::min(feelerLength, distance - goalClearance);
    if (reach <= 0) return toGoal;
    PhysicsWorld& world = scene().System<PhysicsWorld>();
    const RaycastQuery query{.layerMask = obstacleLayers, .staticOnly = true};
    const Vector3 origin = position + Vector3{0, feelerHeight, 0};
    auto hit = world.Raycast(origin, toGoal, reach, query);
    // -1 or +1: the side (of the way, to its left) where a side feeler met the obstacle.
    float hitSide = 0;
    if (feelerWidth > 0) {
        const Vector3 left{-toGoal.z, 0, toGoal.x};
        for (const float side : {1.0f, -1.0f}) {
            const auto edge =
                world.Raycast(origin + left * (side * feelerWidth), toGoal, reach, query);
            if (edge && (!hit || edge->distance < hit->distance)) hit = edge, hitSide = side;
        }
    }
    if (!hit) {
        skirtSide_ = 0;
        return toGoal;
    }
    const Vector3 normal = Flat(hit->normal).normalized();
    if (normal.sqrMagnitude() == 0) return toGoal;
    // Along the face: away from the side that met it, or for the middle feeler the side
    // that leads toward the goal (left when head-on). Once chosen, the side is kept while the
    // obstacle is in the way, so that the body does not dither in front of it.
    Vector3 along{-normal.z, 0, normal.x};
    const Vector3 left{-toGoal.z, 0, toGoal.x};
    if (skirtSide_ == 0) {
        if (hitSide != 0)
            skirtSide_ = -hitSide;
        else
            skirtSide_ = Vector3::Dot(along, toGoal) < 0 ? -1.0f : 1.0f;
        if (hitSide == 0 && Vector3::Dot(along, left) < 0) skirtSide_ = -skirtSide_;
    }
    if (Vector3::Dot(along, left) * skirtSide_ < 0) along = -along;
    const float urgency = 1 - hit->distance / reach;
    return (along + normal * urgency * 0.5f).normalized();
}

}  // namespace engine
