#pragma once

#include "engine/platform/PlatformServices.h"

namespace engine {

class Engine;

// The backends of a platform that offers nothing: the starting point of a new port and what
// Platform answers for a service nobody installed. Each is stateless.
class BlankPlatform {
public:
    // Every service blank; the blank AppControl quits `engine`.
    static PlatformServices Services(Engine& engine);
    // Puts the blank service into every empty field of `services`.
    static void FillEmpty(PlatformServices& services, Engine& engine);
};

}  // namespace engine
