/*
 * Projects a point of the house onto the screen and, while it is out of view, holds a pin at the
 * edge in its direction. LateUpdate finds the house through the hub and passes its point to
 * SpotOf, which does the projection and clamping in fractions measured from the screen's middle.
 * The pin object's active flag is the only record of whether it shows.
 */
#include "scenes/camera/HouseEdgeMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"

namespace scenes {

bool HouseEdgeMarker::showing() const { return pin && pin->gameObject().activeSelf(); }

void HouseEdgeMarker::Show(bool on) {
    if (pin && pin->gameObject().activeSelf() != on) pin->gameObject().SetActive(on);
}

HouseEdgeMarker::Spot HouseEdgeMarker::SpotOf(engine::Vector3 world, float width,
                                              float height) const {
    Spot spot;
    // The default spot counts as on screen, so LateUpdate hides the pin.
    if (!camera || width <= 0 || height <= 0) return spot;
    const engine::Vector3 s = camera->WorldToScreenPoint(world, width, height);
    float x = s.x / width - 0.5f, y = s.y / height - 0.5f;
    // Behind the camera the projection mirrors; the way to turn is the other way.
    if (s.z <= 0) x = -x, y = -y;
    // Kept in width and height units, not fractions, so the arrow's angle holds on a screen that
    // isn't square.
    spot.dx = x * width, spot.dy = y * height;
    // Both insets are the same length, taken from the shorter side: at 1000 x 2000, 0.08 gives
    // 0.08 across and 0.04 up.
    const float insetX = inset * std::min(width, height) / width;
    const float insetY = inset * std::min(width, height) / height;
    const float cover = width < height ? topCover : 0;
    const float hx = 0.5f - insetX, hy = 0.5f - insetY, top = 0.5f - cover - insetY;
    spot.onScreen = s.z > 0 && std::fabs(x) <= 0.5f && y >= -0.5f && y <= 0.5f - cover;
    if (spot.onScreen) {
        spot.x = x + 0.5f, spot.y = y + 0.5f;
        return spot;
    }
    // Along the ray from the middle to the point, as far as the inset frame (below the bar).
    const float reachY = y > 0 ? top : hy;
    // The nearer edge wins. With hx 0.42 and top 0.33, x = 1, y = 0.5 gives min(0.42, 0.66), so
    // the pin lands at (0.92, 0.71). The 1e9 keeps a near-zero axis from dividing by zero.
    const float scale = std::min(std::fabs(x) > 1e-6f ? hx / std::fabs(x) : 1e9f,
                                 std::fabs(y) > 1e-6f ? reachY / std::fabs(y) : 1e9f);
    spot.x = 0.5f + x * scale, spot.y = 0.5f + y * scale;
    return spot;
}

void HouseEdgeMarker::LateUpdate() {
    LevelController* level = hub ? hub->currentLevelController.Get() : nullptr;
    HouseManager* house = level != nullptr ? level->GetPlayerHouse() : nullptr;
    const auto& screen = engine().screen();
    if (house == nullptr || !camera || !pin || screen.width <= 0 || screen.height <= 0) {
        Show(false);
        return;
    }
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const engine::Transform& parent =
        house->transform().parent() != nullptr ? *house->transform().parent() : house->transform();
    const engine::Vector3 point = house->notification
                                      ? house->notification->position()
                                      : parent.position() + engine::Vector3(0, pointHeight, 0);
    const Spot spot = SpotOf(point, w, h);
    Show(!spot.onScreen);
    if (spot.onScreen) return;
    pin->SetAnchors({spot.x, spot.y}, {spot.x, spot.y});
    pin->SetAnchoredPosition({});
    // level can't be null here: without one, house is null and the method has returned.
    if (disc) disc->color = level->colorSets[2].wallColor;
    if (arrow) {
        const float angle = std::atan2(spot.dy, spot.dx) * 57.29578f;
        arrow->transform().SetLocalEulerAngles({0, 0, angle});
    }
}

}  // namespace scenes
