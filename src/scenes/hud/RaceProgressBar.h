#pragma once

#include <array>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class LevelHub;
class PlayerController;

namespace scenes {

// The slim bar at the top of the screen during a level: one row per runner (the player first)
// with its team's mark and colour, its name and its house's whole progress in three segments,
// wall, door and roof, each filled in that part's paint colour as far as the part is painted.
// A rival closing in shows at a glance. It reads the race and changes nothing of it.
class RaceProgressBar : public engine::Component {
public:
    struct Row {
        engine::Ref<engine::Image> swatch;
        engine::Ref<engine::Text> name;
        std::array<engine::Ref<engine::Image>, 3> fill;
    };
    engine::Ref<LevelHub> hub;
    engine::Ref<PlayerController> player;
    // The panel shown while a level runs.
    engine::Ref<engine::GameObject> panel;
    // By display order: the player, then the first and second rival.
    std::array<Row, 3> rows;

    // How far each part of a house is painted (0..1, wall, door, roof) for the part it paints
    // now and the shown fill of that part: the parts before it are done, those after it not
    // begun.
    static std::array<float, 3> Segments(int houseElement, float currentFill);
    // Builds the bar under a canvas.
    static RaceProgressBar& Build(engine::Transform& canvas, const engine::Ref<LevelHub>& hub,
                                  const engine::Ref<PlayerController>& player);

protected:
    void LateUpdate() override;
};

}  // namespace scenes
