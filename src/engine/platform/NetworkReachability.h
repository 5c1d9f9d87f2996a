#pragma once

namespace engine {

// What the device reports about its network; it contacts no server to find out.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

}  // namespace engine
