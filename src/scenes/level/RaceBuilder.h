#pragma once

#include "engine/object/Ref.h"
#include "race/WalkGrid.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

class LevelHub;
class PlayerController;

namespace scenes {

// What the race is played with, besides the level template the hub copies: the town block,
// the player's painter with the floating joystick, the two rivals at their houses and the
// follow camera framed for the screen's aspect. Shared by the game scene and the preview.
struct RaceParts {
    engine::Ref<engine::Camera> camera;
    engine::Ref<PlayerController> player;
    // The joystick's object (the player's controls show and hide it).
    engine::Ref<engine::GameObject> joystick;
};

class RaceBuilder {
public:
    // The hub's race values as a scene editor sets them: the palette, the house templates,
    // the default part colours.
    static void FillHub(LevelHub& hub);
    // Builds the block, the runners and the camera; the scene must already hold an event
    // system for the joystick.
    static RaceParts Build(engine::Scene& scene, LevelHub& hub);
    // The ground runners find their way over: the block inside its fences.
    static WalkGrid::Def WalkArea();
};

}  // namespace scenes
