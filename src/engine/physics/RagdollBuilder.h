#pragma once

#include <string>

#include "engine/object/Prefab.h"

namespace engine {

class GameObject;
class Ragdoll;

// Creation values of a runner-shaped ragdoll.
struct RagdollDef {
    // Standing height from the soles to the top of the head, metres.
    float height = 1.8f;
    // Mass of the whole body, kilograms.
    float mass = 60.0f;
    // Layer of every bone.
    int layer = 0;
};

// Builds a ragdoll shaped like a runner: seven capsules (pelvis, chest, head, two legs, two
// arms) joined by character joints. The root object becomes the pelvis, at the body's
// mid-height; the other bones are its children. Bones are damped so that the body settles.
class RagdollBuilder {
public:
    // Fills `root` with the bones and returns its Ragdoll component.
    static Ragdoll& Build(GameObject& root, const RagdollDef& def = {});
    // A template that builds one (for Scene::Instantiate).
    static Prefab Template(std::string name, RagdollDef def = {});
};

}  // namespace engine
