#include "engine/platform/web/WebHaptics.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "engine/platform/RumblePattern.h"

namespace engine::web {
namespace {

// `times` alternates vibration and pause in milliseconds.
EM_JS(void, splotchly_vibrate, (const std::uint32_t* times, int count), {
    // Browsers refuse (and complain of) a vibration before the player's first tap.
    if (!navigator.vibrate || (navigator.userActivation && !navigator.userActivation.hasBeenActive))
        return;
    var pattern = [];
    for (var i = 0; i < count; i++) pattern.push(HEAPU32[(times >> 2) + i]);
    try {
        navigator.vibrate(pattern);
    } catch (e) {
    }
});

}  // namespace

void WebHaptics::Play(HapticKind kind) {
    std::vector<std::uint32_t> times;
    for (const RumblePulse& pulse : RumblePattern::For(kind)) {
        times.push_back(pulse.durationMs);
        times.push_back(pulse.gapMs);
    }
    while (!times.empty() && times.back() == 0) times.pop_back();
    if (!times.empty()) splotchly_vibrate(times.data(), static_cast<int>(times.size()));
}

}  // namespace engine::web
