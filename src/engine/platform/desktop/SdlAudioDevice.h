#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine::desktop {

// SDL's default audio output as the mixer's device: stereo float frames queued to SDL, which
// converts them to whatever the hardware wants.
class SdlAudioDevice final : public AudioDevice {
public:
    // Opens the default output at `sampleRate`; nullptr, with a warning logged, when there
    // is none (the game then runs silent).
    static std::unique_ptr<SdlAudioDevice> Open(int sampleRate);
    // Takes over an SDL audio device that is open and playing (Open makes one).
    explicit SdlAudioDevice(std::uint32_t device) : device_(device) {}
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::size_t queuedFrames() const override;
    bool Queue(std::span<const float> stereo) override;

private:
    std::uint32_t device_;
};

}  // namespace engine::desktop
