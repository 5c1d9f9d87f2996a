/*
 * Drives the player's runner from touch input through painting to the win. While a touch is held,
 * Update either steers the body or, once isCollideHouse is set, holds it still and keeps a
 * repeating paint tick going. Each tick takes paint from the container and moves the house on
 * through wall, door and roof; the finished roof leads to Win. A new touch, a car or a new level
 * clears isCollideHouse, and the runner must then run into its house again to paint.
 * InitPlayerController fetches the body, the materials and the house, so currentLevel has to be
 * set before it is called.
 */
#include "race/PlayerController.h"

#include <cmath>

#include "core/data/Constants.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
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
#include "engine/runtime/Engine.h"
#include "engine/text/RichText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/VirtualJoystick.h"
#include "managers/haptics/HapticTouchManager.h"
#include "managers/sound/SoundController.h"
#include "race/AIController.h"
#include "race/AnimationScript.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/ParticleColorUpdate.h"
#include "race/RagdollManager.h"
#include "race/SetBucketColor.h"

namespace {

// Switches the rival's parent, so that whatever hangs beside the rival under it goes along; a
// rival without a parent is switched itself, and an empty reference is skipped.
void SetParentActive(const engine::Ref<AIController>& rival, bool active) {
    if (!rival) return;
    engine::Transform* parent = rival->transform().parent();
    (parent != nullptr ? parent->gameObject() : rival->gameObject()).SetActive(active);
}

}  // namespace

void PlayerController::Awake() {
    if (!instance) instance = *this;
    // InvokeDoPaint schedules the tick by this name, so the name must be bound to its method
    // before the runner first paints.
    RegisterMethod(kPaintTick, [this] { DoPaintOnHouse(); });
}

// --- Input -----------------------------------------------------------------------------------

LevelController* PlayerController::CurrentLevel() const { return currentLevel.Get(); }

// With no input module in the engine, this and the two queries below answer false, so the runner
// simply gets no touches.
bool PlayerController::TouchDown() const {
    const auto* input = engine().FindModule<engine::Input>();
    return input != nullptr && input->GetPointerDown();
}

bool PlayerController::TouchHeld() const {
    const auto* input = engine().FindModule<engine::Input>();
    return input != nullptr && input->GetPointer();
}

bool PlayerController::TouchUp() const {
    const auto* input = engine().FindModule<engine::Input>();
    return input != nullptr && input->GetPointerUp();
}

void PlayerController::Update() {
    if (!touchControl || !touchControl->activeInHierarchy()) return;
    // Runs before the held branch: a new touch clears isCollideHouse first, so it starts by
    // steering even when the last one ended at the house.
    MouseButtonDown();
    if (TouchHeld()) {
        if (isCollideHouse) {
            // Repeated each frame while the touch is held at the house. The return skips Movement,
            // which would give the frozen body a velocity again.
            StopPlayerMovement_PaintWall();
            InvokeDoPaint();
            return;
        }
        // Steering away from the house ends a tick still pending from an earlier contact.
        InvokeCancleDoPaint();
        const float h = joystick ? joystick->Horizontal() : 0.0f;
        const float v = joystick ? joystick->Vertical() : 0.0f;
        // Both stick axes are negated for the world direction, while the angle is taken from the
        // raw stick. Stick fully right gives direction (-1, 0, 0), angle 0 and, in Movement, a yaw
        // of 270; fully up gives (0, 0, -1), 90 and 180.
        direction = engine::Vector3(-h, 0, -v);
        angle = std::atan2(v, h) * 57.29578f;
        if (animationScript) animationScript->WalkAnimation();
    }
    Movement();
    // Letting go at the house does not cancel the tick: painting goes on until the paint runs out,
    // the part is finished or a new touch steers away.
    if (TouchUp()) StopPlayerMovement_PaintWall();
}

// Lifts the full freeze that StopPlayerMovement_PaintWall leaves on the body; without this the
// runner could not move after its first stop.
void PlayerController::MouseButtonDown() {
    if (!TouchDown()) return;
    engine::Debug::Log("Mouse Button Down");
    isCollideHouse = false;
    // The body moves freely but does not spin: Movement writes its facing every frame, and a
    // body that also tumbles from contacts works its way through walls.
    if (myBody) myBody->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
}

void PlayerController::MouseButtonUp() {
    if (TouchUp()) StopPlayerMovement_PaintWall();
}

// Also runs on frames without a touch, with the last direction and angle, so whatever stops the
// runner must freeze the body or clear direction.
void PlayerController::Movement() {
    const engine::Quaternion facing = engine::Quaternion::Euler(0, 270 - angle, 0);
    // Without a body the runner only turns; it is not moved.
    if (!myBody) {
        transform().SetRotation(facing);
        return;
    }
    myBody->SetRotation(facing);
    myBody->SetVelocity(direction * moveSpeed);
    // The limit is on squared distance, so offsets up to about 0.001 are left alone. A body at x =
    // 22.5 is 0.25 over in squared terms and is put back at 22.
    const engine::Vector3 p = myBody->position();
    const engine::Vector3 kept{engine::Mathf::Clamp(p.x, kMinX, kMaxX), kStandY,
                               engine::Mathf::Clamp(p.z, kMinZ, kMaxZ)};
    // Only a real correction is written: a body put back where it already is, every frame,
    // would be pushed through walls by its own velocity.
    if ((kept - p).sqrMagnitude() > 1e-6f) myBody->SetPosition(kept);
}

// --- Painting --------------------------------------------------------------------------------

void PlayerController::StopPlayerMovement_PaintWall() {
    // The freeze lasts until the next MouseButtonDown, which leaves only the rotation locked. The
    // velocity is cleared as well, so no old motion is left for that moment.
    if (myBody) {
        myBody->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        myBody->SetVelocity(engine::Vector3::zero());
    }
    if (isCollideHouse)
        PaintAnimation();
    else
        IdleAnimation();
}

void PlayerController::IdleAnimation() {
    if (animationScript) animationScript->IdleAnimation();
    if (colorSprayParticles) colorSprayParticles->Stop();
}

void PlayerController::WinAnimation() {
    if (animationScript) animationScript->WinAnimation();
    if (colorSprayParticles) colorSprayParticles->Stop();
}

// An empty or absent container falls back to idling, which also stops the spray, so callers need
// not check for paint first.
void PlayerController::PaintAnimation() {
    if (!containerUpdate || !containerUpdate->CheckContainer()) {
        IdleAnimation();
        return;
    }
    if (animationScript) animationScript->PaintAnimation();
    if (colorSprayParticles) {
        // Written on each call, because the paint colour changes from one house part to the next.
        // Play is called only when the spray is not yet running.
        colorSprayParticles->startColor = currentColor;
        if (!colorSprayParticles->isPlaying()) colorSprayParticles->Play();
    }
    // This runs every frame against the house: playing the hiss again would restart it
    // from its first sample each frame, a buzz instead of a spray.
    if (const engine::AudioSource* hiss = SoundController::SpraySound.Get();
        hiss == nullptr || !hiss->isPlaying())
        SoundController::PlaySound(SoundController::SpraySound);
    HapticTouchManager::LightHapticTouch();
}

void PlayerController::InvokeDoPaint() {
    // Update calls this every frame at the house; without the test, each frame would schedule the
    // tick anew. The zero delay lets the first tick come without waiting for an interval.
    if (IsInvoking(kPaintTick)) return;
    InvokeRepeating(kPaintTick, 0, Constants::PAINT_INVOKE_REPEAT_SECONDS);
}

// The splatter is stopped even when no tick is pending. CancelInvoke is called without a name, so
// it clears whatever this component has scheduled: a second repeating method added here would end
// along with the paint tick.
void PlayerController::InvokeCancleDoPaint() {
    if (houseManager) houseManager->StopSplatterParticles();
    if (IsInvoking(kPaintTick)) CancelInvoke();
}

void PlayerController::DoPaintOnHouse() {
    // RemoveContainer answers whether there was paint to use, and that decides between a real
    // paint step and the end of the spraying.
    if (containerUpdate && containerUpdate->RemoveContainer()) {
        // Counted before the house is checked: this tick may win the level, and a decided level
        // counts no more ticks.
        if (LevelController* level = CurrentLevel()) level->CountPaintTick(Constants::PLAYER_INDEX);
        CheckHousePartComplete(true);
    } else {
        InvokeCancleDoPaint();
        // No paint was used, so nothing is added to the house; the call only looks whether the
        // current part is already complete.
        CheckHousePartComplete(false);
        IdleAnimation();
    }
}

// Adds one step to the current part when paint was used, then tests that part. A call moves the
// house on by at most one part, and an unfinished part returns early with nothing else changed.
void PlayerController::CheckHousePartComplete(bool isAvailed) {
    HouseManager* house = houseManager.Get();
    if (house == nullptr || !gameManager) return;
    LevelController* level = currentLevel.Get();
    // A decided level takes no more paint: a tick still pending when a rival won must not
    // turn the loss into a win.
    if (level != nullptr && level->isLevelOver) {
        InvokeCancleDoPaint();
        return;
    }
    const float step = Constants::PAINT_PROGRESS_PLAYER;
    // The steps shared by both changes of part. The tick is cancelled and the container reset,
    // because the old paint belongs to the finished part. houseElement is changed before the
    // marker is refreshed, so that the marker is drawn for the new part.
    auto nextPart = [&](const char* line, HouseElements next) {
        engine::Debug::Log(line);
        InvokeCancleDoPaint();
        IdleAnimation();
        if (containerUpdate) containerUpdate->ResetContainer();
        house->houseElement = next;
        UpdateHouseManagerNotification(currentColor);
    };
    switch (house->houseElement) {
        case HouseElements::Wall:
            if (isAvailed) house->WallColorUpdateLerp(currentColor, step);
            if (!house->CheckCompleteStatus_Wall()) return;
            nextPart("Door color start", HouseElements::Door);
            house->DoorColorUpdate(gameManager->doorDefaultColor, false);
            // Comes after houseElement has changed, since the level picks the paint colour by the
            // part the house is on; called earlier, it would hand out the wall's colour again.
            if (level != nullptr) level->UpdateToNext();
            break;
        case HouseElements::Door:
            if (isAvailed) house->DoorColorUpdateLerp(currentColor, step);
            if (!house->CheckCompleteStatus_Door()) return;
            nextPart("Roof color start", HouseElements::Roof);
            house->RoofColorUpdate(gameManager->roofDefaultColor, false);
            if (level != nullptr) level->UpdateToNext();
            break;
        case HouseElements::Roof:
            if (isAvailed) house->RoofColorUpdateLerp(currentColor, step);
            if (!house->CheckCompleteStatus_Roof()) return;
            // The roof is the last part, so there is no next element to set: the house stays on
            // Roof and the level is ended instead.
            Win();
            break;
        case HouseElements::None:
            break;
    }
}

void PlayerController::Win() {
    LevelController* level = currentLevel.Get();
    // EndLevel comes first because it settles who won. It answers false when the level is already
    // decided, and then none of the win steps below may run.
    if (level != nullptr && !level->EndLevel(Constants::PLAYER_INDEX)) return;
    InvokeCancleDoPaint();
    IdleAnimation();
    if (containerUpdate) containerUpdate->ResetContainer();
    engine::Debug::LogError("Game Complete");
    // Hides the input object, so from the next frame Update returns at once and no longer moves or
    // animates the runner.
    ReleasePlayerController();
    if (houseManager) houseManager->NotificationEffectStop();
    WinAnimation();
    if (TouchUp()) StopPlayerMovement_PaintWall();
    engine::Ref<LevelHub> hub = gameManager;
    // The tween changes nothing and serves as a 0.7 second delay before the result screen. The
    // callback holds its own reference to the hub, not to this runner, and tests it when the time
    // is up.
    engine::Tween::Value(scene(), 0.0f, 1.0f, 0.7f, [](float) {}).OnComplete([hub] {
        if (hub) hub->DisplayLevelComplete();
    });
}

// With no pool set, a null pool is passed and the splash is built as a new copy.
void PlayerController::ColorDrippingParticles(engine::Vector3 position) {
    ParticleColorUpdate::PlayCopy(scene(), colorDrppingParticles, colorDrppingParticlesPool.Get(),
                                  position, currentColor);
}

// --- Contacts --------------------------------------------------------------------------------

void PlayerController::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other == nullptr) return;
    // The collider is matched by part of its name and its parent by the full name "HousePlayer",
    // so running into a rival's house does not start painting. Renaming the objects breaks this
    // contact without any error.
    if (other->name.find("House-Collider") != std::string::npos) {
        const engine::Transform* above = other->transform().parent();
        if (above != nullptr && above->gameObject().name == "HousePlayer") {
            engine::Debug::Log("Collided to House: Enter");
            // Slides the runner to its painting place in a tenth of a second. The flag set below
            // makes the next Update with a held touch freeze the body and start the tick.
            engine::Tween::Move(transform(), kHouseContactPoint, 0.1f);
            PaintAnimation();
            isCollideHouse = true;
        }
        return;
    }
    if (other->CompareTag("Vehicles")) HitByVehicle(collision);
}

// Replaces the runner with a thrown ragdoll. The ragdoll and the splash need the runner's place,
// rotation and colour, so they are dealt with before the runner is hidden, and the hub is asked to
// bring it back last.
void PlayerController::HitByVehicle(const engine::Collision& collision) {
    engine::Debug::LogError("Collided to vehicles");
    if (LevelController* level = CurrentLevel()) level->CountKnockdown();
    // Knocked away from the house, the runner must run into it again before it paints.
    isCollideHouse = false;
    InvokeCancleDoPaint();
    engine::GameObject* ragdoll = RagdollManager::TakeBody(
        scene(), ragdoll_character, ragdoll_characterPool.Get(), ragdoll_parent.Get());
    if (ragdoll != nullptr)
        if (auto* manager = ragdoll->GetComponent<RagdollManager>())
            manager->Ragdoll_Color_Update(currentColor);
    const engine::Vector3 p = transform().position();
    HapticTouchManager::MediumHapticTouch();
    SoundController::PlaySound(SoundController::CarAccident);
    // The paint carried is lost with the knock-down; the runner has to collect buckets again.
    if (containerUpdate) containerUpdate->ResetContainer();
    if (TouchUp()) StopPlayerMovement_PaintWall();
    // One unit above the runner's own position, used for both the splash and the start of the
    // throw.
    const engine::Vector3 at{p.x, p.y + 1, p.z};
    ColorDrippingParticles(at);
    if (ragdoll != nullptr) RagdollManager::Throw(*ragdoll, at, transform().rotation(), collision);
    if (myBody) myBody->SetVelocity(engine::Vector3::zero());
    // Movement reuses the last direction when no touch is held, so without this the runner would
    // walk on by itself once it is back.
    direction = engine::Vector3::zero();
    gameObject().SetActive(false);
    if (gameManager && ragdoll != nullptr) gameManager->ResetPlayer(*ragdoll, gameObject());
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& bucketObject = other.gameObject();
    // On a bucket this tag names the owner, so buckets that belong to a rival are passed through
    // and left lying.
    if (!bucketObject.CompareTag("Player")) return;
    auto* bucket = bucketObject.GetComponent<SetBucketColor>();
    // A bucket without a SetBucketColor component counts as the current paint colour.
    const engine::Color c = bucket != nullptr ? bucket->bucketColor : currentColor;
    bucketObject.SetActive(false);
    HapticTouchManager::MediumHapticTouch();
    SoundController::PlaySound(SoundController::BucketCollect);
    // A hidden bucket belongs to nobody; the level gives it a new owner when it brings it back.
    bucketObject.tag = "Untagged";
    // The container takes the bucket's colour before the paint is added below, so the new level
    // appears in the right colour.
    if (containerUpdate) containerUpdate->UpdateContainerColor(c);
    if (gameManager) gameManager->InstantiateParticle(bucketObject.transform().position(), c);
    if (containerUpdate) containerUpdate->AddContainer();
}

// --- Level preparation -----------------------------------------------------------------------

void PlayerController::InitPlayerController() {
    myBody = gameObject().GetComponent<engine::Rigidbody>();
    // The materials are kept for the colour methods at the end of the class, which skip a material
    // that is still empty; the level must therefore colour the runner after this call.
    if (playerMesh) playerMaterial = playerMesh->material();
    if (gunMesh) gunMaterial = gunMesh->material();
    // A new level starts with nothing pending from the last one.
    CancelInvoke();
    isCollideHouse = false;
    if (gameManager) {
        const std::string& name = gameManager->defaultGameData().playerName;
        if (playerNameText) playerNameText->text = name;
        if (playerNameText_1) playerNameText_1->text = name;
        // The name is the player's own text: shown as typed, never read as markup.
        if (playerNameTextMesh) playerNameTextMesh->text = engine::RichText::Escape(name);
        // The house belongs to the level and changes with it, so the level must have built its
        // houses by now.
        if (currentLevel) houseManager = currentLevel->GetPlayerHouse();
    }
    // The marker stays hidden until UpdateHouseManagerNotification has filled it for the current
    // part.
    if (houseManager && houseManager->notification)
        houseManager->notification->gameObject().SetActive(false);
    IdleAnimation();
    // Undoes ReleasePlayerController, which hid the input and the rivals when the last level was
    // won.
    if (touchControl) touchControl->SetActive(true);
    SetParentActive(aiController_0, true);
    SetParentActive(aiController_1, true);
}

// An inactive touchControl is what switches the input off, as Update tests it first. Nothing here
// cancels the paint tick; Win does that itself beforehand.
void PlayerController::ReleasePlayerController() {
    if (touchControl) touchControl->SetActive(false);
    SetParentActive(aiController_0, false);
    SetParentActive(aiController_1, false);
}

void PlayerController::UpdatePlayerSprayContainerColor(engine::Color color) {
    if (containerUpdate) containerUpdate->UpdateContainerColor(color);
    if (gunMaterial) gunMaterial->SetColor("_Color", color);
}

void PlayerController::UpdateHouseManagerNotification(engine::Color color) {
    if (!houseManager) return;
    // Filled before it is shown, so the marker does not appear with the previous part's picture.
    houseManager->CurrentPartNotification(color);
    if (houseManager->notification) houseManager->notification->gameObject().SetActive(true);
}

void PlayerController::UpdatePlayerColor(engine::Color color) {
    if (playerMaterial) playerMaterial->SetColor("_Color", color);
}
