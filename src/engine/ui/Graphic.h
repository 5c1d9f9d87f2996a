#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/tween/ColorTarget.h"
#include "engine/ui/UiPaintable.h"

namespace engine {

// Base of the visible UI elements (Image, Text): a colour, an alpha, and whether pointer
// raycasts stop on it. A selectable (button, field) tints its target graphic to show its
// state without touching its colour. Colour and alpha tweens drive it as a ColorTarget.
class Graphic : public Component, public UiPaintable, public ColorTarget {
public:
    // The element's own colour (white by default; labels start black).
    Color color = Color::white();
    // When false, pointers pass through to what lies below.
    bool raycastTarget = true;

    // The colour, for colour and alpha tweens.
    Color GetColor() const override { return color; }
    // Replaces the colour.
    void SetColor(Color value) override { color = value; }
    // The colour's alpha.
    float alpha() const { return color.a; }
    // Sets the alpha of the colour.
    void SetAlpha(float a) { color.a = a; }
    // State colour applied on top of `color` (white: none).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // The colour drawn: colour times tint.
    Color DrawColor() const { return color * tint_; }

protected:
    // Subclasses that wake or end must call these (they register the graphic for painting).
    void Awake() override;
    void OnDestroy() override;

private:
    Color tint_ = Color::white();
};

}  // namespace engine
