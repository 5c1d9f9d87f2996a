#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace scenes {

// The game's sounds, synthesised in code (48 kHz mono) from the engine's ClipSynth pieces.
// Each call builds the clip afresh and always the same way, so sounds are identical from run
// to run.
class GameSounds {
public:
    // A short bright tick for buttons (60 ms).
    static std::shared_ptr<const engine::AudioClip> ButtonClick();
    // A spray-can hiss that loops without a seam (1 s).
    static std::shared_ptr<const engine::AudioClip> SprayHiss();
    // Two rising bell notes for a bucket pickup (0.7 s).
    static std::shared_ptr<const engine::AudioClip> BucketChime();
    // A thump, a noise burst and ringing metal for a car hit (1.4 s).
    static std::shared_ptr<const engine::AudioClip> CarCrash();
    // A light four-bar tune with bass and hats that loops without a seam (8 s).
    static std::shared_ptr<const engine::AudioClip> BackgroundTune();
};

}  // namespace scenes
