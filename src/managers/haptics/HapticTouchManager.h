#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/platform/HapticKind.h"

// The seven haptic kinds as class-level operations, all gated by `isHpaticEnable`, which the
// settings keep in step with the "Haptic" preference. The component in the scene is how the
// operations reach the device; its frame steps are empty.
class HapticTouchManager : public engine::Component {
public:
    // True (the start value) while haptics are played.
    // KEPT-NAME: spelled as the peers and the saved data spell it (CONVENTIONS.md).
    static inline bool isHpaticEnable = true;

    static void LightHapticTouch();
    static void MediumHapticTouch();
    static void HeavyHapticTouch();
    // Logs "Success Haptic" at error level first.
    static void SuccessHapticTouch();
    // Logs "Warning Haptic" at error level first.
    static void WarningHapticTouch();
    // Logs "Failure Haptic" at error level first.
    static void FailureHapticTouch();
    // Logs "Selection Haptic" at error level first.
    static void SelectionHapticTouch();

protected:
    void Awake() override;

private:
    static void Play(engine::HapticKind kind);
    // The first component that woke and still lives: its engine's device plays the haptics.
    static inline engine::Ref<HapticTouchManager> device_;
};
