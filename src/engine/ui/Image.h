#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI picture: a flat colour or a sprite tinted by the colour, with rounded corners and
// an optional fill (horizontal, vertical or radial) that shows `fillAmount` of it.
class Image : public Graphic {
public:
    // The picture, or none for a flat colour. Shared so that screens can swap sprites.
    std::shared_ptr<const Sprite> sprite;
    // Corner radius in layout units.
    float cornerRadius = 0;
    // How fillAmount hides part of the picture (None: all shows).
    FillMethod fillMethod = FillMethod::None;
    // Horizontal: from the left, vertical: from the bottom (false: the other side).
    // Radial: clockwise from the top (false: counter-clockwise).
    bool fillForward = true;

    // 0..1 of the picture that shows (clamped).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sizes the element to the sprite's pixels (keeps the size without a sprite).
    void SetNativeSize();

    // Draws the picture as one quad.
    void Paint(UiPainter& painter, const UiSpace& space) override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
