/*
 * Builds clips whose samples are generated on the first read and then kept, so later reads reuse
 * them.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int sampleRate, std::size_t frames,
                                               std::function<std::vector<float>()> make) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->frames_ = frames;
    clip->make_ = std::move(make);
    return clip;
}

const std::vector<float>& AudioClip::Samples() const {
    if (!make_) return samples;
    if (!madeOnce_) {
        made_ = make_();
        // frameCount has already promised this length, so 900 samples for 1000 frames gain 100
        // zeros.
        made_.resize(frames_, 0.0f);
        madeOnce_ = true;
    }
    return made_;
}

}  // namespace engine
