/*
 * Turns the stored stick position and tap into input events at the start of a frame.
 */
#include "race/bot/BotInput.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

void BotInput::BeginFrame(engine::Engine& engine) {
    auto* input = engine.FindModule<engine::Input>();
    if (input == nullptr) return;
    // The release goes first and alone, so press and release fall in different frames; a tap asked
    // for meanwhile stays in tap_ until the next.
    if (release_) {
        input->AddPointerEvent(engine::Input::kMousePointerId, engine::PointerPhase::Up, *release_);
        release_.reset();
    } else if (tap_) {
        input->AddPointerEvent(engine::Input::kMousePointerId, engine::PointerPhase::Down, *tap_);
        release_ = tap_;
        tap_.reset();
    }
    // A stick reports where it is when it moves, as a controller does.
    if (!sentOnce_ || stick_.x != sent_.x || stick_.y != sent_.y) {
        input->AddStickEvent(stick_);
        sent_ = stick_;
        sentOnce_ = true;
    }
}
