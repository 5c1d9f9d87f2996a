#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class AudioSource;
class Engine;

// How the mixer runs; filled with designated initialisers.
struct AudioMixerDef {
    // Opens the SDL audio device (never in headless runs or tests).
    bool openDevice = false;
    // Output rate in frames per second.
    int sampleRate = 48000;
    // How far ahead of the device the mixer keeps its queue.
    float latencySeconds = 0.06f;
};

// Mixes every playing AudioSource into stereo. Mixing happens on the main thread at the
// end of each frame, and the result is queued to the SDL device, so sources need no locks.
// Without a device the same mixing runs into a scratch buffer, at the frame's pace, so
// sources end and loop exactly as they would with sound. Tests call Render directly.
class AudioMixer : public EngineModule {
public:
    // Opens the device when asked to; without one it mixes silently.
    explicit AudioMixer(AudioMixerDef def = {});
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
    bool hasDevice() const { return device_ != 0; }
    // Output frames per second.
    int sampleRate() const { return def_.sampleRate; }
    // Gain over the whole mix, 0..1.
    float masterVolume = 1;

    // Mixes this frame's share and hands it to the device.
    void EndFrame(Engine& engine) override;

private:
    void OpenDevice();
    void DropEndedVoices();
    // Adds every voice into `stereo` after clearing it; no gain, no clamp.
    void MixVoices(std::span<float> stereo);

    AudioMixerDef def_;
    std::uint32_t device_ = 0;
    std::vector<Ref<AudioSource>> voices_;
    std::vector<float> scratch_;
    double pendingFrames_ = 0;
};

}  // namespace engine
