#pragma once

#include "engine/object/Component.h"

namespace RemoteConfigSystem {

// The scene's place for fetching remote settings and handing them to the config classes;
// its first-frame and per-frame steps are empty.
class RemoteConfigManager : public engine::Component {};

}  // namespace RemoteConfigSystem
