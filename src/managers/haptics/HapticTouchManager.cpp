/*
 * Passes haptic requests to the device through static calls, so callers need no reference to the
 * component. The public calls test isHpaticEnable and hand their kind to Play, which reaches the
 * device through device_. Until a component has woken, Play does nothing.
 */
#include "managers/haptics/HapticTouchManager.h"

#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"

void HapticTouchManager::Awake() {
    // A later component takes over only if the reference is empty when it wakes; it does not
    // replace a living one.
    if (!device_) device_ = this;
}

void HapticTouchManager::Play(engine::HapticKind kind) {
    if (HapticTouchManager* manager = device_.Get())
        manager->engine().platform().haptics().Play(kind);
}

void HapticTouchManager::LightHapticTouch() {
    if (!isHpaticEnable) return;
    Play(engine::HapticKind::Light);
}

void HapticTouchManager::MediumHapticTouch() {
    if (!isHpaticEnable) return;
    Play(engine::HapticKind::Medium);
}

void HapticTouchManager::HeavyHapticTouch() {
    if (!isHpaticEnable) return;
    Play(engine::HapticKind::Heavy);
}

void HapticTouchManager::SuccessHapticTouch() {
    // Tested before the log, so disabled haptics leave no log line either.
    if (!isHpaticEnable) return;
    engine::Debug::LogError("Success Haptic");
    Play(engine::HapticKind::Success);
}

void HapticTouchManager::WarningHapticTouch() {
    if (!isHpaticEnable) return;
    engine::Debug::LogError("Warning Haptic");
    Play(engine::HapticKind::Warning);
}

void HapticTouchManager::FailureHapticTouch() {
    if (!isHpaticEnable) return;
    engine::Debug::LogError("Failure Haptic");
    Play(engine::HapticKind::Failure);
}

void HapticTouchManager::SelectionHapticTouch() {
    if (!isHpaticEnable) return;
    engine::Debug::LogError("Selection Haptic");
    Play(engine::HapticKind::Selection);
}
