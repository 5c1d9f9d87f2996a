#include "engine/platform/desktop/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/log/Debug.h"
#include "engine/log/StderrCapture.h"

namespace engine::desktop {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int sampleRate) {
    // The sound back-ends (ALSA, PulseAudio, PipeWire) print their own probing errors to
    // standard error, a line each; what they say is folded into the one warning below.
    StderrCapture backEnd;
    std::string why;
    SDL_AudioDeviceID device = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("SDL audio could not start (") + SDL_GetError() + ")";
    } else {
        SDL_AudioSpec want{};
        want.freq = sampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to whatever the hardware wants.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device == 0) {
            why = std::string("no output device could be opened (") + SDL_GetError() + ")";
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    const std::string said = StderrCapture::LastLine(backEnd.Release());
    if (device == 0) {
        Debug::LogWarning("no audio: " + why +
                          (said.empty() ? "" : "; the sound back-end said: " + said) +
                          "; the game runs silent. Check SDL_AUDIODRIVER or the sound server.");
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::make_unique<SdlAudioDevice>(device);
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t SdlAudioDevice::queuedFrames() const {
    return SDL_GetQueuedAudioSize(device_) / (2 * sizeof(float));
}

bool SdlAudioDevice::Queue(std::span<const float> stereo) {
    if (SDL_QueueAudio(device_, stereo.data(), static_cast<Uint32>(stereo.size_bytes())) == 0)
        return true;
    Debug::LogWarning(std::string("audio queue refused the mix: ") + SDL_GetError());
    return false;
}

}  // namespace engine::desktop
