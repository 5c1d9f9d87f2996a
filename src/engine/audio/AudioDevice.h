#pragma once

#include <cstddef>
#include <span>

namespace engine {

// Where the mixer's sound goes: a platform's output queue of interleaved stereo float frames
// at the mixer's rate. The desktop one is SDL's; without one the mixer runs silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Frames queued and not yet played.
    virtual std::size_t queuedFrames() const = 0;
    // Appends interleaved stereo frames; false (after logging why) when the device refused them.
    virtual bool Queue(std::span<const float> stereo) = 0;
};

}  // namespace engine
