#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Collision;
class GameObject;
class Material;
class MeshRenderer;
class ObjectPool;
class Prefab;
class Ragdoll;
class Scene;
class Transform;
}  // namespace engine

// The knocked-down body of a runner: a ragdoll copy dressed in the runner's colours, whose
// gun takes the paint the runner carried and which the car that hit the runner throws.
// Bodies may come from a pool: one given back is stood in its built pose when taken again
// (its bones come back at rest), so it falls as a new copy would.
class RagdollManager : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> playerMesh, gunMesh;
    std::shared_ptr<engine::Material> playerMaterial, gunMaterial;
    // The jointed bones the body is made of.
    engine::Ref<engine::Ragdoll> ragdoll;
    // What the body takes of the car's velocity, from the hips (carry) up to the head
    // (carry + topple per metre above the hips): the top outruns the feet, so it tumbles.
    // A carry above 1 throws the body clear ahead of the car, which never brakes.
    float carry = 1.1f;
    float topple = 0.45f;
    // Speed across the car's way, away from its centre line, m/s: out of its lane before the
    // car catches up.
    float aside = 3.5f;
    // The lift every bone gets at the hit, m/s.
    float lift = 3.0f;
    // Seconds after the throw when the body goes slack: its bones are damped hard, so that
    // limbs caught against the ground or a fence stop twitching...
    float settleAfter = 2.0f;
    float settledDrag = 8.0f;
    float settledAngularDrag = 40.0f;
    // ...and when it lies still (its bones stop moving), before its runner stands up where
    // it lies, 3 s after the hit.
    float stillAfter = 2.5f;

    // Takes the materials of the two renderers.
    void initRagdoll();
    // The gun shows the paint the runner carried.
    void Ragdoll_Color_Update(engine::Color color);
    void UpdateSprayContainerColor(engine::Color color);
    void UpdateRagdollColor(engine::Color color);
    // Throws the body as a car going at `carVelocity` from `carPosition` does; a car at a
    // standstill only lifts it. Call once the body stands where the runner stood.
    void KnockAway(engine::Vector3 carVelocity, engine::Vector3 carPosition);

    // Keeps the bones' poses as they are now, the pose a body used again starts from; the
    // builder of the body calls it once the body is built.
    void KeepBuiltPose();

    // A body for a runner knocked down, active, under `parent` (the scene root when null):
    // taken from `pool` and stood in its built pose when there is a pool, else a new copy
    // of `body`. Null when neither gives one.
    static engine::GameObject* TakeBody(engine::Scene& scene, const engine::Prefab& body,
                                        engine::ObjectPool* pool, engine::Transform* parent);
    // Done with a body: it goes back to the pool it came from, or is destroyed.
    static void ReleaseBody(engine::GameObject& body);

    // Stands a fresh body where the runner stood (`at`, facing as it faced) and, when it
    // carries a RagdollManager, throws it with the velocity of the car in `hit`.
    static void Throw(engine::GameObject& body, engine::Vector3 at, engine::Quaternion facing,
                      const engine::Collision& hit);

private:
    struct BonePose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    void StandInBuiltPose();
    // Damps the bones hard once `settleAfter` has passed since throw number `thrown`, and
    // holds them still once `stillAfter` has.
    engine::Routine Settle(int thrown);

    // Each bone's damping as built, restored at every throw.
    struct Damping {
        float drag, angularDrag;
    };
    std::vector<Damping> builtDamping_;
    // Throws so far: a slackening meant for an earlier throw of a pooled body is dropped.
    int throws_ = 0;
    // The pool a taken body goes back to.
    engine::Ref<engine::ObjectPool> pool_;
    // Local poses of the ragdoll's bones as built, in the ragdoll's bone order.
    std::vector<BonePose> builtPose_;
};
