#pragma once

#include "engine/platform/Haptics.h"

namespace engine::web {

// Haptics through navigator.vibrate, the pulse trains of the desktop's rumble (a vibrator has
// one strength, so only the times carry over); nothing where the browser has no vibrator.
class WebHaptics final : public Haptics {
public:
    void Play(HapticKind kind) override;
};

}  // namespace engine::web
