/*
 * Steps the toast and then the analytics once per frame, skipping either one that is null.
 */
#include "engine/platform/web/WebServices.h"

#include "engine/platform/ScreenToast.h"
#include "engine/platform/desktop/DesktopAnalytics.h"

namespace engine::web {

void WebServices::BeginFrame(Engine& /*engine*/) {
    if (toast) toast->Step();
    if (analytics) analytics->Step();
}

}  // namespace engine::web
