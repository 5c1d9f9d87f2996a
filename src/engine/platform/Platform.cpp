/*
 * Fills the gaps in a service set before storing it, so the accessors never dereference null.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/BlankPlatform.h"

namespace engine {

Platform::Platform(Engine& engine) : engine_(engine) { Install({}); }

void Platform::Install(PlatformServices services) {
    BlankPlatform::FillEmpty(services, engine_);
    services_ = std::move(services);
}

}  // namespace engine
