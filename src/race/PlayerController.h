#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

namespace engine {
class ObjectPool;
class Collider;
class Collision;
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class TextLabel;
class RichTextLabel;
class Transform;
class VirtualJoystick;
}  // namespace engine

class AIController;
class AnimationScript;
class ContainerUpdate;
class HouseManager;
class LevelController;
class LevelHub;

// The player's painter, reused by every level. While a finger (or the steering keys, or a
// stick) is held the joystick steers it; against its own house it sprays one level of paint
// every PAINT_INVOKE_REPEAT_SECONDS; buckets tagged "Player" fill its container; a car knocks
// it over and it comes back where its ragdoll came to rest. Finishing the roof wins.
class PlayerController : public engine::Component {
public:
    // The name of the repeating paint tick.
    static constexpr const char* kPaintTick = "DoPaintOnHouse";
    // Where the runner stands to paint its house.
    static constexpr engine::Vector3 kHouseContactPoint{0.35f, 0.1f, -4.15f};
    // The runner stays inside this rectangle, at this height.
    static constexpr float kMinX = -22, kMaxX = 22, kMinZ = -6, kMaxZ = 32, kStandY = 0.1f;

    // The player's runner: the first one that wakes (or the next, once it is destroyed).
    static inline engine::Ref<PlayerController> instance;

    // Last movement direction and joystick angle (degrees).
    engine::Vector3 direction;
    float angle = 0;
    float moveSpeed = 2;
    // The virtual joystick; while its object is hidden the runner ignores input.
    engine::Ref<engine::GameObject> touchControl;
    engine::Ref<engine::VirtualJoystick> joystick;
    // Where ragdolls are created, and the ragdoll template.
    engine::Ref<engine::Transform> ragdoll_parent;
    engine::Prefab ragdoll_character;
    // Copies of ragdoll_character kept for reuse; empty, each knock-down makes a new copy.
    engine::Ref<engine::ObjectPool> ragdoll_characterPool;
    // The hub (filled by the scene).
    engine::Ref<LevelHub> gameManager;
    // The level in play, set by the level as it prepares this runner; empty before the first.
    // The runner reaches its level here, never through the hub.
    engine::Ref<LevelController> currentLevel;
    // The two rivals; their parent objects are shown and hidden with the player's input.
    engine::Ref<AIController> aiController_0, aiController_1;
    engine::Ref<engine::Rigidbody> myBody;
    // The spray from the gun, and the splash template played where the runner is hit.
    engine::Ref<engine::ParticleSystem> colorSprayParticles;
    // KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
    engine::Prefab colorDrppingParticles;
    // Copies of colorDrppingParticles kept for reuse; empty, each splash is a new copy.
    engine::Ref<engine::ObjectPool> colorDrppingParticlesPool;
    engine::Ref<AnimationScript> animationScript;
    engine::Ref<ContainerUpdate> containerUpdate;
    // Paint colour of the current house part (set by the level).
    engine::Color currentColor = engine::Color::white();
    engine::Ref<engine::MeshRenderer> playerMesh, gunMesh;
    std::shared_ptr<engine::Material> playerMaterial, gunMaterial;
    engine::Ref<engine::TextLabel> playerNameText, playerNameText_1;
    engine::Ref<engine::RichTextLabel> playerNameTextMesh;
    // The player's house in the current level.
    engine::Ref<HouseManager> houseManager;
    // Set when the runner runs into its house; cleared when a new touch begins or a car hits.
    bool isCollideHouse = false;

    // Prepares the runner for a new level (does not move it).
    void InitPlayerController();
    // Hides the input and both rivals.
    void ReleasePlayerController();
    // Container and gun take the paint colour.
    void UpdatePlayerSprayContainerColor(engine::Color color);
    // Refreshes the marker over the house for the current part, then shows it.
    void UpdateHouseManagerNotification(engine::Color color);
    // Body colour.
    void UpdatePlayerColor(engine::Color color);

    void IdleAnimation();
    void WinAnimation();
    // Sprays while paint is left; otherwise idles.
    void PaintAnimation();
    // Freezes the body; paints against the house, else idles.
    void StopPlayerMovement_PaintWall();
    // Starts the repeating paint tick unless one is pending.
    void InvokeDoPaint();
    // Stops the splatter and cancels a pending paint tick.
    // KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
    void InvokeCancleDoPaint();
    // One paint tick.
    void DoPaintOnHouse();
    // One paint step (when paint was used) and the switch to the next part or the win.
    void CheckHousePartComplete(bool isAvailed);
    // A splash copy in the paint colour at `position`.
    void ColorDrippingParticles(engine::Vector3 position);

    void MouseButtonDown();
    void MouseButtonUp();
    void Movement();

protected:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    LevelController* CurrentLevel() const;
    bool TouchDown() const;
    bool TouchHeld() const;
    bool TouchUp() const;
    void HitByVehicle(const engine::Collision& collision);
    void Win();
};
