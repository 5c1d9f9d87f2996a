#include "engine/platform/desktop/DesktopPlatform.h"

#include <memory>

#include "engine/platform/desktop/DesktopDevice.h"
#include "engine/runtime/Engine.h"

namespace engine::desktop {

void DesktopPlatform::Install(Engine& engine, const DesktopPlatformDef& def) {
    Platform& platform = engine.platform();
    platform.SetDevice(std::make_shared<DesktopDevice>(def.dmiDirectory));
}

}  // namespace engine::desktop
