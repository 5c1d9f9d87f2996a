#pragma once

#include <string>
#include <vector>

namespace engine {

// A mono sound made by our own code, as float samples in -1..1.
struct AudioClip {
    // Name for logs and tools.
    std::string name;
    // Samples per second.
    int sampleRate = 48000;
    // The sound, one float per sample.
    std::vector<float> samples;

    // Length in seconds.
    double length() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0;
    }
};

}  // namespace engine
