#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// The game's five audio sources, one music track and four effects, and class-level
// operations on them. Callers play their sounds unconditionally; whether a sound is heard is
// the sources' mute flags, which the settings set from the "Sound" and "Music" preferences.
// The sources are the children of the scene object "SoundController", found when this
// component wakes; the scene gives them their clips, looping and play-on-start settings.
class SoundController : public engine::Component {
public:
    // "SoundController/BGSound": the music.
    static inline engine::Ref<engine::AudioSource> BgPlay;
    // "SoundController/ButtonClick".
    static inline engine::Ref<engine::AudioSource> ButtonClick;
    // "SoundController/SpraySound": the player's spray gun.
    static inline engine::Ref<engine::AudioSource> SpraySound;
    // "SoundController/BucketCollect".
    static inline engine::Ref<engine::AudioSource> BucketCollect;
    // "SoundController/CarAccident".
    static inline engine::Ref<engine::AudioSource> CarAccident;

    // Plays the source from its start; nothing when it is not set or was destroyed.
    static void PlaySound(const engine::Ref<engine::AudioSource>& audioSourceSound);
    // Stops the source; nothing when it is not set or was destroyed.
    static void StopSound(const engine::Ref<engine::AudioSource>& audioSourceSound);
    // Stops the spray for the runner `runnerIndex` stopping to paint: only the player's own
    // stop silences the spray, which only the player's runner starts.
    static void StopSprayOf(int runnerIndex);
    // Mutes or unmutes the music.
    static void BGSound(bool isMute);
    // Mutes or unmutes the four effects.
    static void SFXSound(bool isMute);
    // Whether the source is playing (a muted source plays too).
    static bool isplaying(const engine::Ref<engine::AudioSource>& As);
    // Volume of the music, 0..1.
    static void SetBGVolume(float volume);
    // Volume of the four effects, 0..1.
    static void SetSFXVolume(float volume);
    // Mutes or unmutes music and effects at once.
    static void SoundOnVideo(bool isMute);

    // The scene object whose children carry the five sources.
    static constexpr const char* kObjectName = "SoundController";

protected:
    void Awake() override;
};
