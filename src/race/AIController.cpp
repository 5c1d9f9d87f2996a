/*
 * Runs a rival through a loop of wandering, heading home, bracing and painting, driven by named
 * timers and physics contacts. Buckets fill the container; the repeating home check then swaps
 * wandering for arriving, and touching its own house freezes the body and, after a short delay,
 * starts the paint tick. Each tick spends paint and moves the house from wall to door to roof,
 * where Win ends the level. An empty container, a finished part, leaving the house or a car all go
 * through InvokeCancleDoPaint, which returns the rival to wandering. InitAIController must run
 * once currentLevel is set, since it takes the house from there.
 */
#include "race/AIController.h"

#include <string>

#include "core/data/Constants.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RichTextLabel.h"
#include "engine/render/TextLabel.h"
#include "engine/steering/ArriveBehaviour.h"
#include "engine/steering/WanderBehaviour.h"
#include "engine/text/RichText.h"
#include "engine/tween/Tween.h"
#include "race/AnimationScript.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/ParticleColorUpdate.h"
#include "race/PlayerController.h"
#include "race/ProfileAIDataManager.h"
#include "race/RagdollManager.h"
#include "race/SetBucketColor.h"

void AIController::Awake() {
    // Timers are requested by name, so each name is paired here with the method it runs.
    RegisterMethod(kHeadHome, [this] { MovetoItsOwnPlace(); });
    RegisterMethod(kFreeAll, [this] { FreeAll(); });
    RegisterMethod(kPaintTick, [this] { DoPaintOnHouse(); });
}

void AIController::InitAIController() {
    if (!wander) wander = gameObject().GetComponent<engine::WanderBehaviour>();
    if (!arrive) arrive = gameObject().GetComponent<engine::ArriveBehaviour>();
    rg = gameObject().GetComponent<engine::Rigidbody>();
    if (aiMesh) aiMaterial = aiMesh->material();
    if (gunMesh) gunMaterial = gunMesh->material();
    RunAnimation();
    // Whatever the last level left pending (a check, a brace, a paint tick) ends here, and
    // the rival starts wandering: one left heading home empty would stand there all level.
    CancelInvoke();
    // With the old timers cancelled, SetDefault starts a full new wait for the home check;
    // otherwise ScheduleHeadHome would find the old timer pending and keep it. This also undoes a
    // brace left from the last level.
    if (gameObject().activeInHierarchy()) SetDefault();
    if (auto* names = ProfileAIDataManager::instance.Get()) {
        names->GetRandomValue();
        const std::string name = names->LoadNameByLoop(index);
        if (aiPlayerNameText) aiPlayerNameText->text = name;
        if (aiPlayerNameText_1) aiPlayerNameText_1->text = name;
        // This label reads markup, so the name is escaped to show as written; the plain labels
        // above take it raw.
        if (aiPlayerNameTextMesh) aiPlayerNameTextMesh->text = engine::RichText::Escape(name);
    }
    if (currentLevel) houseManager = currentLevel->GetAIHouse(index);
    if (houseManager && houseManager->notification)
        houseManager->notification->gameObject().SetActive(false);
}

// The first check comes after 20 seconds, then one every 20. A timer already running is left
// alone, so repeated calls neither postpone the check nor double it.
void AIController::ScheduleHeadHome() {
    if (IsInvoking(kHeadHome)) return;
    InvokeRepeating(kHeadHome, static_cast<float>(REPEAT_TIME), static_cast<float>(REPEAT_TIME));
}

// An empty rival keeps its present steering and is asked again at the next check. With paint,
// exactly one of the two steering behaviours should drive the body, so wandering goes off as
// arriving comes on; SetDefault swaps them back.
void AIController::MovetoItsOwnPlace() {
    if (!containerUpdate || containerUpdate->containerCount <= 0) {
        engine::Debug::LogError({"Mvoe to find Paint: ", gameObject().name});
        return;
    }
    engine::Debug::LogError({"Go to Paint: ", gameObject().name});
    if (wander) wander->SetEnabled(false);
    if (arrive) arrive->SetEnabled(true);
}

// --- Animation -------------------------------------------------------------------------------

void AIController::RunAnimation() {
    if (animationScript) animationScript->RunAnimation();
    if (colorSprayParticles) colorSprayParticles->Stop();
}

// Without paint in the container this falls back to the run, which also stops the spray, so an
// empty gun does not appear to paint.
void AIController::PaintAnimation() {
    if (!containerUpdate || !containerUpdate->CheckContainer()) {
        RunAnimation();
        return;
    }
    if (animationScript) animationScript->PaintAnimation();
    if (colorSprayParticles) {
        colorSprayParticles->startColor = currentColor;
        // Play is called just for a stopped system, so a spray already running is not started
        // again.
        if (!colorSprayParticles->isPlaying()) colorSprayParticles->Play();
    }
}

void AIController::WinAnimation() {
    if (animationScript) animationScript->WinAnimation();
    if (colorSprayParticles) colorSprayParticles->Stop();
}

void AIController::ColorDrippingParticles(engine::Vector3 position) {
    ParticleColorUpdate::PlayCopy(scene(), colorDrppingParticles, colorDrppingParticlesPool.Get(),
                                  position, currentColor);
}

void AIController::UpdateAIColor(engine::Color color) {
    if (aiMaterial) aiMaterial->SetColor("_Color", color);
}

void AIController::UpdateAISprayContainerColor(engine::Color color) {
    if (containerUpdate) containerUpdate->UpdateContainerColor(color);
    if (gunMaterial) gunMaterial->SetColor("_Color", color);
}

void AIController::UpdateHouseManagerNotification(engine::Color color) {
    if (houseManager) houseManager->CurrentPartNotification(color);
}

// --- Painting --------------------------------------------------------------------------------

void AIController::InvokeDoPaint() {
    // The guard keeps a second request from resetting or doubling the tick. The first tick has no
    // delay; the rest follow at the set interval, by default five a second.
    if (IsInvoking(kPaintTick)) return;
    InvokeRepeating(kPaintTick, 0, INVOKE_REPEAT_SECONDS);
}

void AIController::InvokeCancleDoPaint() {
    if (houseManager) houseManager->StopSplatterParticles();
    // CancelInvoke without a name drops every timer of this rival, the home check included;
    // SetDefault then starts that one anew, so after a painting stint the 20 seconds count from
    // its end. When no tick is running, the other timers are left as they are.
    if (IsInvoking(kPaintTick)) CancelInvoke();
    SetDefault();
}

// Undoes the brace made in OnCollisionEnter: the body may move again but its rotation stays
// frozen, so physics cannot tip it over.
void AIController::SetDefault() {
    isCollideHouse = false;
    if (rg) {
        rg->SetConstraints(engine::RigidbodyConstraints::None);
        rg->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    }
    if (wander) wander->SetEnabled(true);
    if (arrive) arrive->SetEnabled(false);
    RunAnimation();
    ScheduleHeadHome();
}

void AIController::FreeAll() {
    transform().SetRotation(engine::Quaternion::Euler(kPaintingEuler));
    // The rival may have lost contact during the delay before this call; OnCollisionExit has then
    // cleared the flag, and no painting starts away from the house.
    if (isCollideHouse) InvokeDoPaint();
}

// One tick spends one level of paint. With two levels and the default 0.2 seconds, the ticks at 0
// and 0.2 paint, and the one at 0.4 finds nothing and ends the stint.
void AIController::DoPaintOnHouse() {
    if (containerUpdate && containerUpdate->RemoveContainer()) {
        if (LevelController* level = currentLevel.Get()) level->CountPaintTick(index);
        CheckHousePartComplete(true);
    } else {
        InvokeCancleDoPaint();
        // False means no paint was spent: the part's state is checked, but no colour is added.
        CheckHousePartComplete(false);
        RunAnimation();
    }
}

// Advances houseElement one part at a time. An unfinished part returns from inside the switch, as
// do the roof and None, so the code after the switch runs just when the wall or the door has been
// completed.
void AIController::CheckHousePartComplete(bool isAvailed) {
    HouseManager* house = houseManager.Get();
    if (house == nullptr || !gameManager) return;
    LevelController* level = currentLevel.Get();
    // A decided level takes no more paint.
    if (level != nullptr && level->isLevelOver) {
        CancelInvoke();
        return;
    }
    if (house->notification) house->notification->gameObject().SetActive(false);
    const float step = Constants::PAINT_PROGRESS_AI;
    switch (house->houseElement) {
        case HouseElements::Wall:
            if (isAvailed) house->WallColorUpdateLerp(currentColor, step);
            if (!house->CheckCompleteStatus_Wall()) return;
            engine::Debug::Log("Door color start AI");
            house->NotificationEffectStop();
            InvokeCancleDoPaint();
            RunAnimation();
            // Paint left over is thrown away, so the next part starts from an empty container and
            // needs new buckets.
            if (containerUpdate) containerUpdate->ResetContainer();
            house->houseElement = HouseElements::Door;
            house->DoorColorUpdate(gameManager->doorDefaultColor, false);
            break;
        case HouseElements::Door:
            if (isAvailed) house->DoorColorUpdateLerp(currentColor, step);
            if (!house->CheckCompleteStatus_Door()) return;
            engine::Debug::Log("Roof color start AI");
            InvokeCancleDoPaint();
            RunAnimation();
            if (containerUpdate) containerUpdate->ResetContainer();
            house->houseElement = HouseElements::Roof;
            UpdateHouseManagerNotification(currentColor);
            house->RoofColorUpdate(gameManager->roofDefaultColor, false);
            break;
        case HouseElements::Roof:
            if (isAvailed) house->RoofColorUpdateLerp(currentColor, step);
            if (!house->CheckCompleteStatus_Roof()) return;
            Win();
            return;
        case HouseElements::None:
            return;
    }
    // houseElement already names the next part when the level is told.
    if (level != nullptr) level->UpdateToNext_AI(index, tagName);
}

void AIController::Win() {
    LevelController* level = currentLevel.Get();
    // EndLevel is asked before anything else changes: if it answers false, the rival does not
    // celebrate and no failure screen follows. Without a level the win goes ahead.
    if (level != nullptr && !level->EndLevel(index)) return;
    if (houseManager) houseManager->NotificationEffectStop();
    InvokeCancleDoPaint();
    // The stint's end scheduled the next check; a finished rival checks nothing.
    CancelInvoke();
    RunAnimation();
    if (containerUpdate) containerUpdate->ResetContainer();
    engine::Debug::LogError("Level Failed");
    if (PlayerController* player = PlayerController::instance.Get())
        player->ReleasePlayerController();
    if (houseManager) houseManager->NotificationEffectStop();
    // This has to come after the calls above, since InvokeCancleDoPaint and RunAnimation both put
    // the run back on.
    WinAnimation();
    engine::Ref<LevelHub> hub = gameManager;
    // The tween changes nothing and serves as a half-second delay before the failure screen. The
    // lambda holds its own Ref to the hub and tests it, because the hub may be gone by then.
    engine::Tween::Value(scene(), 0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([hub] {
        if (hub) hub->DisplayLevelFailed();
    });
}

// --- Contacts --------------------------------------------------------------------------------

bool AIController::IsOwnHouse(const engine::GameObject& other) const {
    // Both names must fit: "House-Collider 2" passes when its direct parent is named exactly
    // playerColliderName, and fails under another house or with no parent.
    if (other.name.find(houseColliderName) == std::string::npos) return false;
    const engine::Transform* above = other.transform().parent();
    return above != nullptr && above->gameObject().name == playerColliderName;
}

void AIController::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& bucketObject = other.gameObject();
    // A rival whose tag is not yet set collects nothing.
    if (tagName.empty() || !bucketObject.CompareTag(tagName)) return;
    auto* bucket = bucketObject.GetComponent<SetBucketColor>();
    const engine::Color c = bucket != nullptr ? bucket->bucketColor : currentColor;
    bucketObject.SetActive(false);
    // With the tag gone, a further contact fails the tag test above, so a bucket pays out once.
    bucketObject.tag = "Untagged";
    if (gameManager) gameManager->InstantiateParticle(bucketObject.transform().position(), c);
    if (containerUpdate) {
        containerUpdate->UpdateContainerColor(c);
        containerUpdate->AddContainer();
        containerUpdate->AddContainer();
    }
}

void AIController::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (other == nullptr || !IsOwnHouse(*other)) return;
    // A rival without paint treats its house as any obstacle and keeps moving. One with paint
    // starts a stint on touching it, even if it was still wandering.
    if (!containerUpdate || containerUpdate->containerCount <= 0) return;
    engine::Debug::LogError({"Collided to House: Enter: ", gameObject().name});
    PaintAnimation();
    if (rg) {
        rg->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        rg->SetVelocity(engine::Vector3::zero());
    }
    // Contact at 0 seconds leads to the turn and the first paint tick at about 0.3; isCollideHouse
    // tells FreeAll that the contact still holds.
    Invoke(kFreeAll, 0.3f);
    isCollideHouse = true;
}

void AIController::OnCollisionExit(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (other == nullptr) return;
    if (IsOwnHouse(*other)) {
        engine::Debug::LogError({"Collided to House: Exit: ", gameObject().name});
        isCollideHouse = false;
        InvokeCancleDoPaint();
        return;
    }
    if (other->CompareTag("Vehicles")) KnockedOver(collision);
}

// The body may be null, so each use of it is guarded; the knock-down is counted, the paint lost
// and the splash shown even without one.
void AIController::KnockedOver(const engine::Collision& collision) {
    engine::Debug::LogError("Collided to vehicles");
    if (LevelController* level = currentLevel.Get()) level->CountKnockdown();
    engine::GameObject* ragdoll = RagdollManager::TakeBody(
        scene(), ragdoll_character, ragdoll_characterPool.Get(), ragdoll_parent.Get());
    if (ragdoll != nullptr)
        if (auto* manager = ragdoll->GetComponent<RagdollManager>())
            manager->Ragdoll_Color_Update(currentColor);
    const engine::Vector3 p = transform().position();
    if (containerUpdate) containerUpdate->ResetContainer();
    const engine::Vector3 at = p + engine::Vector3(0, 1, 0);
    ColorDrippingParticles(at);
    if (ragdoll != nullptr) RagdollManager::Throw(*ragdoll, at, transform().rotation(), collision);
    // Timers, brace and steering are reset before the object goes inactive, so the rival is back
    // in its wandering state when it is activated again.
    InvokeCancleDoPaint();
    gameObject().SetActive(false);
    if (gameManager && ragdoll != nullptr) gameManager->ResetPlayer(*ragdoll, gameObject());
}
