#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Rigidbody;
class TextLabel;
class RichTextLabel;
}  // namespace engine

class AIController;
class ContainerUpdate;
class HouseManager;
class LevelHub;

// The player's painter, reused by every level. This holds what a level prepares and
// colours; steering, bucket pickup, painting and car hits belong to the runner's controls.
class PlayerController : public engine::Component {
public:
    // The player's runner: the first one that wakes (or the next, once it is destroyed).
    static inline engine::Ref<PlayerController> instance;

    // The hub (filled by the scene).
    engine::Ref<LevelHub> gameManager;
    // The virtual joystick; while its object is hidden the runner ignores input.
    engine::Ref<engine::GameObject> touchControl;
    // The two rivals; their parent objects are shown and hidden with the player's input.
    engine::Ref<AIController> aiController_0, aiController_1;
    engine::Ref<ContainerUpdate> containerUpdate;
    // Paint colour of the current house part (set by the level).
    engine::Color currentColor = engine::Color::white();
    engine::Ref<engine::MeshRenderer> playerMesh, gunMesh;
    std::shared_ptr<engine::Material> playerMaterial, gunMaterial;
    engine::Ref<engine::Rigidbody> myBody;
    engine::Ref<engine::TextLabel> playerNameText, playerNameText_1;
    engine::Ref<engine::RichTextLabel> playerNameTextMesh;
    // The player's house in the current level.
    engine::Ref<HouseManager> houseManager;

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

protected:
    void Awake() override;
};
