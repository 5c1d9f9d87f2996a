#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Button;
class Component;
class GameObject;
}  // namespace engine

// The one way the screens' buttons act: a click logs its line, plays the click sound, pops
// the target and does its work when the pop ends. A click that arrives while the target's
// pop is still in flight is ignored, so a double tap acts once.
class ButtonPop {
public:
    // Seconds of every screen button's pop.
    static constexpr float kSeconds = 0.2f;

    // Runs the pattern on `target` (no pop target: the work runs at once).
    static void Run(engine::GameObject* target, std::string_view clickLog,
                    std::function<void()> work);
    // Replaces every runtime click handler of `button` with `handler`, which is called only
    // while `owner` is alive.
    static void Bind(engine::Button* button, engine::Component& owner,
                     std::function<void()> handler);
    // Removes every runtime click handler of `button`.
    static void Unbind(engine::Button* button);
    // The parent object of a button's object (the pop target of several buttons).
    static engine::GameObject* ParentOf(engine::Button* button);

    ButtonPop() = delete;
};
