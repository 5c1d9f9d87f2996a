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
    // A quick rising sparkle of three notes when a house part is finished (0.6 s).
    static std::shared_ptr<const engine::AudioClip> PartDone();
    // A bright major fanfare with a held last chord for a won level (1.8 s).
    static std::shared_ptr<const engine::AudioClip> WinJingle();
    // Three falling notes and a low sigh for a lost level (1.3 s).
    static std::shared_ptr<const engine::AudioClip> FailSting();
    // A light four-bar tune with bass and hats that loops without a seam (8 s).
    static std::shared_ptr<const engine::AudioClip> BackgroundTune();
};

}  // namespace scenes
