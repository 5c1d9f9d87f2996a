#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

// Plays a clip through the engine's AudioMixer. A muted source keeps playing silently
// and reports isPlaying; a non-looping one stops at the clip's end. With playOnAwake it
// starts whenever it becomes enabled on an active object; disabling it stops it.
class AudioSource : public Component {
public:
    // The sound played (shared by every source that plays it).
    std::shared_ptr<const AudioClip> clip;
    // Starts over at the end instead of stopping.
    bool loop = false;
    // Plays whenever the source becomes enabled on an active object.
    bool playOnAwake = false;
    // Silences the source without stopping it.
    bool mute = false;

    // 0..1.
    float volume() const { return volume_; }
    // Sets the volume, clamped to 0..1.
    void SetVolume(float v);
    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    // Stops at once and rewinds.
    void Stop();
    // True from Play until Stop or the end of a non-looping clip.
    bool isPlaying() const { return playing_; }
    // Playback position in seconds.
    double time() const;

    // Adds this source's next samples to interleaved stereo frames at `sampleRate` and
    // advances it (the mixer calls this).
    void MixInto(std::span<float> stereo, int sampleRate);
    // Moves this source on by `frames` output frames at `sampleRate` exactly as MixInto
    // would, without reading the clip's samples (the mixer calls this when nobody listens).
    void Advance(std::size_t frames, int sampleRate);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Moves a silent source on by `frames` at `step` clip samples each.
    void SkipSilent(std::size_t frames, double step);

    float volume_ = 1;
    bool playing_ = false;
    double position_ = 0;  // in clip samples
};

}  // namespace engine
