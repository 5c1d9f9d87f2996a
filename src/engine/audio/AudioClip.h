#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A mono sound made by our own code, as float samples in -1..1. A deferred clip knows its
// length at once but makes its samples only when something first reads them, so a run that
// never mixes a sound for anyone never pays for it.
struct AudioClip {
    // Name for logs and tools.
    std::string name;
    // Samples per second.
    int sampleRate = 48000;
    // The sound, one float per sample (left empty by a deferred clip: read Samples()).
    std::vector<float> samples;

    // A clip of `frames` samples that `make` returns on first use; a `make` that returns
    // another count is padded with silence or cut to it, so the length never changes.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int sampleRate, std::size_t frames,
                                               std::function<std::vector<float>()> make);

    // The sound, made now if deferred and not yet made.
    const std::vector<float>& Samples() const;
    // Number of samples, known without making them.
    std::size_t frameCount() const { return make_ ? frames_ : samples.size(); }
    // True once the samples exist (always for a clip filled directly).
    bool isMade() const { return !make_ || madeOnce_; }
    // Length in seconds.
    double length() const {
        return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0;
    }

private:
    std::function<std::vector<float>()> make_;
    std::size_t frames_ = 0;
    mutable std::vector<float> made_;
    mutable bool madeOnce_ = false;
};

}  // namespace engine
