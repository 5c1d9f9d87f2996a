/*
 * Synthesises the game's sound effects and its music from sines, filtered noise and decaying
 * envelopes, so no audio files are involved. A public getter hands out a deferred clip that knows
 * its name and length and holds a pointer to its maker, which computes the samples when they are
 * wanted. The makers fill a blank clip sample by sample and set its level at the end with
 * Normalise, so the weights inside a loop set the balance between its parts. Noise generators are
 * local with fixed seeds, so the makers share no state. A clip's name and duration are written
 * both in its getter and in its maker, and must be changed together.
 */
#include "scenes/audio/GameSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SynthNoise.h"
#include "engine/math/Mathf.h"

namespace scenes {
namespace {

using engine::ClipSynth;
using engine::SynthNoise;

constexpr float kTwoPi = 2 * engine::Mathf::PI;

std::shared_ptr<engine::AudioClip> MakeButtonClick() {
    auto clip = ClipSynth::Blank("ButtonClick", 0.06);
    SynthNoise noise(7);
    for (std::size_t i = 0; i < clip->samples.size(); ++i) {
        const float t = ClipSynth::SecondsAt(i);
        // A 1500 Hz tick mixed with noise dies away in a few milliseconds, while the 620 Hz body
        // below it lasts longer. At the clip's end, 0.06 s, the body has still e^-3, about 5%, of
        // its starting level.
        const float tick =
            (0.6f * std::sin(kTwoPi * 1500 * t) + 0.4f * noise.Next()) * std::exp(-t / 0.008f);
        const float body = 0.35f * std::sin(kTwoPi * 620 * t) * std::exp(-t / 0.02f);
        clip->samples[i] = tick + body;
    }
    ClipSynth::Ramp(*clip, 0.0005f, 0.01f);
    ClipSynth::Normalise(*clip, 0.6f);
    return clip;
}

std::shared_ptr<engine::AudioClip> MakeSprayHiss() {
    // Filtered noise, slightly longer than the loop; the overhang is cross-faded into the
    // start so that the end runs straight on into the beginning.
    constexpr std::size_t kLoop = ClipSynth::kSampleRate;
    // A twentieth of a second, so raw holds 1.05 s of noise for a 1 s loop.
    constexpr std::size_t kFade = ClipSynth::kSampleRate / 20;
    std::vector<float> raw(kLoop + kFade);
    SynthNoise noise(11);
    float low = 0, lower = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Two one-pole low-pass filters in a row; subtracting the slower from the faster leaves a
        // band of noise, without the deepest rumble and with softened highs. Both keep their state
        // from sample to sample, so the samples must be computed in order.
        low += 0.45f * (noise.Next() - low);
        lower += 0.04f * (low - lower);
        // The number of sways per loop must stay whole: then raw[kLoop + i] is at the same point
        // of the sway as raw[i], and the cross-fade blends equal loudness.
        const float sway =
            1 + 0.15f * std::sin(kTwoPi * 4 * ClipSynth::SecondsAt(i));  // 4 sways per loop
        raw[i] = (low - lower) * sway;
    }
    auto clip = ClipSynth::Blank("SpraySound", 1.0);
    for (std::size_t i = 0; i < kLoop; ++i) {
        if (i < kFade) {
            // At i = 0 the weight is 0 and the sample is raw[kLoop], the direct successor of
            // raw[kLoop - 1], which ends the loop. By kFade the weight has reached 1 and raw
            // carries on alone.
            const float w = static_cast<float>(i) / kFade;
            clip->samples[i] = raw[i] * w + raw[kLoop + i] * (1 - w);
        } else {
            clip->samples[i] = raw[i];
        }
    }
    ClipSynth::Normalise(*clip, 0.4f);
    return clip;
}

std::shared_ptr<engine::AudioClip> MakeBucketChime() {
    auto clip = ClipSynth::Blank("BucketCollect", 0.7);
    const std::array<std::pair<float, float>, 2> notes = {
        {{ClipSynth::MidiToHz(88), 0.0f}, {ClipSynth::MidiToHz(95), 0.08f}}};  // E6, B6
    for (std::size_t i = 0; i < clip->samples.size(); ++i) {
        const float t = ClipSynth::SecondsAt(i);
        float v = 0;
        for (const auto& [f, start] : notes) {
            const float u = t - start;
            // A note that hasn't begun must be skipped, as the envelope is meaningless before its
            // start: at t = 0 the second note has u = -0.08, which would give a gain of about -42.
            if (u < 0) continue;
            const float env = std::min(1.0f, u / 0.003f) * std::exp(-u / 0.18f);
            v += env * (std::sin(kTwoPi * f * u) + 0.3f * std::sin(kTwoPi * 2 * f * u) +
                        0.1f * std::sin(kTwoPi * 3.01f * f * u));
        }
        clip->samples[i] = v;
    }
    ClipSynth::Ramp(*clip, 0, 0.05f);
    ClipSynth::Normalise(*clip, 0.5f);
    return clip;
}

std::shared_ptr<engine::AudioClip> MakeCarCrash() {
    auto clip = ClipSynth::Blank("CarAccident", 1.4);
    SynthNoise noise(23);
    const std::array<float, 4> metal = {523, 1187, 1931, 2710};
    float low = 0;
    for (std::size_t i = 0; i < clip->samples.size(); ++i) {
        const float t = ClipSynth::SecondsAt(i);
        low += 0.2f * (noise.Next() - low);
        // Two bursts of low-passed noise: the impact at 0 and a second one, half as strong and
        // shorter, at 0.35 s.
        float v = 1.6f * low *
                  (std::exp(-t / 0.25f) + (t > 0.35f ? 0.5f * std::exp(-(t - 0.35f) / 0.12f) : 0));
        // A low thud that falls in pitch. The phase goes with t - 0.3t², so the frequency is 55 *
        // (1 - 0.6t) Hz: 55 at the start and about 50 after 0.15 s.
        v += 0.9f * std::sin(kTwoPi * 55 * t * (1 - 0.3f * t)) * std::exp(-t / 0.15f);
        for (std::size_t k = 0; k < metal.size(); ++k) {
            // Even partials start at 0.05 s and odd ones at 0.35 s, together with the second
            // burst.
            const float start = 0.05f + 0.3f * static_cast<float>(k % 2);
            if (t < start) continue;
            // The decay shortens with k: 0.3, 0.25, 0.2, 0.15 s. It would reach zero at k = 6, so
            // the list can't grow past six partials with this formula.
            v += 0.18f * std::sin(kTwoPi * metal[k] * (t - start)) *
                 std::exp(-(t - start) / (0.3f - 0.05f * k));
        }
        // Soft limiting: the sum of noise, thud and partials can go beyond 1, and tanh bends it
        // back inside -1 to 1 instead of cutting it off.
        clip->samples[i] = std::tanh(1.5f * v);
    }
    ClipSynth::Ramp(*clip, 0.001f, 0.1f);
    ClipSynth::Normalise(*clip, 0.8f);
    return clip;
}

// Bell-like notes (a sine with a soft octave and a faint inharmonic partial), each starting at
// its own time and ringing for `ring` seconds.
struct Note {
    int midi;
    // In seconds. `ring` is used as a decay constant: a note is down to about 37% after `ring` and
    // to 5% after three times that, and it isn't cut off in between.
    float start, ring;
};
// Notes are summed independently, so they may overlap, sound together or repeat a pitch without
// ending an earlier one. `brightness` is the weight of the octave above each note.
std::shared_ptr<engine::AudioClip> Bells(const char* name, double seconds,
                                         std::initializer_list<Note> notes, float brightness) {
    auto clip = ClipSynth::Blank(name, seconds);
    for (std::size_t i = 0; i < clip->samples.size(); ++i) {
        const float t = ClipSynth::SecondsAt(i);
        float v = 0;
        for (const Note& n : notes) {
            const float u = t - n.start;
            if (u < 0) continue;
            const float f = ClipSynth::MidiToHz(n.midi);
            const float env = std::min(1.0f, u / 0.004f) * std::exp(-u / n.ring);
            v += env * (std::sin(kTwoPi * f * u) + brightness * std::sin(kTwoPi * 2 * f * u) +
                        0.08f * std::sin(kTwoPi * 3.01f * f * u));
        }
        clip->samples[i] = std::tanh(0.8f * v);
    }
    // No fade-in is needed, since each note has its own 4 ms attack. The fade-out matters: the
    // last note of PartDone is still at about 16% when that clip ends.
    ClipSynth::Ramp(*clip, 0, 0.08f);
    ClipSynth::Normalise(*clip, 0.55f);
    return clip;
}

std::shared_ptr<engine::AudioClip> MakePartDone() {
    // G5, C6, E6 in quick steps: "done, next!".
    return Bells("PartDone", 0.6, {{79, 0, 0.12f}, {84, 0.07f, 0.14f}, {88, 0.14f, 0.25f}}, 0.4f);
}

std::shared_ptr<engine::AudioClip> MakeWinJingle() {
    // C major up to the octave, then the held chord.
    return Bells("WinJingle", 1.8,
                 {{72, 0, 0.12f},
                  {76, 0.12f, 0.12f},
                  {79, 0.24f, 0.12f},
                  {84, 0.36f, 0.2f},
                  {79, 0.6f, 0.5f},
                  {84, 0.6f, 0.55f},
                  {88, 0.6f, 0.6f},
                  {91, 0.6f, 0.5f}},
                 0.35f);
}

// The weakest octave of the three Bells sounds, 0.15, makes this one the dullest in tone.
std::shared_ptr<engine::AudioClip> MakeFailSting() {
    // E5, D#5, D5 falling, then a long low C: the classic "aww".
    auto clip =
        Bells("FailSting", 1.3,
              {{76, 0, 0.16f}, {75, 0.2f, 0.16f}, {74, 0.4f, 0.2f}, {60, 0.62f, 0.45f}}, 0.15f);
    return clip;
}

std::shared_ptr<engine::AudioClip> MakeBackgroundTune() {
    // 120 beats a minute, four bars of C, A minor, F and G; eighth-note melody.
    constexpr float kEighth = 0.25f;
    auto clip = ClipSynth::Blank("BGSound", 8.0);
    // clang-format off
    const std::array<int, 32> melody = {
        72, 76, 79, 76, 84, 79, 76, 79,   // C
        69, 72, 76, 72, 81, 76, 72, 76,   // Am
        65, 69, 72, 69, 77, 72, 69, 72,   // F
        67, 71, 74, 71, 79, 74, 71, -1};  // G, a rest to breathe before the loop
    // clang-format on
    const std::array<int, 4> bass = {36, 33, 29, 31};
    // Pitches are converted once here, outside the per-sample loop. A rest, -1 in the melody,
    // becomes 0 Hz and is skipped below.
    std::array<float, 32> melodyHz{};
    for (std::size_t i = 0; i < melody.size(); ++i)
        melodyHz[i] = melody[i] >= 0 ? ClipSynth::MidiToHz(melody[i]) : 0;
    std::array<float, 4> bassHz{};
    for (std::size_t i = 0; i < bass.size(); ++i) bassHz[i] = ClipSynth::MidiToHz(bass[i]);
    SynthNoise noise(5);
    for (std::size_t i = 0; i < clip->samples.size(); ++i) {
        const float t = ClipSynth::SecondsAt(i);
        // At t = 5.2 the slot is 20, with 0 s gone in it nominally, and the beat is 10, with 0.2 s
        // gone; beat 10 lies in bar 2, so the bass plays note 29. The check on slot guards the
        // table should t ever round up to 8.0.
        const auto slot = static_cast<std::size_t>(t / kEighth);
        const float inSlot = t - static_cast<float>(slot) * kEighth;
        float v = 0;
        if (slot < melodyHz.size() && melodyHz[slot] > 0)
            v += 0.5f * ClipSynth::Triangle(melodyHz[slot] * inSlot) *
                 ClipSynth::NoteEnvelope(inSlot, kEighth);
        const auto beat = static_cast<std::size_t>(t / (2 * kEighth));
        const float inBeat = t - static_cast<float>(beat) * 2 * kEighth;
        const float f = bassHz[(beat / 4) % bassHz.size()];
        const float w = kTwoPi * f * inBeat;
        v += 0.45f * (std::sin(w) + 0.3f * std::sin(2 * w)) *
             ClipSynth::NoteEnvelope(inBeat, 2 * kEighth);
        // A faint noise tick on every second eighth, between the beats. After 0.1 s its envelope
        // is near 0.001, so stopping there leaves no audible step.
        if (slot % 2 == 1 && inSlot < 0.1f)
            v +=
                0.06f * noise.Next() * std::exp(-inSlot / 0.015f) * std::min(1.0f, inSlot / 0.001f);
        clip->samples[i] = v;
    }
    ClipSynth::Normalise(*clip, 0.35f);
    return clip;
}

// The clips are made on first use: a run without sound (headless, or a device that never
// opens) never reads them. Each one's length is known up front from the same durations the
// makers use.
std::shared_ptr<engine::AudioClip> Deferred(std::string name, double seconds,
                                            std::shared_ptr<engine::AudioClip> (*make)()) {
    // The lambda may run long after this call, so it captures the plain function pointer by value.
    // The maker's clip is a temporary whose samples are moved out, not copied; their count has to
    // agree with the frame count announced here.
    return engine::AudioClip::Deferred(std::move(name), ClipSynth::kSampleRate,
                                       ClipSynth::FrameCount(seconds),
                                       [make] { return std::move(make()->samples); });
}

}  // namespace

std::shared_ptr<const engine::AudioClip> GameSounds::ButtonClick() {
    return Deferred("ButtonClick", 0.06, MakeButtonClick);
}

// The length must remain 1 s, because the maker's loop is kSampleRate samples long.
std::shared_ptr<const engine::AudioClip> GameSounds::SprayHiss() {
    return Deferred("SpraySound", 1.0, MakeSprayHiss);
}

std::shared_ptr<const engine::AudioClip> GameSounds::BucketChime() {
    return Deferred("BucketCollect", 0.7, MakeBucketChime);
}

std::shared_ptr<const engine::AudioClip> GameSounds::CarCrash() {
    return Deferred("CarAccident", 1.4, MakeCarCrash);
}

std::shared_ptr<const engine::AudioClip> GameSounds::PartDone() {
    return Deferred("PartDone", 0.6, MakePartDone);
}

std::shared_ptr<const engine::AudioClip> GameSounds::WinJingle() {
    return Deferred("WinJingle", 1.8, MakeWinJingle);
}

std::shared_ptr<const engine::AudioClip> GameSounds::FailSting() {
    return Deferred("FailSting", 1.3, MakeFailSting);
}

// 8 s is the 32 melody slots of 0.25 s; a different tempo or number of notes needs a new length
// here and in the maker.
std::shared_ptr<const engine::AudioClip> GameSounds::BackgroundTune() {
    return Deferred("BGSound", 8.0, MakeBackgroundTune);
}

}  // namespace scenes
