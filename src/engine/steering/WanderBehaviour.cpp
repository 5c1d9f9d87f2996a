#include "engine/steering/WanderBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

Vector3 Turn(Vector3 v, float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up()) * v; }

}  // namespace

void WanderBehaviour::OnEnable() {
    // Resume along the way the body faces, aiming straight ahead on the circle.
    heading_ = Flat(transform().forward()).normalized();
    if (heading_.sqrMagnitude() == 0) heading_ = Vector3::forward();
    turningRound_ = 0;
    wanderTarget_ = {0, 0, wanderRadius};
    stuckFor_ = -1;
}

Vector3 WanderBehaviour::Avoidance(Vector3 position) const {
    PhysicsWorld& world = scene().System<PhysicsWorld>();
    const Vector3 origin = position + Vector3{0, feelerHeight, 0};
    Vector3 push;
    // The middle feeler, the side feelers, and short whiskers at the flanks for the corners
    // that a body turning within its rate would otherwise brush past.
    const struct {
        float angle, share;
    } feelers[] = {{0, 1}, {-feelerAngle, 0.75f}, {feelerAngle, 0.75f}, {-75, 0.4f}, {75, 0.4f}};
    for (const auto& [angle, share] : feelers) {
        const float length = feelerLength * share;
        if (length <= 0) continue;
        const Vector3 dir = Turn(heading_, angle);
        auto hit = world.Raycast(origin, dir, length,
                                 RaycastQuery{.layerMask = obstacleLayers, .staticOnly = true});
        if (!hit) continue;
        Vector3 away = Flat(hit->normal).normalized();
        if (away.sqrMagnitude() == 0) away = -dir;
        const float urgency = (length - hit->distance) / length;
        push += away * urgency;
        // A wall met head-on gives no sideways hint: turn away from the side feeler's side.
        if (angle != 0) push += Flat(Turn(dir, angle > 0 ? -90.0f : 90.0f)) * urgency * 0.5f;
    }
    return push;
}

Vector3 WanderBehaviour::AreaPush(Vector3 position) const {
    if (playArea.width <= 0 || playArea.height <= 0) return {};
    const float minX = playArea.x + areaMargin, maxX = playArea.x + playArea.width - areaMargin;
    const float minZ = playArea.y + areaMargin, maxZ = playArea.y + playArea.height - areaMargin;
    const Vector3 ahead = position + heading_ * feelerLength;
    const float reach = feelerLength > 0 ? feelerLength : 1.0f;
    Vector3 push;
    for (const Vector3& p : {position, ahead}) {
        if (p.x < minX) push.x += (minX - p.x) / reach;
        if (p.x > maxX) push.x -= (p.x - maxX) / reach;
        if (p.z < minZ) push.z += (minZ - p.z) / reach;
        if (p.z > maxZ) push.z -= (p.z - maxZ) / reach;
    }
    return push;
}

void WanderBehaviour::FixedUpdate() {
    Rigidbody* rb = body();
    if (rb == nullptr) return;
    const float dt = time().fixedDeltaTime;
    const Vector3 position = rb->position();
    if (stuckSeconds > 0) {
        if (stuckFor_ < 0 || Flat(position - stuckFrom_).magnitude() >= stuckDistance) {
            stuckFrom_ = position;
            stuckFor_ = 0;
        } else if ((stuckFor_ += dt) >= stuckSeconds) {
            heading_ = -heading_;
            turningRound_ = 0;
            wanderTarget_ = {0, 0, wanderRadius};
            stuckFor_ = 0;
        }
    }

    // The wander target jitters on the front half of its circle (behind would only turn the
    // body round); the desired way is towards it.
    const float jitter = wanderJitter * dt;
    wanderTarget_ +=
        Vector3{Random::Range(-1.0f, 1.0f) * jitter, 0, Random::Range(-1.0f, 1.0f) * jitter};
    if (wanderTarget_.z < 0) wanderTarget_.z = -wanderTarget_.z;
    wanderTarget_ = wanderTarget_.sqrMagnitude() > 0 ? wanderTarget_.normalized() * wanderRadius
                                                     : Vector3{0, 0, wanderRadius};
    const Vector3 right{heading_.z, 0, -heading_.x};
    const Vector3 local = Vector3{0, 0, wanderDistance} + wanderTarget_;
    Vector3 desired = (right * local.x + heading_ * local.z).normalized();

    const Vector3 push = Avoidance(position) + AreaPush(position);
    desired += push * avoidanceWeight;
    const Vector3 next = Flat(desired).normalized();
    float speed = maxSpeed;
    if (next.sqrMagnitude() > 0) {
        // Swing towards it within the turn rate: gently while only wandering, at once when
        // something is in the way. A body that must turn far slows down, to turn tighter.
        float off =
            std::atan2(heading_.z * next.x - heading_.x * next.z, Vector3::Dot(heading_, next)) *
            Mathf::Rad2Deg;
        // Turning round (out of a corner), keep to the side first chosen: the feelers swap
        // sides as the body turns and would otherwise have it dither on the spot.
        if (std::fabs(off) > 90 && turningRound_ != 0)
            off = std::fabs(off) * static_cast<float>(turningRound_);
        turningRound_ = std::fabs(off) > 90 ? (off > 0 ? 1 : -1) : 0;
        const float limit = maxTurnRate * dt;
        const bool evading = push.sqrMagnitude() > 0;
        const float turn = evading || turnTime <= 0 ? off : off * std::min(1.0f, dt / turnTime);
        heading_ = Flat(Turn(heading_, std::clamp(turn, -limit, limit))).normalized();
        if (evading) speed *= std::clamp(std::cos(off * Mathf::Deg2Rad), 0.25f, 1.0f);
    }
    Steer(heading_ * speed);
}

}  // namespace engine
