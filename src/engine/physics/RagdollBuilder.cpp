#include "engine/physics/RagdollBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// One bone, in metres for a 1.8 m body, relative to the pelvis centre.
struct BoneSpec {
    const char* name;
    Vector3 position;
    float radius;
    float length;        // full capsule length, caps included
    int direction;       // capsule axis
    float massShare;     // of the whole body
    int parent;          // index of the bone it hangs from, -1 for the pelvis
    Vector3 anchor;      // joint pivot in the bone's own space
    float swing, twist;  // joint limits, degrees
};

// The legs and arms stand clear of each other so that no two unjoined bones start
// overlapping (which would throw them apart on the first step).
constexpr BoneSpec kBones[] = {
    {"Pelvis", {0, 0, 0}, 0.14f, 0.40f, 0, 0.15f, -1, {}, 0, 0},
    {"Chest", {0, 0.42f, 0}, 0.16f, 0.50f, 1, 0.30f, 0, {0, -0.22f, 0}, 25, 15},
    {"Head", {0, 0.82f, 0}, 0.11f, 0.30f, 1, 0.08f, 1, {0, -0.15f, 0}, 35, 35},
    {"LeftLeg", {-0.12f, -0.50f, 0}, 0.09f, 0.85f, 1, 0.14f, 0, {0, 0.40f, 0}, 50, 10},
    {"RightLeg", {0.12f, -0.50f, 0}, 0.09f, 0.85f, 1, 0.14f, 0, {0, 0.40f, 0}, 50, 10},
    {"LeftArm", {-0.30f, 0.35f, 0}, 0.07f, 0.70f, 1, 0.095f, 1, {0, 0.33f, 0}, 70, 20},
    {"RightArm", {0.30f, 0.35f, 0}, 0.07f, 0.70f, 1, 0.095f, 1, {0, 0.33f, 0}, 70, 20},
};

}  // namespace

Ragdoll& RagdollBuilder::Build(GameObject& root, const RagdollDef& def) {
    const float s = def.height > 0 ? def.height / 1.8f : 1.0f;
    const float mass = def.mass > 0 ? def.mass : 60.0f;
    Ragdoll& ragdoll = root.AddComponent<Ragdoll>();
    std::vector<Rigidbody*> made;
    for (const BoneSpec& spec : kBones) {
        GameObject& bone = spec.parent < 0 ? root : root.scene().CreateGameObject(spec.name, &root.transform());
        bone.layer = def.layer;
        if (spec.parent >= 0) bone.transform().SetLocalPosition(spec.position * s);
        bone.AddComponent<CapsuleCollider>(
            CapsuleColliderDef{.radius = spec.radius * s, .height = spec.length * s, .direction = spec.direction});
        // Damping stands in for muscle tone: the body settles in about a second.
        auto& body = bone.AddComponent<Rigidbody>(
            RigidbodyDef{.mass = mass * spec.massShare, .drag = 0.5f, .angularDrag = 6.0f});
        if (spec.parent >= 0) {
            bone.AddComponent<CharacterJoint>(CharacterJointDef{.connectedBody = Ref<Rigidbody>(made[spec.parent]),
                                                                .anchor = spec.anchor * s,
                                                                .axis = Vector3::up(),
                                                                .swingLimit = spec.swing,
                                                                .twistLimit = spec.twist});
        }
        made.push_back(&body);
        ragdoll.bones_.push_back(Ref<Rigidbody>(body));
    }
    return ragdoll;
}

Prefab RagdollBuilder::Template(std::string name, RagdollDef def) {
    return Prefab(std::move(name), [def](GameObject& root) { Build(root, def); });
}

}  // namespace engine
