/*
 * Draws the image as one quad filled in afresh from its fields at each Paint, and can size its
 * element to the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    if (!sprite || !sprite->texture) return;
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (rt == nullptr) return;
    // The uv size is a fraction of the texture: width 256 with uv.width 0.25 gives 64.
    const Vector2 size{sprite->texture->width * sprite->uv.width,
                       sprite->texture->height * sprite->uv.height};
    const Vector2 a0 = rt->anchorMin(), a1 = rt->anchorMax();
    // Between separated anchors sizeDelta is only an addition to the stretched region, so such an
    // element keeps its size.
    if (a0 == a1) rt->SetSizeDelta(size);
}

void Image::Paint(UiPainter& painter, const UiSpace& space) {
    const Color c = DrawColor();
    if (c.a <= 0) return;
    if (fillMethod != FillMethod::None && fillAmount_ <= 0) return;
    UiQuad quad;
    quad.rect = space.ScreenRectUnrotated();
    quad.color = c;
    quad.sprite = sprite.get();
    // The radius is in layout units, while the quad is in screen pixels.
    quad.cornerRadius = cornerRadius * space.PixelScale();
    quad.fillMethod = fillMethod;
    quad.fillAmount = fillAmount_;
    quad.fillForward = fillForward;
    quad.rotationDeg = space.toScreen.RotationDeg();
    painter.DrawQuad(quad);
}

}  // namespace engine
