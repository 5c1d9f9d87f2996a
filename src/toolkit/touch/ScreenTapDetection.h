#pragma once

#include <functional>

#include "engine/object/Component.h"

// Calls onScreenTap in each frame the primary pointer (the first touch) goes down.
class ScreenTapDetection : public engine::Component {
public:
    // Called on each tap; may be empty.
    std::function<void()> onScreenTap;
    // Kept for the scene's use; the detector does not read it.
    bool waitForInteraction = false;

protected:
    void Update() override;
};
