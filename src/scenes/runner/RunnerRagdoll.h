#pragma once

#include <string>

#include "engine/object/Prefab.h"

namespace engine {
class GameObject;
class Ragdoll;
}  // namespace engine

namespace scenes {

// Creation values of a runner's ragdoll.
struct RunnerRagdollDef {
    // Standing height from the soles to the top of the head, metres.
    float height = 1.8f;
    // Mass of the whole body, kilograms.
    float mass = 60.0f;
    // Layer of every bone.
    int layer = 0;
};

// The body a runner becomes when a car hits it: seven capsules (pelvis, chest, head, two
// legs, two arms). The root object becomes the pelvis, at the body's mid-height.
class RunnerRagdoll {
public:
    // Fills `root` with the bones and returns its Ragdoll component.
    static engine::Ragdoll& Build(engine::GameObject& root, const RunnerRagdollDef& def = {});
    // A template that builds one (for Scene::Instantiate).
    static engine::Prefab Template(std::string name, RunnerRagdollDef def = {});
};

}  // namespace scenes
