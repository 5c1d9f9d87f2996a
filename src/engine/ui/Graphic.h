#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/ui/UiPaintable.h"

namespace engine {

// Base of the visible UI elements (Image, Text): a colour, an alpha, and whether pointer
// raycasts stop on it. A selectable (button, field) tints its target graphic to show its
// state without touching `color`.
class Graphic : public Component, public UiPaintable {
public:
    Color color = Color::white();
    // When false, pointers pass through to what lies below.
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    // Sets the alpha of `color` (alpha tweens write it).
    void SetAlpha(float a) { color.a = a; }
    // State colour applied on top of `color` (white: none).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // The colour drawn: colour times tint.
    Color DrawColor() const { return color * tint_; }

private:
    Color tint_ = Color::white();
};

}  // namespace engine
