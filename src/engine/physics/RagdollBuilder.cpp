/*
 * Turns a table of capsule bones into game objects, each with a collider, a body and, past the
 * first, a joint to another bone, and lists the bodies on a Ragdoll component. Template wraps the
 * same build in a prefab callback that holds its own copy of the table.
 */
#include "engine/physics/RagdollBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Ragdoll& RagdollBuilder::Build(GameObject& root, std::span<const RagdollBoneDef> bones,
                               const RagdollDef& def) {
    // A scale or mass of zero or less falls back to the defaults, 1 and 60 kg.
    const float s = def.scale > 0 ? def.scale : 1.0f;
    const float mass = def.mass > 0 ? def.mass : 60.0f;
    Ragdoll& ragdoll = root.AddComponent<Ragdoll>();
    std::vector<Rigidbody*> made;
    made.reserve(bones.size());
    for (const RagdollBoneDef& spec : bones) {
        // The list is empty only for the first entry, which lands on the given object itself; its
        // name, position and joint values are not read.
        const bool isRoot = made.empty();
        GameObject& bone =
            isRoot ? root : root.scene().CreateGameObject(spec.name, &root.transform());
        bone.layer = def.layer;
        if (!isRoot) bone.transform().SetLocalPosition(spec.position * s);
        bone.AddComponent<CapsuleCollider>(CapsuleColliderDef{
            .radius = spec.radius * s, .height = spec.length * s, .direction = spec.direction});
        // Damping stands in for muscle tone: the body settles in about a second.
        auto& body = bone.AddComponent<Rigidbody>(
            RigidbodyDef{.mass = mass * spec.massShare, .drag = 0.5f, .angularDrag = 6.0f});
        // A parent must come earlier in the table; a bad index hangs the bone from the root.
        if (!isRoot) {
            // With three bones made, the known indices are 0 to 2, so parent 3 becomes 0. This
            // also keeps a bone from being joined to itself.
            const bool known =
                spec.parent >= 0 && static_cast<std::size_t>(spec.parent) < made.size();
            bone.AddComponent<CharacterJoint>(
                CharacterJointDef{.connectedBody = Ref<Rigidbody>(made[known ? spec.parent : 0]),
                                  .anchor = spec.anchor * s,
                                  .axis = Vector3::up(),
                                  .swingLimit = spec.swingLimit,
                                  .twistLimit = spec.twistLimit});
        }
        made.push_back(&body);
        ragdoll.bones_.push_back(Ref<Rigidbody>(body));
    }
    return ragdoll;
}

Prefab RagdollBuilder::Template(std::string name, std::span<const RagdollBoneDef> bones,
                                RagdollDef def) {
    return Prefab(std::move(name), [table = std::vector<RagdollBoneDef>(bones.begin(), bones.end()),
                                    def](GameObject& root) { Build(root, table, def); });
}

}  // namespace engine
