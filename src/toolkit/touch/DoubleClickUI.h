#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

class DoubleClickUI;

// The double-tap event: its listeners get the detector; `camera` is the camera that saw the
// second click (empty for a user-interface element), set just before they are called.
struct DoubleTapEvent : engine::UiEvent<DoubleClickUI&> {
    engine::Ref<engine::Camera> camera;
};

// Raises onDoubleTap when a second click follows the first by 0.1 to 0.2 s, both ends
// included. A click outside that window counts as a new first click.
class DoubleClickUI : public engine::Component, public engine::PointerHandler {
public:
    static constexpr int REQUIRED_TAP = 2;
    static constexpr float TIME_GAP_MIN = 0.1f;
    static constexpr float TIME_GAP_MAX = 0.2f;

    DoubleTapEvent onDoubleTap;
    // Clicks counted towards the double tap (0 or 1).
    int tapCount = 0;
    // When the first click came, seconds since start (double, so that gaps of exactly 6
    // and 12 frames at 60 fps are not lost to rounding).
    double tapTime = 0;

    // Forgets the first click.
    void ResetValues();
    void OnPointerClick(const engine::PointerEventData& data) override;

protected:
    void OnEnable() override { ResetValues(); }
    void OnDisable() override { ResetValues(); }
    void OnDestroy() override { ResetValues(); }
    void OnApplicationPause(bool) override { ResetValues(); }
};
