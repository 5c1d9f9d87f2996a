/*
 * Compares the icon's current sprite with the off picture in LateUpdate and recolours the face
 * only when needed.
 */
#include "scenes/ui/SwitchTint.h"

#include "engine/ui/Image.h"

namespace scenes {

bool SwitchTint::showsOff() const { return icon && offSprite && icon->sprite == offSprite; }

void SwitchTint::LateUpdate() {
    if (!face) return;
    const engine::Color want = showsOff() ? offColor : onColor;
    if (!(face->color == want)) face->color = want;
}

}  // namespace scenes
