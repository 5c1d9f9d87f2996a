#include "engine/platform/web/WebServices.h"

#include "engine/platform/desktop/DesktopAnalytics.h"
#include "engine/platform/web/WebToast.h"

namespace engine::web {

void WebServices::BeginFrame(Engine& /*engine*/) {
    if (toast) toast->Step();
    if (analytics) analytics->Step();
}

}  // namespace engine::web
