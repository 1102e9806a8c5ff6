/*
 * Checks how Reachability judges the network from the files Linux keeps about links and routes,
 * here written by System into a temporary folder. The first test puts fixed states to
 * SystemHasNetwork, which answers from the folder it is given. The second hands such a folder to
 * FollowSystem and waits for IsReachable to come round as the files change. Following and the
 * switch belong to the whole process, so that test turns the switch back on and ends by following
 * no folder.
 */
#include "platform/net/Reachability.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/core/Error.h"

namespace rz {
namespace {

constexpr std::string_view ipv4Header =
    "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n";

// A system's network files, as Linux lays them out.
class System {
public:
    void Link(const std::string& name, std::string_view state, std::string_view carrier = "1") {
        Files::Write(_root / "sys/class/net" / name / "operstate", fmt::format("{}\n", state));
        Files::Write(_root / "sys/class/net" / name / "carrier", fmt::format("{}\n", carrier));
    }
    // The header is written even when there are no routes: an empty table means no network, while
    // a table that was never written leaves the question open.
    void Ipv4(std::string_view routes) {
        Files::Write(_root / "proc/net/route", fmt::format("{}{}", ipv4Header, routes));
    }
    void Ipv6(std::string_view routes) { Files::Write(_root / "proc/net/ipv6_route", routes); }

    const Path& Root() const { return _root.Location(); }

private:
    TemporaryFolder _root;
};

// Destination and mask are both zero, which matches every address. The lowest bit of Flags says
// that the route is up: 0003 has it, while the 0002 of the case not in use lacks it.
constexpr std::string_view defaultRoute = "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n";
// The flags, the last number before the name, have the same "up" bit as in the link-local row, and
// the cases give lo a carrier. Neither rules this route out, so it has to be refused for being
// loopback.
constexpr std::string_view loopback6 =
    "00000000000000000000000000000001 80 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "00000000 00000002 00000000 80200001       lo\n";
constexpr std::string_view linkLocal6 =
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "00000100 00000002 00000000 00000001    wlan0\n";

TEST(ReachabilityTest, ASystemHasANetworkWhenALinkThatIsUpCarriesARoute) {
    struct Case {
        std::string_view what, state, carrier, ipv4, ipv6;
        bool reachable;
    };
    const Case cases[] = {
        {"a default route over a link that is up", "up", "1", defaultRoute, "", true},
        {"the link is down", "down", "0", defaultRoute, "", false},
        {"the link is dormant", "dormant", "1", defaultRoute, "", false},
        {"the route is not in use", "up", "1", "wlan0\t00000000\t0101A8C0\t0002\t0\t0\t600\t00000000\t0\t0\t0\n", "",
         false},
        {"no routes at all", "up", "1", "", "", false},
        {"only loopback", "up", "1", "", loopback6, false},
        {"a local network over IPv6 alone", "up", "1", "", linkLocal6, true},
        {"a tunnel with a carrier", "unknown", "1", defaultRoute, "", true},
        {"a tunnel without one", "unknown", "0", defaultRoute, "", false},
    };
    for (const Case& test : cases) {
        System system;
        system.Link("lo", "unknown");
        system.Link("wlan0", test.state, test.carrier);
        system.Ipv4(test.ipv4);
        system.Ipv6(test.ipv6);
        EXPECT_EQ(Reachability::SystemHasNetwork(system.Root()), test.reachable) << test.what;
    }

    // A route through a link that the system does not list, or whose name would climb out of its folder.
    System odd;
    odd.Ipv4("../../x\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\nshort line\n");
    EXPECT_FALSE(Reachability::SystemHasNetwork(odd.Root()));
    // With no route tables to read, the system cannot say, and is not taken for one without a network.
    EXPECT_TRUE(Reachability::SystemHasNetwork(System().Root()));
}

TEST(ReachabilityTest, FollowsTheSystemLiveAndTheSwitchOverrulesIt) {
    System system;
    system.Link("wlan0", "up");
    system.Ipv4(defaultRoute);
    Reachability::FollowSystem(system.Root());
    // Changes are noticed with some delay, so this asks up to 40 times, 50 ms apart: about two
    // seconds before it gives up.
    const auto settles = [](bool reachable) {
        for (int tries = 0; tries < 40; ++tries) {
            if (Reachability::IsReachable() == reachable) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    EXPECT_TRUE(settles(true));
    system.Link("wlan0", "down", "0");
    EXPECT_TRUE(settles(false));
    system.Link("wlan0", "up");
    EXPECT_TRUE(settles(true));

    // The link is up and was just seen as reachable, so only the switch can make this false, and
    // it must do so at once, without settling.
    Reachability::Set(false);
    EXPECT_FALSE(Reachability::IsReachable());
    EXPECT_FALSE(Reachability::IsSwitchedOn());
    Reachability::Set(true);

    // A server inside the process needs no link.
    system.Link("wlan0", "down", "0");
    Reachability::FollowSystem({});
    EXPECT_TRUE(Reachability::IsReachable());
}

} // namespace
} // namespace rz
