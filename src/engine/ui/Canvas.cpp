/*
 * Derives pixels per canvas unit from the screen size and divides pixel sizes by it to get the
 * canvas rectangle and the safe area. Registration in the scene's UiRegistry lasts from Awake to
 * OnDestroy.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

void Canvas::Awake() { UiRegistry::Of(scene()).Add(*this); }
void Canvas::OnDestroy() { UiRegistry::RemoveFromScene(*this); }

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    const Screen& screen = engine().screen();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 ||
        screen.height <= 0)
        return 1;
    const float logW = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
    const float logH = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
    // Blending logs treats doubling and halving as equal and opposite: with ratios 2 and 0.5 at
    // 0.5, the logs 1 and -1 meet at 0, giving scale 1 rather than the plain average 1.25.
    return std::exp2(Mathf::Lerp(logW, logH, matchWidthOrHeight));
}

UiSpace Canvas::RootSpace() const {
    const Screen& screen = engine().screen();
    const float s = ScaleFactor();
    return {Rect{0, 0, static_cast<float>(screen.width) / s, static_cast<float>(screen.height) / s},
            Affine2::Scale({s, s})};
}

Rect Canvas::SafeRect() const {
    const Rect safe = engine().screen().SafeArea();
    const float s = ScaleFactor();
    return {safe.x / s, safe.y / s, safe.width / s, safe.height / s};
}

}  // namespace engine
