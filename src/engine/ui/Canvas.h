#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/UiSpace.h"

namespace engine {

// How a canvas maps its layout units to screen pixels.
enum class CanvasScaleMode {
    // Layout units are screen pixels times `scaleFactor`.
    ConstantPixelSize,
    // Scaled so that the reference resolution fits the screen (see matchWidthOrHeight).
    ScaleWithScreenSize
};

// The root of a UI tree drawn over the screen. Objects below it are laid out in canvas
// units; the canvas fills the screen. Canvases draw in ascending sortingOrder (ties in
// scene order), later ones on top. A canvas under another canvas is part of that tree.
class Canvas : public Component {
public:
    // How canvas units map to pixels.
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // The screen size the layout was made for (a portrait phone by default).
    Vector2 referenceResolution{1080, 1920};
    // 0 scales by the width ratio, 1 by the height ratio, between blends them (in log space).
    float matchWidthOrHeight = 0.5f;
    // Pixels per layout unit in ConstantPixelSize mode.
    float scaleFactor = 1;
    // Drawing order among canvases; higher is on top and receives pointers first.
    int sortingOrder = 0;

    // Pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // The canvas rectangle (canvas units) and its map to screen pixels.
    UiSpace RootSpace() const;
    // The part of the canvas rectangle free of the screen's safe-area insets, canvas units.
    Rect SafeRect() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
