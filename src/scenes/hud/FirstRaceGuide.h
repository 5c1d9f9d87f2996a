#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class LevelController;
class LevelHub;
class PlayerController;

namespace scenes {

// Teaches the first level to a new player, one step at a time, each gone once done: a hand
// drags on the joystick's area until the painter moves, then an arrow over the nearest bucket
// of the player's own until one is picked up, then one over the player's house until the wall
// takes paint. Once taught, a saved flag keeps it from showing again. It only shows things.
class FirstRaceGuide : public engine::Component {
public:
    // The saved flag: 1 once the first race has been taught.
    static constexpr const char* kTaughtKey = "FirstRaceTaught";
    enum class Step { Off, Drag, ToBucket, ToHouse };

    engine::Ref<LevelHub> hub;
    engine::Ref<PlayerController> player;
    // The hand on the joystick's area (with its caption) and the arrow in the world.
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<engine::GameObject> handGroup;
    engine::Ref<engine::Transform> arrow;
    // How far the painter walks before the first step counts as done.
    float moved = 0.6f;

    Step step() const { return step_; }

    // Builds the guide's hand under the race's canvas and its arrow in the world.
    static FirstRaceGuide& Build(engine::Transform& canvas, const engine::Ref<LevelHub>& hub,
                                 const engine::Ref<PlayerController>& player);

protected:
    void LateUpdate() override;

private:
    void Begin();
    void Show(engine::GameObject* on);
    engine::Ref<LevelController> level_;
    Step step_ = Step::Off;
    engine::Vector3 start_{};
    float clock_ = 0;
};

}  // namespace scenes
