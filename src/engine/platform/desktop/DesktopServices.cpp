/*
 * Steps the backends that need per-frame work and skips any that are not set; haptics gets the
 * realtime clock, which its queued pulse times are measured in.
 */
#include "engine/platform/desktop/DesktopServices.h"

#include "engine/platform/desktop/DesktopAnalytics.h"
#include "engine/platform/desktop/DesktopHaptics.h"
#include "engine/platform/desktop/DesktopSharing.h"
#include "engine/platform/desktop/DesktopUrls.h"
#include "engine/runtime/Engine.h"

namespace engine::desktop {

void DesktopServices::BeginFrame(Engine& engine) {
    if (urls) urls->Poll();
    if (haptics) haptics->Step(engine.time().realtimeSinceStartup);
    if (sharing) sharing->Step();
    if (analytics) analytics->Step();
}

}  // namespace engine::desktop
