#pragma once

#include <string>
#include <vector>

namespace engine {

// A mono sound made by our own code, as float samples in -1..1.
struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;

    // Length in seconds.
    double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

}  // namespace engine
