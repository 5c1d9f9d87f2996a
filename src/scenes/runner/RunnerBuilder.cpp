#include "scenes/runner/RunnerBuilder.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/IconFactory.h"
#include "scenes/runner/CharacterPoses.h"
#include "scenes/ui/LabelPlate.h"

namespace scenes {
namespace {

// Scene-editor values of the runner.
constexpr float kNameHeight = 2.3f;
constexpr float kNameSize = 0.5f;
constexpr float kCrossFade = 0.18f;

}  // namespace

RunnerParts RunnerBuilder::Build(engine::GameObject& root, const RunnerStyle& style) const {
    RunnerParts parts;
    parts.body = rig_.Build(root, style.body);
    parts.body.paintLevel->SetLocalScale({1, std::clamp(style.paintLevel, 0.0f, 1.0f), 1});
    auto& animator = root.AddComponent<engine::Animator>();
    animator.AddState({kIdle, 1.2f, true, CharacterPoses::Idle});
    animator.AddState({kRun, 0.6f, true, CharacterPoses::Run});
    animator.AddState({kPaint, 1.2f, true, CharacterPoses::Paint});
    animator.AddState({kWin, 1.0f, true, CharacterPoses::Win});
    animator.AddState({kDance, 1.0f, true, CharacterPoses::Dance});
    animator.AddState({kLost, 1.0f, true, CharacterPoses::Lost});
    // Long enough that a start, a stop or a turn to the house reads as one motion.
    animator.crossFadeSeconds = kCrossFade;
    parts.animator = engine::Ref<engine::Animator>(animator);
    if (style.nameLabel || !style.name.empty()) {
        engine::GameObject& tag = root.scene().CreateGameObject("Name", &root.transform());
        tag.layer = root.layer;
        tag.transform().SetLocalPosition({0, kNameHeight, 0});
        auto& label = tag.AddComponent<engine::TextLabel>();
        label.text = style.name;
        label.color = style.nameColor;
        label.fontSize = kNameSize;
        label.bold = true;
        // A dark outline keeps the name readable over lawn, pavement and white paint alike.
        label.outlineWidth = 0.3f;
        parts.nameLabel = engine::Ref<engine::TextLabel>(label);
        // And a plate behind it, so that it reads at 3:1 or better on any ground.
        engine::GameObject& plateObject =
            root.scene().CreateGameObject("NamePlate", &tag.transform());
        plateObject.layer = root.layer;
        auto& plate = plateObject.AddComponent<engine::SpriteRenderer>();
        plate.sprite = engine::IconFactory::RoundedRectSprite(128, 64, 30);
        plate.faceCamera = true;
        auto& plating = tag.AddComponent<LabelPlate>();
        plating.label = parts.nameLabel;
        plating.plate = plate;
        plating.alpha = 0.78f;
    }
    return parts;
}

}  // namespace scenes
