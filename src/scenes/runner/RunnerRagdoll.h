#pragma once

#include <string>

#include "engine/object/Prefab.h"
#include "scenes/runner/CharacterBuilder.h"

namespace engine {
class GameObject;
class ObjectPool;
class Ragdoll;
class Scene;
}  // namespace engine

namespace scenes {

// Creation values of a runner's ragdoll.
struct RunnerRagdollDef {
    // Standing height from the soles to the top of the head, metres.
    float height = 1.8f;
    // Mass of the whole body, kilograms.
    float mass = 60.0f;
    // The physics layer of knocked-down bodies (scene value).
    static constexpr int kBodyLayer = 10;
    // Layer of every bone.
    int layer = kBodyLayer;
};

// The body a runner becomes when a car hits it: seven capsules (pelvis, chest, head, two
// legs, two arms). The root object becomes the pelvis, at the body's mid-height.
class RunnerRagdoll {
public:
    // Bone names.
    static constexpr const char* kChest = "Chest";
    static constexpr const char* kHead = "Head";
    static constexpr const char* kRightArm = "RightArm";

    // Fills `root` with the bones and returns its Ragdoll component.
    static engine::Ragdoll& Build(engine::GameObject& root, const RunnerRagdollDef& def = {});
    // A template of the bones alone (for Scene::Instantiate).
    static engine::Prefab Template(std::string name, RunnerRagdollDef def = {});
    // A template of the body a runner of that look leaves: the bones dressed as the painter
    // (overalls, head, hands and shoes, the spray gun in the right hand, the empty container
    // on the back) with a RagdollManager that knows the overalls and the gun.
    static engine::Prefab Dressed(std::string name, CharacterStyle look, RunnerRagdollDef def = {});
    // A pool of copies of `body` on an object of its own at the scene root, `ahead` of them
    // made while the scene loads, so that a knock-down in a level builds no body.
    static engine::ObjectPool& Pool(engine::Scene& scene, const engine::Prefab& body, int ahead);
    // Bodies made ahead for each runner: a runner stands up again only after its body is
    // gone, so it never needs a second one.
    static constexpr int kBodiesAhead = 1;
};

}  // namespace scenes
