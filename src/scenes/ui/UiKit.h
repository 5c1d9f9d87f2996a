#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/UiPainter.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace scenes {

// Builders of the game's UI pieces in its one skin: rounded cards with soft shadows, pill
// and round buttons, bold titles. Every piece is on the "UI" layer and placed by anchor,
// size and position in canvas units of the 1080x1920 reference layout.
class UiKit {
public:
    using Vector2 = engine::Vector2;

    // An empty element anchored at one point.
    static engine::GameObject& Node(engine::Transform& parent, std::string name, Vector2 anchor,
                                    Vector2 size, Vector2 position = {});
    // An element stretched over its parent, with an inset.
    static engine::GameObject& Stretch(engine::Transform& parent, std::string name,
                                       float inset = 0);
    // A flat or rounded box.
    static engine::Image& Box(engine::Transform& parent, std::string name, Vector2 anchor,
                              Vector2 size, Vector2 position, engine::Color color,
                              float radius = 0);
    // A soft shadow under a box of that size (drawn offset downwards).
    static engine::Image& Shadow(engine::Transform& parent, Vector2 anchor, Vector2 size,
                                 Vector2 position, float radius, float lift = 14);
    // A white rounded card with its shadow: an element holding the shadow, then the face;
    // content goes under the element.
    static engine::GameObject& Card(engine::Transform& parent, std::string name, Vector2 anchor,
                                    Vector2 size, Vector2 position = {});
    // A text block.
    static engine::Text& Label(engine::Transform& parent, std::string_view text, Vector2 anchor,
                               Vector2 size, Vector2 position, float fontSize, engine::Color color,
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                               bool bold = false);
    // Bold text over a soft darker copy of itself, for titles on busy backgrounds.
    static engine::Text& Title(engine::Transform& parent, std::string_view text, Vector2 anchor,
                               Vector2 size, Vector2 position, float fontSize, engine::Color color,
                               engine::Color shade);
    // A pill-shaped button with a bold label and an optional icon before it. Its object is the
    // button itself; `holder` (when asked for) is a parent made for it, the pop target of
    // buttons that pop their parent.
    static engine::Button& Pill(engine::Transform& parent, std::string name, std::string_view label,
                                Vector2 anchor, Vector2 size, Vector2 position, engine::Color color,
                                std::shared_ptr<const engine::Sprite> icon = nullptr,
                                bool holder = false);
    // A round button showing an icon; always inside a holder of its own size.
    static engine::Button& Round(engine::Transform& parent, std::string name,
                                 std::shared_ptr<const engine::Sprite> icon, Vector2 anchor,
                                 float diameter, Vector2 position, engine::Color color,
                                 engine::Color iconColor);
    // The full-screen dim layer behind a modal card; it takes every touch that reaches it.
    static engine::Image& Backdrop(engine::Transform& parent);
};

}  // namespace scenes
