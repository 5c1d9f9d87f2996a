/*
 * Asks the input module every frame and runs the callback when button 0 goes down.
 */
#include "toolkit/touch/ScreenTapDetection.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

void ScreenTapDetection::Update() {
    const auto* input = engine().FindModule<engine::Input>();
    if (input && input->GetMouseButtonDown(0) && onScreenTap) Guard("onScreenTap", onScreenTap);
}
