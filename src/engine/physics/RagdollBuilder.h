#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Prefab.h"

namespace engine {

class GameObject;
class Ragdoll;

// One capsule bone of a ragdoll, in the units of the table's reference body.
struct RagdollBoneDef {
    const char* name = "";
    // Centre relative to the root bone's centre (the root's own entry is ignored).
    Vector3 position;
    float radius = 0.1f;
    // Full capsule length, caps included.
    float length = 0.5f;
    // Capsule axis: 0 = x, 1 = y, 2 = z.
    int direction = 1;
    // Share of the whole body's mass.
    float massShare = 0.1f;
    // Index of the bone it hangs from; -1 for the root, which must come first.
    int parent = -1;
    // Joint pivot in the bone's own space.
    Vector3 anchor;
    // Joint limits, degrees.
    float swingLimit = 30;
    float twistLimit = 10;
};

// Creation values of a ragdoll made from a bone table.
struct RagdollDef {
    // Multiplies every position and size of the table.
    float scale = 1.0f;
    // Mass of the whole body, kilograms.
    float mass = 60.0f;
    // Layer of every bone.
    int layer = 0;
};

// Builds a ragdoll from a table of capsule bones joined by character joints. The root
// object becomes the first bone; the others are its children. Bones are damped so that
// the body settles.
class RagdollBuilder {
public:
    // Fills `root` with the bones and returns its Ragdoll component.
    static Ragdoll& Build(GameObject& root, std::span<const RagdollBoneDef> bones,
                          const RagdollDef& def = {});
    // A template that builds one (for Scene::Instantiate); the table is copied.
    static Prefab Template(std::string name, std::span<const RagdollBoneDef> bones,
                           RagdollDef def = {});
};

}  // namespace engine
