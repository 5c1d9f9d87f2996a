#pragma once

#include <optional>

#include "engine/platform/Network.h"

namespace engine::web {

// Reachability as the browser reports it (navigator.onLine, and the Network Information API's
// connection type where there is one), or the answer --network forces.
class WebNetwork final : public Network {
public:
    explicit WebNetwork(std::optional<bool> forced);
    NetworkReachability reachability() override;

private:
    std::optional<bool> forced_;
};

}  // namespace engine::web
