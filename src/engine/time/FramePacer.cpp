/*
 * Turns a frame rate into a period and answers how much of it is left.
 */
#include "engine/time/FramePacer.h"

namespace engine {

FramePacer::FramePacer(double framesPerSecond) { SetRate(framesPerSecond); }

void FramePacer::SetRate(double framesPerSecond) {
    period_ = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60);
}

double FramePacer::WaitAfterPresent(double now) const {
    // Negative until Began is called, so nothing delays the first frame.
    if (start_ < 0) return 0;
    const double wait = start_ + period_ - now;
    return wait > kSlack ? wait : 0;
}

}  // namespace engine
