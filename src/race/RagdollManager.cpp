/*
 * Dresses a ragdoll in paint, throws it when a car hits, lets it go slack and then still, and
 * recycles it through a pool. A body goes through TakeBody, then Throw, then ReleaseBody; Throw
 * places it before KnockAway reads its bones, and KnockAway starts Settle, which runs on after the
 * call. A throw counter ties each Settle to its own throw, and the built damping and poses kept
 * here undo what the last use left on the bones.
 */
#include "race/RagdollManager.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Prefab.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Routine.h"

void RagdollManager::initRagdoll() {
    if (playerMesh) playerMaterial = playerMesh->material();
    if (gunMesh) gunMaterial = gunMesh->material();
}

void RagdollManager::Ragdoll_Color_Update(engine::Color color) {
    // The gun's material has to be fetched first, since the colour setters do nothing while theirs
    // is null.
    initRagdoll();
    UpdateSprayContainerColor(color);
}

void RagdollManager::UpdateSprayContainerColor(engine::Color color) {
    if (gunMaterial) gunMaterial->SetColor("_Color", color);
}

void RagdollManager::UpdateRagdollColor(engine::Color color) {
    if (playerMaterial) playerMaterial->SetColor("_Color", color);
}

void RagdollManager::KnockAway(engine::Vector3 carVelocity, engine::Vector3 carPosition) {
    if (!ragdoll) return;
    const engine::Vector3 along{carVelocity.x, 0, carVelocity.z};
    const engine::Vector3 hips = transform().position();
    // Away from the car's centre line; straight ahead of it, to the car's left.
    engine::Vector3 side;
    // Below about 1 mm/s the car has no usable direction, so `side` is left unset.
    if (along.sqrMagnitude() > 1e-6f) {
        const engine::Vector3 forward = along.normalized();
        const engine::Vector3 left{-forward.z, 0, forward.x};
        const engine::Vector3 fromCar = hips - carPosition;
        // For a car going along +z, `left` is (-1, 0, 0); hips 0.5 m towards +x give a dot of
        // -0.5, so the body goes towards +x.
        side = engine::Vector3::Dot(fromCar, left) < 0 ? left * -1.0f : left;
    }
    // A body used again starts with the damping it was built with.
    if (builtDamping_.empty())
        for (const auto& bone : ragdoll->bones())
            builtDamping_.push_back(bone ? Damping{bone->drag(), bone->angularDrag()}
                                         : Damping{0, 0});
    std::size_t index = 0;
    for (const auto& bone : ragdoll->bones()) {
        if (bone && index < builtDamping_.size()) {
            bone->SetDrag(builtDamping_[index].drag);
            bone->SetAngularDrag(builtDamping_[index].angularDrag);
        }
        // Counts null bones too, because `builtDamping_` holds a placeholder for each of them.
        ++index;
    }
    StartCoroutine(Settle(++throws_));
    for (const auto& bone : ragdoll->bones()) {
        if (!bone) continue;
        // The transforms, not the bodies: a body just placed takes its transform's pose only
        // at the next physics step.
        const float above = bone->transform().position().y - hips.y;
        // With the default values, a bone 0.6 m above the hips takes 1.1 + 0.45 * 0.6 = 1.37 times
        // the car's velocity; bones below the hips take 1.1 times.
        const float share = carry + topple * std::max(0.0f, above);
        bone->AddForce(along * share + side * aside + engine::Vector3(0, lift, 0),
                       engine::ForceMode::VelocityChange);
    }
}

engine::Routine RagdollManager::Settle(int thrown) {
    co_await engine::Seconds{settleAfter};
    // If the body was thrown again during the wait, `throws_` has moved past `thrown`, and the
    // newer throw's own Settle does the work.
    if (thrown != throws_ || !ragdoll) co_return;
    for (const auto& bone : ragdoll->bones()) {
        if (!bone) continue;
        bone->SetDrag(settledDrag);
        bone->SetAngularDrag(settledAngularDrag);
    }
    // Both delays count from the throw, so only the difference is left to wait: 2.5 - 2.0 = 0.5 s
    // by default.
    co_await engine::Seconds{std::max(0.0f, stillAfter - settleAfter)};
    if (thrown != throws_ || !ragdoll) co_return;
    for (const auto& bone : ragdoll->bones())
        if (bone) bone->SetKinematic(true);
}

void RagdollManager::KeepBuiltPose() {
    builtPose_.clear();
    if (!ragdoll) return;
    for (const auto& bone : ragdoll->bones()) {
        if (!bone) continue;
        const engine::Transform& t = bone->transform();
        builtPose_.push_back({t.localPosition(), t.localRotation()});
    }
}

void RagdollManager::StandInBuiltPose() {
    if (!ragdoll) return;
    // Undoes the hold Settle ends with; kinematic bones would not respond to the next throw.
    for (const auto& bone : ragdoll->bones())
        if (bone) bone->SetKinematic(false);
    std::size_t i = 0;
    for (const auto& bone : ragdoll->bones()) {
        if (!bone) continue;
        // Poses were stored for non-null bones only, so `i` advances only on those; with no pose
        // kept, the bones stay as they are.
        if (i >= builtPose_.size()) return;
        engine::Transform& t = bone->transform();
        t.SetLocalPosition(builtPose_[i].position);
        t.SetLocalRotation(builtPose_[i].rotation);
        ++i;
    }
}

engine::GameObject* RagdollManager::TakeBody(engine::Scene& scene, const engine::Prefab& body,
                                             engine::ObjectPool* pool, engine::Transform* parent) {
    if (pool == nullptr) {
        if (!body.valid()) return nullptr;
        engine::GameObject& copy = scene.Instantiate(body, parent);
        copy.SetActive(true);
        return &copy;
    }
    engine::GameObject& copy = pool->Take(parent, false);
    if (auto* manager = copy.GetComponent<RagdollManager>()) {
        // Remembered on the body itself, so that ReleaseBody needs no pool argument.
        manager->pool_ = engine::Ref<engine::ObjectPool>(*pool);
        // Posed before activation, so the body does not appear in the pose it last fell in.
        manager->StandInBuiltPose();
    }
    copy.SetActive(true);
    return &copy;
}

void RagdollManager::ReleaseBody(engine::GameObject& body) {
    auto* manager = body.GetComponent<RagdollManager>();
    // A body with no pool, or one its pool does not accept, falls through to Destroy.
    if (manager != nullptr && manager->pool_ && manager->pool_->Give(body)) return;
    body.scene().Destroy(body);
}

void RagdollManager::Throw(engine::GameObject& body, engine::Vector3 at, engine::Quaternion facing,
                           const engine::Collision& hit) {
    body.transform().SetPosition(at);
    body.transform().SetRotation(facing);
    auto* manager = body.GetComponent<RagdollManager>();
    if (manager == nullptr) return;
    // The car's own velocity where it has a body; else what the contact saw of it.
    const engine::Rigidbody* car = hit.rigidbody();
    const engine::Transform* carTransform = hit.transform();
    manager->KnockAway(car != nullptr ? car->velocity() : hit.relativeVelocity(),
                       carTransform != nullptr ? carTransform->position() : hit.point());
}
