#pragma once

#include <optional>
#include <string>

#include "engine/platform/Network.h"

namespace engine::desktop {

// Reachability as the machine reports it, without contacting any server: a non-loopback
// interface that is up and has an address, and a default route. `forced` (the --network
// option) replaces the answer, for tests and demos.
class DesktopNetwork final : public Network {
public:
    explicit DesktopNetwork(std::optional<bool> forced = std::nullopt);

    NetworkReachability reachability() override;

    // True when one of the kernel's route tables (in their /proc formats) has a default route.
    static bool HasDefaultRoute(const std::string& ipv4Routes = "/proc/net/route",
                                const std::string& ipv6Routes = "/proc/net/ipv6_route");
    // True when some interface other than loopback is up with an IPv4 or IPv6 address.
    static bool HasUsableInterface();

private:
    std::optional<bool> forced_;
};

}  // namespace engine::desktop
