#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenId.h"
#include "race/HouseElements.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class RichTextLabel;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine

// A runner's house: three paintable parts whose fill ("_Cutoff", -0.01 empty to 1.01 full)
// eases towards a target raised by each paint step, the floating percentage marker over
// the house and the paint splatter. The runners decide which part is painted and when.
class HouseManager : public engine::Component {
public:
    // Fill levels of the part material.
    static constexpr float kEmpty = -0.01f;
    static constexpr float kFull = 1.01f;

    // The three parts (set in the house template).
    engine::Ref<engine::MeshRenderer> door, roof, wall;
    // The part being painted now; Wall after InitHouseManager.
    HouseElements houseElement = HouseElements::None;
    // The marker that floats over the house, and its parts.
    engine::Ref<engine::Transform> notification;
    engine::Ref<engine::TextLabel> notificationText;
    engine::Ref<engine::RichTextLabel> notificationTextTMP;
    engine::Ref<engine::SpriteRenderer> notificationSprite;
    // The splatter shown while painting.
    engine::Ref<engine::ParticleSystem> splatterParticles;
    // Target fill of each part; the shown fill eases towards it every frame.
    float tempval_door = kFull, tempval_wall = kEmpty, tempval_roof = kFull;
    // The marker's bobbing tween.
    engine::TweenId id = 0;
    // The runner whose house this is (the level fills it); only the player's own stop
    // silences the spray sound, which only the player's runner plays.
    int runnerIndex = 2;

    // Starts the house at its wall.
    void InitHouseManager() { houseElement = HouseElements::Wall; }

    // Sets a part at once: full (isCutOff) or empty, in `color`; the target follows.
    void DoorColorUpdate(engine::Color color, bool isCutOff);
    void RoofColorUpdate(engine::Color color, bool isCutOff);
    void WallColorUpdate(engine::Color color, bool isCutOff);
    // Sets "_Color" and "_Cutoff" (1.01 or -0.01) of the part; answers that level.
    float MeshRendererMaterialColor(engine::MeshRenderer& meshRenderer, engine::Color color,
                                    bool isCutOff);

    // One paint step of `val` on a part, then the marker update in `color`.
    void DoorColorUpdateLerp(engine::Color color, float val);
    void RoofColorUpdateLerp(engine::Color color, float val);
    void WallColorUpdateLerp(engine::Color color, float val);
    // Splatter, colour, and the new target: shown level + val, or 1.01 once that reaches 1.
    float MeshRendererMaterialColorLerp(engine::MeshRenderer& meshRenderer, engine::Color color,
                                        float val);

    // The shown fill of a part.
    float GetMaterialValue(const engine::MeshRenderer& meshRenderer) const;
    float DoorMaterialValue() const;
    float RoofMaterialValue() const;
    float WallMaterialValue() const;
    // Complete once the shown fill is at least 1.
    bool CheckCompleteStatus(const engine::MeshRenderer& meshRenderer) const;
    bool CheckCompleteStatus_Door() const;
    bool CheckCompleteStatus_Roof() const;
    bool CheckCompleteStatus_Wall() const;

    // Marker updates with the part's target.
    void DoorNotification(engine::Color color);
    void RoofNotification(engine::Color color);
    void WallNotification(engine::Color color);
    // The marker update of the part being painted now (nothing for None): what both kinds of
    // runner show when their paint colour or their part changes.
    void CurrentPartNotification(engine::Color color);
    // Writes the percentage of progressVal (clamped to 0..1, halves to even) in `color`.
    void SetNotification(engine::Transform* parent, float progressVal, engine::Color color);
    // Starts the marker's bobbing.
    void NotificationEffect();
    // Ends every tween of the marker and hides it.
    void NotificationEffectStop();

    // Starts the splatter in `color` unless it is already playing.
    void PlaySplatterParticles(engine::Color color);
    // Stops the spray sound (for the player's house), then the splatter.
    void StopSplatterParticles();

    // The marker's text for a progress value: "0%" .. "100%".
    static std::string PercentText(float progressVal);

protected:
    void Start() override;
    void Update() override;
};
