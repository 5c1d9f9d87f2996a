#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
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

// What UiKit::Screen made: the view on its always-active holder, and the root it shows.
template <class View>
struct BuiltScreen {
    View& view;
    engine::GameObject& root;
};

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

    // The object of a screen canvas: "Canvas" on the UI layer, with its Canvas.
    static engine::GameObject& Canvas(engine::Scene& scene);

    // A screen under the screen manager `manager`: an always-active holder "<name>View"
    // carrying the view (a BaseScreen), and under it the root "<name>" that the view shows
    // and hides, with the screen transition; the root starts hidden unless `shown`. The
    // view's root and its port to the hub (`gameManager`) are set; content goes under root.
    template <class View, class Port>
    static BuiltScreen<View> Screen(engine::Transform& manager, const std::string& name,
                                    const engine::Ref<Port>& port, bool shown = false) {
        engine::GameObject& holder = Stretch(manager, name + "View");
        engine::GameObject& root = ScreenRoot(holder, name, shown);
        auto& view = holder.AddComponent<View>();
        view.contextGameObject = engine::Ref<engine::GameObject>(root);
        view.gameManager = port;
        return {view, root};
    }

private:
    // The screen's root under its holder, with the transition.
    static engine::GameObject& ScreenRoot(engine::GameObject& holder, const std::string& name,
                                          bool shown);
};

}  // namespace scenes
