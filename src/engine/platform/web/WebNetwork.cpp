/*
 * Reports the network state, either the fixed answer given at construction or the browser's own,
 * asked anew on each call.
 */
#include "engine/platform/web/WebNetwork.h"

#include <emscripten.h>

namespace engine::web {
namespace {

// 0 offline, 1 on a mobile network, 2 otherwise online.
EM_JS(int, splotchly_network_state, (), {
    if (!navigator.onLine) return 0;
    var connection = navigator.connection;
    return connection && connection.type == 'cellular' ? 1 : 2;
});

}  // namespace

WebNetwork::WebNetwork(std::optional<bool> forced) : forced_(forced) {}

NetworkReachability WebNetwork::reachability() {
    // A forced value wins without asking the browser; forced true counts as a local network, never
    // as mobile data.
    if (forced_)
        return *forced_ ? NetworkReachability::ReachableViaLocalAreaNetwork
                        : NetworkReachability::NotReachable;
    switch (splotchly_network_state()) {
        case 0:
            return NetworkReachability::NotReachable;
        case 1:
            return NetworkReachability::ReachableViaCarrierDataNetwork;
        // Also taken when the browser does not tell the connection type.
        default:
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
}

}  // namespace engine::web
