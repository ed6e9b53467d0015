#pragma once
// Whether the system has a way out to a network: a default route (IPv4 or IPv6) that is up, on
// an interface other than the loopback. Read from the kernel's routing tables, the text of
// /proc/net/route and /proc/net/ipv6_route on Linux; the desktop follows it once a second, as
// a phone's reachability follows its radios. It says nothing of whether the internet answers:
// the internet check (a HEAD request) still decides that before each ad.
//
//   bool online = engine::SystemHasNetworkRoute();          // the system's own tables
//   bool online = engine::SystemHasNetworkRoute({"route"}); // tables of a test

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// /proc/net/route text: a line with destination 00000000, mask 00000000 and the "up" flag on
/// an interface other than "lo".
bool Ipv4TableHasDefaultRoute(std::string_view table);
/// /proc/net/ipv6_route text: a line for ::/0 that is up, not a reject route, not on "lo".
bool Ipv6TableHasDefaultRoute(std::string_view table);

struct RouteTables {
    std::string ipv4 = "/proc/net/route";
    std::string ipv6 = "/proc/net/ipv6_route";  ///< "" : not read
};

/// True when either table has a default route. When neither table can be read (a system that
/// has none of them) the answer is true: the game cannot tell, and the internet check decides.
bool SystemHasNetworkRoute(const RouteTables& tables = {});

}  // namespace engine
