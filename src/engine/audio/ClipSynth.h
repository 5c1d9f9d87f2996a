#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Pieces for synthesising clips in code (48 kHz mono): a blank clip to write samples into,
// oscillators, envelopes and the finishing passes. Sounds built from them are the same on
// every run.
class ClipSynth {
public:
    // Samples per second of every synthesised clip.
    static constexpr int kSampleRate = 48000;

    // Samples in `seconds` (none for a negative length).
    static std::size_t FrameCount(double seconds) {
        return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate);
    }
    // A silent clip of `seconds` called `name`.
    static std::shared_ptr<AudioClip> Blank(std::string name, double seconds);
    // Seconds from the start at sample `i`.
    static float SecondsAt(std::size_t i) { return static_cast<float>(i) / kSampleRate; }
    // Scales the clip so that its loudest sample is `peak`.
    static void Normalise(AudioClip& clip, float peak);
    // Short linear ramps at both ends so that a one-shot never starts or stops with a pop.
    static void Ramp(AudioClip& clip, float inSeconds, float outSeconds);
    // Frequency of a MIDI note number (69 is A4, 440 Hz).
    static float MidiToHz(int note);
    // A triangle wave in -1..1 over one cycle per unit of `phase`.
    static float Triangle(float phase);
    // An attack-decay-release envelope over a note of `length` seconds, zero at both ends.
    static float NoteEnvelope(float t, float length);
};

}  // namespace engine
