/*
 * Keeps two fill values for each house part, the one the material shows and a target in a tempval
 * field, and eases the first towards the second every frame. A paint step sets the target from the
 * shown level and then writes that target to the marker as a percentage, so the marker runs ahead
 * of the paint. Completion is read from the shown level, so a part is done a moment after its
 * marker reads 100%. The immediate colour setters write both values at once, which skips the
 * easing.
 */
#include "race/HouseManager.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RichTextLabel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "managers/sound/SoundController.h"

namespace {

constexpr const char* kColor = "_Color";
constexpr const char* kCutoff = "_Cutoff";
// Height and half-period of the marker's bob.
constexpr float kBobHeight = 0.5f;
constexpr float kBobSeconds = 0.5f;

// Closes the fraction `rate` of the gap between shown and target fill, so paint spreads quickly at
// first and slows near the target. With frames of 0.02 s the rate is 0.04: going from -0.01 to
// 0.49, the first frame adds 0.02.
void EaseTowards(engine::MeshRenderer* part, float target, float rate) {
    if (part == nullptr) return;
    engine::Material& m = *part->material();
    const float shown = m.GetFloat(kCutoff, HouseManager::kEmpty);
    m.SetFloat(kCutoff, shown + (target - shown) * rate);
}

}  // namespace

void HouseManager::Start() { NotificationEffect(); }

void HouseManager::Update() {
    // The cap makes a frame of half a second or longer land on the target; a rate above 1 would
    // overshoot it.
    const float rate = std::min(1.0f, 2 * time().deltaTime);
    EaseTowards(door.Get(), tempval_door, rate);
    EaseTowards(wall.Get(), tempval_wall, rate);
    EaseTowards(roof.Get(), tempval_roof, rate);
}

// Writes the shown fill directly and returns the same level for the caller to store as the target.
// If the two differed, Update would start easing the part away from the level just set.
float HouseManager::MeshRendererMaterialColor(engine::MeshRenderer& meshRenderer,
                                              engine::Color color, bool isCutOff) {
    engine::Material& m = *meshRenderer.material();
    m.SetColor(kColor, color);
    const float level = isCutOff ? kFull : kEmpty;
    m.SetFloat(kCutoff, level);
    return level;
}

void HouseManager::DoorColorUpdate(engine::Color color, bool isCutOff) {
    if (door) tempval_door = MeshRendererMaterialColor(*door, color, isCutOff);
}
void HouseManager::RoofColorUpdate(engine::Color color, bool isCutOff) {
    if (roof) tempval_roof = MeshRendererMaterialColor(*roof, color, isCutOff);
}
void HouseManager::WallColorUpdate(engine::Color color, bool isCutOff) {
    if (wall) tempval_wall = MeshRendererMaterialColor(*wall, color, isCutOff);
}

float HouseManager::MeshRendererMaterialColorLerp(engine::MeshRenderer& meshRenderer,
                                                  engine::Color color, float val) {
    PlaySplatterParticles(color);
    engine::Material& m = *meshRenderer.material();
    m.SetColor(kColor, color);
    // Measured from the shown level, so quick steps add less than `val` each.
    const float next = m.GetFloat(kCutoff, kEmpty) + val;
    // Easing closes in on its target without quite reaching it, so aiming at exactly 1 could leave
    // the fill short of the completion test. Aiming at 1.01 lets it pass 1, after roughly 2.3 s
    // when it starts from empty.
    return next >= 1 ? kFull : next;
}

// The new target has to be stored before the marker call, which reads tempval_door for its
// percentage. The roof and wall steps keep the same order.
void HouseManager::DoorColorUpdateLerp(engine::Color color, float val) {
    if (!door) return;
    tempval_door = MeshRendererMaterialColorLerp(*door, color, val);
    DoorNotification(color);
}
void HouseManager::RoofColorUpdateLerp(engine::Color color, float val) {
    if (!roof) return;
    tempval_roof = MeshRendererMaterialColorLerp(*roof, color, val);
    RoofNotification(color);
}
void HouseManager::WallColorUpdateLerp(engine::Color color, float val) {
    if (!wall) return;
    tempval_wall = MeshRendererMaterialColorLerp(*wall, color, val);
    WallNotification(color);
}

float HouseManager::GetMaterialValue(const engine::MeshRenderer& meshRenderer) const {
    return meshRenderer.material()->GetFloat(kCutoff, kEmpty);
}
// A part that is not set reads as empty.
float HouseManager::DoorMaterialValue() const { return door ? GetMaterialValue(*door) : kEmpty; }
float HouseManager::RoofMaterialValue() const { return roof ? GetMaterialValue(*roof) : kEmpty; }
float HouseManager::WallMaterialValue() const { return wall ? GetMaterialValue(*wall) : kEmpty; }

// Tests the eased fill, not the target: after the last paint step, Update still has to carry the
// material up to 1.
bool HouseManager::CheckCompleteStatus(const engine::MeshRenderer& meshRenderer) const {
    return GetMaterialValue(meshRenderer) >= 1;
}
bool HouseManager::CheckCompleteStatus_Door() const { return door && CheckCompleteStatus(*door); }
bool HouseManager::CheckCompleteStatus_Roof() const { return roof && CheckCompleteStatus(*roof); }
bool HouseManager::CheckCompleteStatus_Wall() const { return wall && CheckCompleteStatus(*wall); }

void HouseManager::DoorNotification(engine::Color color) {
    if (notification) SetNotification(notification.Get(), tempval_door, color);
}
void HouseManager::RoofNotification(engine::Color color) {
    if (notification) SetNotification(notification.Get(), tempval_roof, color);
}
void HouseManager::WallNotification(engine::Color color) {
    if (notification) SetNotification(notification.Get(), tempval_wall, color);
}

void HouseManager::CurrentPartNotification(engine::Color color) {
    switch (houseElement) {
        case HouseElements::Wall:
            WallNotification(color);
            break;
        case HouseElements::Roof:
            RoofNotification(color);
            break;
        case HouseElements::Door:
            DoorNotification(color);
            break;
        case HouseElements::None:
            break;
    }
}

std::string HouseManager::PercentText(float progressVal) {
    // Clamping first turns the overfull 1.01 into 100% and the empty -0.01 into 0%.
    const double x = static_cast<double>(std::clamp(progressVal, 0.0f, 1.0f)) * 100.0;
    // Nearest integer, halves to even (12.5 -> 12, 37.5 -> 38).
    double whole = std::floor(x);
    const double rest = x - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    return std::to_string(static_cast<int>(whole)) + "%";
}

void HouseManager::SetNotification(engine::Transform* /*parent*/, float progressVal,
                                   engine::Color color) {
    const std::string text = PercentText(progressVal);
    if (notificationText) {
        // With both labels set, the plain one is hidden so that the percentage is not drawn twice;
        // its text and colour are still kept in step.
        notificationText->gameObject().SetActive(false);
        notificationText->text = text;
        notificationText->color = color;
    }
    if (notificationTextTMP) {
        notificationTextTMP->gameObject().SetActive(true);
        notificationTextTMP->text = text;
        notificationTextTMP->color = color;
    }
    if (notificationSprite) notificationSprite->color = color;
}

void HouseManager::NotificationEffect() {
    if (!notification) return;
    engine::Transform& marker = *notification;
    // The upper end is an absolute y taken from the marker's present position, so this expects the
    // marker at its resting height. Started again in mid-bob, it would swing around a higher
    // level. One rise and fall takes 1 s.
    id = engine::Tween::MoveY(marker, marker.position().y + kBobHeight, kBobSeconds)
             .SetEase(engine::Ease::InOutQuad)
             .SetLoops(-1, engine::LoopType::PingPong);
}

void HouseManager::NotificationEffectStop() {
    if (!notification) return;
    engine::Tween::Cancel(notification->gameObject());
    notification->gameObject().SetActive(false);
}

void HouseManager::PlaySplatterParticles(engine::Color color) {
    // Repeated paint steps do not restart a splatter that is still playing, so a new colour shows
    // only after it has stopped and been started again.
    if (!splatterParticles || splatterParticles->isPlaying()) return;
    splatterParticles->startColor = color;
    splatterParticles->Stop();
    splatterParticles->Play();
}

void HouseManager::StopSplatterParticles() {
    // Comes before the particle check, so the sound request is made even when the splatter is not
    // set or has already ended.
    SoundController::StopSprayOf(runnerIndex);
    if (splatterParticles && splatterParticles->isPlaying()) splatterParticles->Stop();
}
