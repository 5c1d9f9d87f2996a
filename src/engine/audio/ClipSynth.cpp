/*
 * Makes and shapes the samples of synthesised clips: the silent buffer from Blank is there to be
 * filled with the help of the pitch, oscillator and envelope functions, and Normalise and Ramp
 * then rewrite it in place.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> ClipSynth::Blank(std::string name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    clip->samples.assign(FrameCount(seconds), 0.0f);
    return clip;
}

void ClipSynth::Normalise(AudioClip& clip, float peak) {
    float max = 0;
    for (float s : clip.samples) max = std::max(max, std::fabs(s));
    // A clip of zeros is left as it is, which avoids dividing by zero.
    if (max > 0)
        for (float& s : clip.samples) s *= peak / max;
}

void ClipSynth::Ramp(AudioClip& clip, float inSeconds, float outSeconds) {
    auto& s = clip.samples;
    // Capped at the clip's length so that a ramp longer than the clip stays in bounds.
    const auto in = std::min(s.size(), static_cast<std::size_t>(inSeconds * kSampleRate));
    const auto out = std::min(s.size(), static_cast<std::size_t>(outSeconds * kSampleRate));
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

float ClipSynth::MidiToHz(int note) {
    // Twelve notes double the frequency: note 81 gives 440 * 2^(12/12) = 880 Hz.
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

float ClipSynth::Triangle(float phase) {
    const float x = phase - std::floor(phase);
    // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
    return 4 * std::fabs(x - 0.5f) - 1;
}

float ClipSynth::NoteEnvelope(float t, float length) {
    if (t < 0 || t >= length) return 0;
    // Notes under 0.2 s get a shorter release: 0.1 s gives 0.03 s.
    const float attack = 0.01f, release = std::min(0.06f, length * 0.3f);
    float e = t < attack ? t / attack : 0.55f + 0.45f * std::exp(-(t - attack) / 0.12f);
    if (t > length - release) e *= (length - t) / release;
    return e;
}

}  // namespace engine
