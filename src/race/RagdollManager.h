#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Collision;
class GameObject;
class Material;
struct Quaternion;
class MeshRenderer;
class Ragdoll;
}  // namespace engine

// The knocked-down body of a runner: a ragdoll copy dressed in the runner's colours, whose
// gun takes the paint the runner carried and which the car that hit the runner throws.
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

    // Takes the materials of the two renderers.
    void initRagdoll();
    // The gun shows the paint the runner carried.
    void Ragdoll_Color_Update(engine::Color color);
    void UpdateSprayContainerColor(engine::Color color);
    void UpdateRagdollColor(engine::Color color);
    // Throws the body as a car going at `carVelocity` from `carPosition` does; a car at a
    // standstill only lifts it. Call once the body stands where the runner stood.
    void KnockAway(engine::Vector3 carVelocity, engine::Vector3 carPosition);

    // Stands a fresh body where the runner stood (`at`, facing as it faced) and, when it
    // carries a RagdollManager, throws it with the velocity of the car in `hit`.
    static void Throw(engine::GameObject& body, engine::Vector3 at, engine::Quaternion facing,
                      const engine::Collision& hit);
};
