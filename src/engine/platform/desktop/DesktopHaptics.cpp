/*
 * Plays haptics as timed rumble commands. Play looks for controllers again, replaces the queue
 * with the new pattern and starts it; Step then sends each command once its time has come. Both
 * work on `now_`, the time last given to Step, so a pattern is timed from the latest frame.
 */
#include "engine/platform/desktop/DesktopHaptics.h"

#include <SDL2/SDL.h>

namespace engine::desktop {

DesktopHaptics::DesktopHaptics() = default;

DesktopHaptics::~DesktopHaptics() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    // Shuts the subsystem down only if FindControllers started it, since other code may be using
    // one that was already running.
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopHaptics::FindControllers() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
        ownsSubsystem_ = true;
    }
    // Our own reference to each pad (SDL counts them), so a pad stays open while we rumble it.
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    SDL_GameControllerUpdate();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (pad == nullptr) continue;
        if (SDL_GameControllerHasRumble(pad))
            pads_.push_back(pad);
        else
            SDL_GameControllerClose(pad);
    }
}

void DesktopHaptics::Rumble(const RumblePulse& pulse) {
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerRumble(pad, pulse.lowFrequency, pulse.highFrequency, pulse.durationMs);
}

void DesktopHaptics::Play(HapticKind kind) {
    FindControllers();
    if (!queue_.empty()) Rumble(RumblePulse{});  // a new haptic cuts the old one short
    queue_.clear();
    if (pads_.empty()) return;
    double at = now_;
    for (const RumblePulse& pulse : RumblePattern::For(kind)) {
        queue_.push_back({at, pulse});
        at += pulse.durationMs / 1000.0;
        // For a 40 ms pulse with a 60 ms gap at time 2.0, the start is queued at 2.0, the stop at
        // 2.04 and the next pulse at 2.1. Times never go down along the queue, so Step need only
        // look at the front.
        queue_.push_back({at, RumblePulse{}});
        at += pulse.gapMs / 1000.0;
    }
    // The first pulse is due at exactly `now_`, so this starts it without waiting for the next
    // frame.
    Step(now_);
}

void DesktopHaptics::Step(double nowSeconds) {
    now_ = nowSeconds;
    while (!queue_.empty() && now_ >= queue_.front().at) {
        Rumble(queue_.front().pulse);
        queue_.pop_front();
    }
}

}  // namespace engine::desktop
