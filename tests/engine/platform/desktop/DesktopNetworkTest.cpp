/*
 * Checks how the desktop decides whether the network is reachable. HasDefaultRoute reads an IPv4
 * and an IPv6 routing table from paths it is given, so the first test can write small tables of
 * its own and try one case after another. The second test covers the constructor's option that
 * fixes the answer, and then the unforced answer, which depends on the machine.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/desktop/DesktopNetwork.h"
#include "support/TempDirectory.h"

namespace {

using engine::NetworkReachability;
using engine::desktop::DesktopNetwork;

// The IPv4 table starts with this heading row, which must not be taken for a route; the IPv6 table
// has none.
const char* kV4Header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";

TEST(DesktopNetworkTest, ADefaultRouteInEitherTableCounts) {
    test::TempDirectory dir;
    const auto v4 = (dir / "route").string(), v6 = (dir / "ipv6_route").string();
    struct Case {
        const char* v4Rows;
        const char* v6Rows;
        bool expected;
    };
    // A row counts when destination and mask are both zero, the route is up and the interface is
    // not loopback. The first row passes; the third has flags 0002, without the up bit 0001. Short
    // or malformed rows are passed over and give false.
    const Case cases[] = {
        {"eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\n", "", true},
        {"eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n", "", false},  // a subnet only
        {"eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\n", "", false},  // not up
        {"lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n", "", false},
        {"",
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 eth0\n",
         true},
        {"",
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n",
         false},
        {"eth0\tzz\n", "garbage\n", false},
    };
    for (const Case& c : cases) {
        // Opening the stream truncates the file and the temporary closes at once, so no case sees
        // rows from the one before.
        std::ofstream(v4) << kV4Header << c.v4Rows;
        std::ofstream(v6) << c.v6Rows;
        EXPECT_EQ(DesktopNetwork::HasDefaultRoute(v4, v6), c.expected) << c.v4Rows << c.v6Rows;
    }
    // Tables that cannot be opened count as having no route, as on a system without these files.
    EXPECT_FALSE(
        DesktopNetwork::HasDefaultRoute((dir / "none").string(), (dir / "none6").string()));
}

TEST(DesktopNetworkTest, TheNetworkOptionForcesTheAnswer) {
    // A forced answer must be the same on any machine, whatever its real routes are.
    EXPECT_EQ(DesktopNetwork(true).reachability(),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(DesktopNetwork(false).reachability(), NetworkReachability::NotReachable);
    // Unforced, the answer is the machine's: either, but consistent with its parts.
    const bool up = DesktopNetwork::HasUsableInterface() && DesktopNetwork::HasDefaultRoute();
    // Compares two booleans, not a fixed result, so the test holds both online and offline.
    EXPECT_EQ(DesktopNetwork().reachability() != NetworkReachability::NotReachable, up);
}

}  // namespace
