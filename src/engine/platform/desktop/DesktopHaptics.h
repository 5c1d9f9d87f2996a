#pragma once

#include <deque>
#include <vector>

#include "engine/platform/Haptics.h"
#include "engine/platform/RumblePattern.h"

struct _SDL_GameController;

namespace engine::desktop {

// Haptics as game-controller rumble, one pattern per kind (RumblePattern), on every connected
// controller that can rumble; nothing without one. Pulse trains are played out over the
// following frames (the services module calls Step with the real time). A new haptic replaces
// the rest of one still playing, as phone haptics do.
class DesktopHaptics final : public Haptics {
public:
    DesktopHaptics();
    ~DesktopHaptics() override;
    DesktopHaptics(const DesktopHaptics&) = delete;
    DesktopHaptics& operator=(const DesktopHaptics&) = delete;

    void Play(HapticKind kind) override;
    // Starts the pulses that are due at `nowSeconds` (real time).
    void Step(double nowSeconds);
    // Controllers that can rumble, as found at the last haptic.
    int rumbleControllers() const { return static_cast<int>(pads_.size()); }

private:
    void FindControllers();
    void Rumble(const RumblePulse& pulse);

    bool ownsSubsystem_ = false;
    std::vector<_SDL_GameController*> pads_;
    // What is still to play: each pulse, then a stop at its end (SDL ignores a repeat of the
    // strengths still playing, so pulses of a train are separated by explicit stops).
    struct Command {
        double at;
        RumblePulse pulse;
    };
    std::deque<Command> queue_;
    double now_ = 0;
};

}  // namespace engine::desktop
