// The desktop's reachability: a default route that is up, on an interface other than the
// loopback, in the kernel's IPv4 or IPv6 table.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/net/NetworkRoute.h"

namespace {

// Feeds routing tables as plain text to the two parsers, then has SystemHasNetworkRoute read such
// tables from files, so no result depends on the network of the machine running the tests. The
// header is the first line of the IPv4 rows and must not count as a route itself.
constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(NetworkRoute, OnlyAnUpDefaultRouteOffTheLoopbackCounts) {
    struct Case {
        const char* what;
        std::string table;
        bool online;
    };
    // Flags, the fourth column, are hexadecimal bits: 0003 is up (1) plus gateway (2), 0002 lacks
    // the up bit, and 0201 is up but carries the reject bit (200). A default route also needs an
    // all-zero destination and mask, which the local network row lacks.
    const Case ipv4[] = {
        {"a default route through a gateway",
         std::string(kHeader) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
         true},
        {"only the local network",
         std::string(kHeader) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         false},
        {"a default route that is down",
         std::string(kHeader) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
         false},
        {"a reject route",
         std::string(kHeader) + "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n",
         false},
        {"the loopback",
         std::string(kHeader) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n",
         false},
        {"the header alone", kHeader, false},
        {"garbage", "eth0 zz 00 notflags\n\n", false},
    };
    for (const Case& c : ipv4)
        EXPECT_EQ(engine::Ipv4TableHasDefaultRoute(c.table), c.online) << c.what;

    // The IPv6 table writes an address as 32 hex digits without colons, so this is "::".
    const std::string zero(32, '0');
    // Here the prefix length follows the address in hex (40 is 64 bits) and the flags stand just
    // before the interface name. 00200200 has the reject bit and no up bit.
    const Case ipv6[] = {
        {"::/0 through a router",
         zero + " 00 " + zero +
             " 00 fd000000000000000000000000000001 00000400 0000000c 00000000 "
             "00000003     eth0\n",
         true},
        {"only a link prefix",
         "fe800000000000000000000000000000 40 " + zero + " 00 " + zero +
             " 00000100 00000002 00000000 00000001     eth0\n",
         false},
        {"the loopback's reject route",
         zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200       lo\n",
         false},
    };
    for (const Case& c : ipv6)
        EXPECT_EQ(engine::Ipv6TableHasDefaultRoute(c.table), c.online) << c.what;
}

TEST(NetworkRoute, TheSystemTablesAreReadAndAMissingPairCannotTell) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("hl-routes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the table is on disk before it
    // is read.
    std::ofstream(dir / "route") << kHeader
                                 << "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    // One readable table is enough for a "no"; only when both are missing is the answer true.
    engine::RouteTables noRoute{(dir / "route").string(), (dir / "missing6").string()};
    EXPECT_FALSE(engine::SystemHasNetworkRoute(noRoute)) << "a table without a way out";
    engine::RouteTables none{(dir / "missing4").string(), (dir / "missing6").string()};
    EXPECT_TRUE(engine::SystemHasNetworkRoute(none)) << "no tables: the internet check decides";
    std::filesystem::remove_all(dir);
}

}  // namespace
