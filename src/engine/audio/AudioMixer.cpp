#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"

namespace engine {

AudioMixer::AudioMixer(AudioMixerDef def, std::unique_ptr<AudioDevice> device)
    : def_(def), device_(std::move(device)) {
    if (def_.sampleRate <= 0) def_.sampleRate = 48000;
}

AudioMixer::~AudioMixer() = default;

void AudioMixer::Add(AudioSource& source) {
    const Ref<AudioSource> ref(source);
    if (std::find(voices_.begin(), voices_.end(), ref) == voices_.end()) voices_.push_back(ref);
}

std::size_t AudioMixer::voiceCount() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(),
                      [](const Ref<AudioSource>& v) { return v && v->isPlaying(); }));
}

void AudioMixer::DropEndedVoices() {
    std::erase_if(voices_, [](const Ref<AudioSource>& v) { return !v || !v->isPlaying(); });
}

void AudioMixer::MixVoices(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    // Index loop: a source that ends never removes itself while being mixed.
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (AudioSource* s = voices_[i].Get()) s->MixInto(stereo, def_.sampleRate);
}

void AudioMixer::Render(std::span<float> stereo) {
    DropEndedVoices();
    MixVoices(stereo);
    const float gain = std::clamp(masterVolume, 0.0f, 1.0f);
    for (float& v : stereo) v = std::clamp(v * gain, -1.0f, 1.0f);
}

void AudioMixer::EndFrame(Engine& engine) {
    std::size_t frames = 0;
    if (device_ != nullptr) {
        // Keep the device's queue topped up to the latency target; the device sets the pace.
        const auto queued = static_cast<double>(device_->queuedFrames());
        const double target = def_.latencySeconds * def_.sampleRate;
        frames = queued < target ? static_cast<std::size_t>(target - queued) : 0;
    } else {
        pendingFrames_ += static_cast<double>(engine.time().unscaledDeltaTime) * def_.sampleRate;
        frames = static_cast<std::size_t>(pendingFrames_);
        pendingFrames_ -= static_cast<double>(frames);
    }
    if (frames == 0) return;
    if (device_ == nullptr) {
        // Nobody hears this frame: the playing sources only move on, and their clips'
        // samples are never read (a deferred clip is then never made).
        DropEndedVoices();
        // Index loop: a source that ends never removes itself while being advanced.
        for (std::size_t i = 0; i < voices_.size(); ++i)
            if (AudioSource* s = voices_[i].Get()) s->Advance(frames, def_.sampleRate);
        return;
    }
    scratch_.resize(frames * 2);
    Render(scratch_);
    device_->Queue(scratch_);
}

}  // namespace engine
