#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine
class LevelHub;

namespace scenes {

// A pin at the screen's edge that points the way to the player's own house while the follow
// camera has it out of view, in the player's team colour; hidden while the house is on
// screen or no level runs. It sits on a UI object that fills the screen; it moves its pin
// in LateUpdate, after the camera's follow step has put the camera where this frame draws.
class HouseEdgeMarker : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<LevelHub> hub;
    // The pin (a disc with the house picture) and the arrow beside it that points outward.
    engine::Ref<engine::RectTransform> pin;
    engine::Ref<engine::Image> disc;
    engine::Ref<engine::RectTransform> arrow;
    // The point of the house the pin stands for when the house has no badge, above its parent.
    float pointHeight = 1.5f;
    // Share of the screen kept between the pin's centre and each edge.
    float inset = 0.08f;
    // Share of an upright screen's height at its top that the progress bar covers: a house
    // whose badge is under it counts as out of view, and the pin stays below it.
    float topCover = 0.13f;

    // Whether the pin shows now.
    bool showing() const;
    // Where a world point stands on the screen for the pin's purposes: x and y in 0..1 of the
    // screen, and whether it is inside the screen (with the inset) and in front of the camera.
    struct Spot {
        float x = 0.5f, y = 0.5f;
        bool onScreen = true;
        // Direction from the screen's middle toward the point, in screen units.
        float dx = 0, dy = 0;
    };
    Spot SpotOf(engine::Vector3 world, float width, float height) const;

protected:
    void LateUpdate() override;

private:
    void Show(bool on);
};

}  // namespace scenes
