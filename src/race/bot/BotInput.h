#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/runtime/EngineModule.h"

namespace engine {
class Engine;
class Input;
}  // namespace engine

// The autoplay bot's hands: what the bot decided during a frame reaches the game at the start
// of the next one, through the same input entry points the platform uses (the stick, the
// mouse pointer), at the same point of the frame as a person's input. Added to the engine
// after the Input module.
class BotInput : public engine::EngineModule {
public:
    // The stick position to hold from the next frame on (-1..1 per axis, y up).
    void SetStick(engine::Vector2 stick) { stick_ = stick; }
    engine::Vector2 stick() const { return stick_; }
    // A tap (mouse press, then release a frame later) at a screen point, origin bottom-left.
    void Tap(engine::Vector2 screenPoint) { tap_ = screenPoint; }
    // True while a tap waits or is being made.
    bool tapping() const { return tap_.has_value() || release_.has_value(); }

    void BeginFrame(engine::Engine& engine) override;

private:
    engine::Vector2 stick_;
    engine::Vector2 sent_;
    bool sentOnce_ = false;
    std::optional<engine::Vector2> tap_, release_;
};
