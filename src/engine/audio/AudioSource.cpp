#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Engine.h"

namespace engine {

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }

void AudioSource::Play() {
    position_ = 0;
    playing_ = clip != nullptr && clip->frameCount() > 0;
    if (playing_)
        if (auto* mixer = engine().FindModule<AudioMixer>()) mixer->Add(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    position_ = 0;
}

double AudioSource::time() const {
    return clip != nullptr && clip->sampleRate > 0 ? position_ / clip->sampleRate : 0;
}

void AudioSource::SkipSilent(std::size_t frames, double step) {
    // Silent: only time passes.
    const double size = static_cast<double>(clip->frameCount());
    position_ += step * static_cast<double>(frames);
    if (position_ >= size) {
        if (loop)
            position_ = std::fmod(position_, size);
        else
            Stop();
    }
}

void AudioSource::Advance(std::size_t frames, int sampleRate) {
    if (!playing_ || clip == nullptr || clip->frameCount() == 0 || sampleRate <= 0) return;
    const double size = static_cast<double>(clip->frameCount());
    const double step = static_cast<double>(clip->sampleRate) / sampleRate;
    if (mute || volume_ <= 0) {
        SkipSilent(frames, step);
        return;
    }
    // The same steps as an audible mix, so that the source ends and loops on the very sample
    // it would with sound.
    for (std::size_t i = 0; i < frames; ++i) {
        if (position_ >= size) {
            if (!loop) {
                Stop();
                return;
            }
            position_ = std::fmod(position_, size);
        }
        position_ += step;
    }
    if (position_ >= size && !loop) Stop();
}

void AudioSource::MixInto(std::span<float> stereo, int sampleRate) {
    if (!playing_ || clip == nullptr || clip->frameCount() == 0 || sampleRate <= 0) return;
    const double size = static_cast<double>(clip->frameCount());
    const double step = static_cast<double>(clip->sampleRate) / sampleRate;
    const float gain = mute ? 0.0f : volume_;
    if (gain <= 0) {
        SkipSilent(stereo.size() / 2, step);
        return;
    }
    const std::vector<float>& s = clip->Samples();
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        if (position_ >= size) {
            if (!loop) {
                Stop();
                return;
            }
            position_ = std::fmod(position_, size);
        }
        const auto k = static_cast<std::size_t>(position_);
        const float frac = static_cast<float>(position_ - static_cast<double>(k));
        const float next = k + 1 < s.size() ? s[k + 1] : (loop ? s[0] : 0.0f);
        const float v = (s[k] + (next - s[k]) * frac) * gain;
        stereo[i] += v;
        stereo[i + 1] += v;
        position_ += step;
    }
    if (position_ >= size && !loop) Stop();
}

void AudioSource::OnEnable() {
    // With a device listening, a deferred clip is made now, while the scene is being set
    // up, rather than on the frame that first plays it (making one can take longer than a
    // frame).
    if (clip != nullptr)
        if (auto* mixer = engine().FindModule<AudioMixer>(); mixer && mixer->hasDevice())
            clip->Samples();
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
