#include "managers/sound/FadeAudioSource.h"

#include "engine/time/Time.h"

engine::Routine FadeAudioSource::StartFade(engine::Ref<engine::AudioSource> audioSource,
                                           float duration, float targetVolume) {
    // Summed in double: sixty float frames of 1/60 s then reach one second, as they should.
    double currentTime = 0;
    if (!audioSource) co_return;
    const float start = audioSource->volume();
    while (currentTime < duration) {
        engine::AudioSource* source = audioSource.Get();
        if (source == nullptr) co_return;
        currentTime += source->Component::time().deltaTime;
        const auto t = static_cast<float>(currentTime / duration);
        // Interpolating at t = 1 can miss the target by a rounding step; land on it instead.
        source->SetVolume(t >= 1 ? targetVolume : start + (targetVolume - start) * t);
        co_await engine::NextFrame{};
    }
}
