#pragma once

#include "engine/platform/NetworkReachability.h"

namespace engine {

// The device's network state.
class Network {
public:
    virtual ~Network() = default;
    // How the device is connected right now.
    virtual NetworkReachability reachability() = 0;
};

}  // namespace engine
