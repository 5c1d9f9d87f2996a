#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace scenes {

// A rounded plate behind a label in the world, in the colour that contrasts most with the
// label's text (near-black behind light text, white behind dark text), sized to the text and
// kept just behind it as seen from the camera: whatever lies behind it in the scene (lawn,
// roofs, white paint), the text reads against the plate.
class LabelPlate : public engine::Component {
public:
    engine::Ref<engine::TextLabel> label;
    engine::Ref<engine::SpriteRenderer> plate;
    // How opaque the plate is, and how far it reaches beyond the text, in line heights.
    float alpha = 0.82f;
    float padX = 0.5f, padY = 0.18f;
    // Extra lines the plate covers below the text (a second label under it).
    float extraLines = 0;
    // Width of one character in line heights (bold sans, on average).
    float charWidth = 0.6f;

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> camera_;
};

}  // namespace scenes
