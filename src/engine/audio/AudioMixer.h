#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/object/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class AudioSource;
class Engine;

// How the mixer runs; filled with designated initialisers.
struct AudioMixerDef {
    // Output rate in frames per second.
    int sampleRate = 48000;
    // How far ahead of the device the mixer keeps its queue.
    float latencySeconds = 0.06f;
};

// Mixes every playing AudioSource into stereo. Mixing happens on the main thread at the
// end of each frame, and the result is queued to the platform's device, so sources need no
// locks.
// Without a device the same mixing runs into a scratch buffer, at the frame's pace, so
// sources end and loop exactly as they would with sound. Tests call Render directly.
class AudioMixer : public EngineModule {
public:
    // Plays into `device` (made by the platform at def.sampleRate); without one it mixes
    // silently.
    explicit AudioMixer(AudioMixerDef def = {}, std::unique_ptr<AudioDevice> device = nullptr);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Mixes the next frames of every playing source into interleaved stereo (overwrites).
    void Render(std::span<float> stereo);
    // Registers a source that started playing (AudioSource::Play calls it).
    void Add(AudioSource& source);
    // Sources registered and still playing.
    std::size_t voiceCount() const;
    // True when a device is open and receives the mix.
    bool hasDevice() const { return device_ != nullptr; }
    // Output frames per second.
    int sampleRate() const { return def_.sampleRate; }
    // Gain over the whole mix, 0..1.
    float masterVolume = 1;

    // Mixes this frame's share and hands it to the device.
    void EndFrame(Engine& engine) override;

private:
    AudioMixerDef def_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> voices_;
    std::vector<float> scratch_;
    double pendingFrames_ = 0;
};

}  // namespace engine
