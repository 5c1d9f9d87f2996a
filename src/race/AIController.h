#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
class Rigidbody;
class TextLabel;
class RichTextLabel;
}  // namespace engine

class ContainerUpdate;
class HouseManager;
class LevelHub;

// A computer rival, reused by every level. This holds what a level prepares and colours;
// wandering, bucket pickup, painting and car hits belong to the rival's controls.
class AIController : public engine::Component {
public:
    // The hub (filled by the scene).
    engine::Ref<LevelHub> gameManager;
    engine::Ref<ContainerUpdate> containerUpdate;
    // Paint colour of the current house part (set by the level).
    engine::Color currentColor = engine::Color::white();
    engine::Ref<engine::MeshRenderer> aiMesh, gunMesh;
    std::shared_ptr<engine::Material> aiMaterial, gunMaterial;
    engine::Ref<engine::TextLabel> aiPlayerNameText, aiPlayerNameText_1;
    engine::Ref<engine::RichTextLabel> aiPlayerNameTextMesh;
    // The tag of the rival's buckets: "AI_0" or "AI_1".
    std::string tagName;
    // 0 or 1: picks the rival's house, colour set and name.
    int index = 0;
    engine::Ref<engine::Rigidbody> rg;
    // The rival's house in the current level.
    engine::Ref<HouseManager> houseManager;

    // Prepares the rival for a new level.
    void InitAIController();
    // Container and gun take the paint colour.
    void UpdateAISprayContainerColor(engine::Color color);
    // Refreshes the house badge's contents for the current part.
    void UpdateHouseManagerNotification(engine::Color color);
    // Body colour.
    void UpdateAIColor(engine::Color color);
};
