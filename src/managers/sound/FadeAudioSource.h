#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

// A volume fade for an audio source, as a routine the caller starts on any component.
class FadeAudioSource {
public:
    // Moves the volume linearly from its current value to `targetVolume` over `duration`
    // scaled seconds, changing it once per frame from the first step on; the last step sets
    // exactly `targetVolume`. A duration of 0 or less changes nothing. Ends early, quietly,
    // when the source is destroyed.
    static engine::Routine StartFade(engine::Ref<engine::AudioSource> audioSource, float duration,
                                     float targetVolume);

    FadeAudioSource() = delete;
};
