/*
 * Refreshes a house's badge on each late update from the house's current part and the colours of
 * the percentage and the mark; without a house nothing is updated.
 */
#include "scenes/house/HouseBadge.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "race/HouseElements.h"
#include "race/HouseManager.h"

namespace scenes {

const char* HouseBadge::PartName(int houseElement) {
    switch (static_cast<HouseElements>(houseElement)) {
        case HouseElements::Wall:
            return "WALL";
        case HouseElements::Door:
            return "DOOR";
        case HouseElements::Roof:
            return "ROOF";
        default:
            return "";
    }
}

void HouseBadge::LateUpdate() {
    if (!house) return;
    if (part) {
        const char* name = PartName(static_cast<int>(house->houseElement));
        // Assigned only when the word differs, so an unchanged label is not rewritten every frame.
        if (part->text != name) part->text = name;
        if (percent) part->color = percent->color;
    }
    if (disc && mark) disc->color = engine::TextLabel::OutlineFor(mark->color).WithAlpha(0.85f);
}

}  // namespace scenes
