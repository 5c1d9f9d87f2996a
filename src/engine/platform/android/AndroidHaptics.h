#pragma once

#include <memory>

#include "engine/platform/Haptics.h"
#include "engine/platform/android/Jni.h"

namespace engine::android {

// Haptics on a phone. The impacts and the selection tick are the view's haptic feedback (no
// permission needed, and the user's touch-feedback setting applies); success, warning and
// failure are vibrator waveforms shaped like the desktop's rumble trains. A phone without a
// vibrator plays those three as nothing; there is no fall-back buzz.
class AndroidHaptics final : public Haptics {
public:
    explicit AndroidHaptics(std::shared_ptr<Jni> jni);
    void Play(HapticKind kind) override;

    // android.view.HapticFeedbackConstants for the four view kinds, -1 for the others.
    static int FeedbackConstant(HapticKind kind);

private:
    void Feedback(int constant);
    void Waveform(HapticKind kind);

    std::shared_ptr<Jni> jni_;
};

}  // namespace engine::android
