#include "engine/platform/desktop/DesktopNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <fstream>
#include <sstream>

namespace engine::desktop {
namespace {

// /proc/net/route: "Iface Destination Gateway Flags ..." in hex; a default route has
// destination 00000000 and the up flag (1).
bool Ipv4Default(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        if (!(fields >> iface >> destination >> gateway >> flags)) continue;
        if (iface == "lo" || destination != "00000000") continue;
        if (std::stoul(flags, nullptr, 16) & 0x1u) return true;
    }
    return false;
}

// /proc/net/ipv6_route: "dest prefixlen src srclen nexthop metric refcnt use flags iface";
// a default route is ::/0 on an interface other than loopback, and not a reject route.
bool Ipv6Default(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string dest, prefix, src, srcLen, nextHop, metric, refCount, use, flags, iface;
        if (!(fields >> dest >> prefix >> src >> srcLen >> nextHop >> metric >> refCount >> use >>
              flags >> iface))
            continue;
        if (dest != std::string(32, '0') || prefix != "00" || iface == "lo") continue;
        constexpr unsigned long kRejectRoute = 0x0200;
        if (!(std::stoul(flags, nullptr, 16) & kRejectRoute)) return true;
    }
    return false;
}

}  // namespace

DesktopNetwork::DesktopNetwork(std::optional<bool> forced) : forced_(forced) {}

NetworkReachability DesktopNetwork::reachability() {
    const bool up = forced_ ? *forced_ : HasUsableInterface() && HasDefaultRoute();
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork
              : NetworkReachability::NotReachable;
}

bool DesktopNetwork::HasDefaultRoute(const std::string& ipv4Routes, const std::string& ipv6Routes) {
    try {
        return Ipv4Default(ipv4Routes) || Ipv6Default(ipv6Routes);
    } catch (const std::exception&) {  // a malformed number in the table
        return false;
    }
}

bool DesktopNetwork::HasUsableInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a != nullptr && !found; a = a->ifa_next) {
        if (a->ifa_addr == nullptr) continue;
        const int family = a->ifa_addr->sa_family;
        found = (a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK) &&
                (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace engine::desktop
