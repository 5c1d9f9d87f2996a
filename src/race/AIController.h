#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

namespace engine {
class ObjectPool;
class ArriveBehaviour;
class Collider;
class Collision;
class Material;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class TextLabel;
class RichTextLabel;
class Transform;
class WanderBehaviour;
}  // namespace engine

class AnimationScript;
class ContainerUpdate;
class HouseManager;
class LevelController;
class LevelHub;

// A computer rival, reused by every level. It wanders the block picking up buckets of its
// own tag (two levels of paint each); every REPEAT_TIME seconds, carrying paint, it heads for
// its house, braces against it and sprays a level every INVOKE_REPEAT_SECONDS. A car that
// leaves it knocks it over. Finishing its roof first loses the level for the player.
class AIController : public engine::Component {
public:
    static constexpr int REPEAT_TIME = 20;
    static constexpr const char* kHeadHome = "MovetoItsOwnPlace";
    static constexpr const char* kFreeAll = "FreeAll";
    static constexpr const char* kPaintTick = "DoPaintOnHouse";
    // The way a rival faces its house while painting.
    static constexpr engine::Vector3 kPaintingEuler{0, 90, 0};

    engine::Ref<AnimationScript> animationScript;
    engine::Ref<ContainerUpdate> containerUpdate;
    engine::Ref<engine::Transform> ragdoll_parent;
    engine::Prefab ragdoll_character;
    // Copies of ragdoll_character kept for reuse; empty, each knock-down makes a new copy.
    engine::Ref<engine::ObjectPool> ragdoll_characterPool;
    // The hub (filled by the scene).
    engine::Ref<LevelHub> gameManager;
    // The level in play, set by the level as it prepares this runner; empty before the first.
    // The runner reaches its level here, never through the hub.
    engine::Ref<LevelController> currentLevel;
    // Paint colour of the current house part (set by the level).
    engine::Color currentColor = engine::Color::white();
    engine::Ref<engine::ParticleSystem> colorSprayParticles;
    // KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
    engine::Prefab colorDrppingParticles;
    // Copies of colorDrppingParticles kept for reuse; empty, each splash is a new copy.
    engine::Ref<engine::ObjectPool> colorDrppingParticlesPool;
    engine::Ref<engine::MeshRenderer> aiMesh, gunMesh;
    std::shared_ptr<engine::Material> aiMaterial, gunMaterial;
    engine::Ref<engine::TextLabel> aiPlayerNameText, aiPlayerNameText_1;
    engine::Ref<engine::RichTextLabel> aiPlayerNameTextMesh;
    // The tag of the rival's buckets: "AI_0" or "AI_1".
    std::string tagName;
    // Text in a house collider's name, and the exact name of the own house above it.
    std::string houseColliderName = "House-Collider";
    std::string playerColliderName;
    engine::Ref<engine::Rigidbody> rg;
    // 0 or 1: picks the rival's house, colour set and name.
    int index = 0;
    engine::Ref<engine::WanderBehaviour> wander;
    engine::Ref<engine::ArriveBehaviour> arrive;
    // The rival's house in the current level.
    engine::Ref<HouseManager> houseManager;
    bool isCollideHouse = false;
    float INVOKE_REPEAT_SECONDS = 0.2f;

    // Prepares the rival for a new level: it starts wandering with nothing pending.
    void InitAIController();
    // The periodic check: home when carrying paint.
    void MovetoItsOwnPlace();
    void RunAnimation();
    void IdleAnimation() { RunAnimation(); }
    void PaintAnimation();
    void WinAnimation();
    void ColorDrippingParticles(engine::Vector3 position);
    void UpdateAIColor(engine::Color color);
    // Container and gun take the paint colour.
    void UpdateAISprayContainerColor(engine::Color color);
    // Refreshes the house badge's contents for the current part.
    void UpdateHouseManagerNotification(engine::Color color);
    void InvokeDoPaint();
    // KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
    void InvokeCancleDoPaint();
    void DoPaintOnHouse();
    void CheckHousePartComplete(bool isAvailed);
    // Faces the house and starts painting if still braced against it.
    void FreeAll();
    // Back to wandering, with the periodic check running.
    void SetDefault();

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    bool IsOwnHouse(const engine::GameObject& other) const;
    void ScheduleHeadHome();
    void KnockedOver(const engine::Collision& collision);
    void Win();
};
