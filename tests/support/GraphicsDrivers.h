#pragma once

namespace testing_support {

// Keeps the GL driver libraries that the current context loaded in memory until the
// process ends. Mesa's drivers leak a few allocations per context by design; pinned, their
// frames stay resolvable and the leak checker's suppressions (GraphicsDrivers.cpp) can
// name them instead of reporting them as an unknown module.
void PinGraphicsDrivers();

}  // namespace testing_support
