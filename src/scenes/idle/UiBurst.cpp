/*
 * Builds a burst as a root with a ring of image children, then tweens them outwards in Start. The
 * count is not stored: Start takes whatever children exist by then.
 */
#include "scenes/idle/UiBurst.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenes {

engine::Prefab UiBurst::Template(const char* name, std::shared_ptr<const engine::Sprite> sprite,
                                 engine::Color color, int count, float size, float reach) {
    // Everything is captured by value, so the template keeps the sprite alive and can be run
    // repeatedly.
    return engine::Prefab(name, [=](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {1, 1});
        root.AddComponent<UiBurst>().reach = reach;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& piece = root.scene().CreateGameObject("Piece", &root.transform());
            piece.layer = root.layer;
            piece.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {size, size});
            auto& image = piece.AddComponent<engine::Image>();
            image.sprite = sprite;
            image.color = color;
            image.raycastTarget = false;
        }
    });
}

void UiBurst::Start() {
    const std::size_t n = transform().childCount();
    for (std::size_t i = 0; i < n; ++i) {
        engine::Transform& piece = transform().GetChild(i);
        // Pieces are spread evenly over the full circle, turned by a quarter step. With no
        // children the loop is skipped, so n never divides as zero.
        const float a =
            engine::Mathf::PI * 2 * (static_cast<float>(i) + 0.25f) / static_cast<float>(n);
        // The distance cycles through 0.75, 0.875 and 1 of the reach, so 160 gives 120, 140 and
        // 160 and the pieces form no perfect circle.
        const float r = reach * (0.75f + 0.25f * static_cast<float>(i % 3) / 2);
        engine::Tween::MoveLocal(piece, {std::cos(a) * r, std::sin(a) * r, 0}, seconds)
            .SetEase(engine::Ease::OutQuad);
        engine::Tween::Scale(piece, {0.3f, 0.3f, 1}, seconds).SetEase(engine::Ease::InQuad);
        if (auto* image = piece.gameObject().GetComponent<engine::Image>())
            engine::Tween::Alpha(*image, 0, seconds).SetEase(engine::Ease::InQuad);
    }
    // The extra 0.05 seconds let the tweens finish before their targets are destroyed.
    scene().Destroy(gameObject(), seconds + 0.05f);
}

}  // namespace scenes
