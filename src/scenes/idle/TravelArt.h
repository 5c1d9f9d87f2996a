#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace scenes {

// Pieces of the offline and time-travel cards, in the shell's skin.
class TravelArt {
public:
    // A stopwatch icon (white on transparent, tinted by the image colour).
    static std::shared_ptr<const engine::Sprite> Stopwatch(int size = 160);
    // How far a badge placed at {0, 40} reaches above its card.
    static constexpr float kBadgeOverhang = 40 + 105 + 12;
    // A round coloured badge with an icon, centred on the top edge of `card` plus `offset`.
    static void Badge(engine::Transform& card, std::shared_ptr<const engine::Sprite> icon,
                      engine::Color color, engine::Vector2 offset);
    // The big amount of a reward card: a soft sunny strip with the cells icon and the amount
    // (answered), its top edge `top` below the top of `card`.
    static engine::Text& Amount(engine::Transform& card,
                                std::shared_ptr<const engine::Sprite> cellsIcon, float top);
    // The label of a pill button.
    static engine::Text& LabelOf(engine::Button& pill);
    // A small price row: the icon, then the amount (answered), centred at `position`.
    static engine::Text& PriceTag(engine::Transform& parent,
                                  std::shared_ptr<const engine::Sprite> icon,
                                  std::string_view amount, engine::Vector2 position,
                                  engine::Color color = {0.49f, 0.35f, 0.87f, 1});

    TravelArt() = delete;
};

}  // namespace scenes
