/*
 * Decides whether a default route is up by parsing the text of the kernel's routing tables.
 * SystemHasNetworkRoute reads each table file whole and hands the text to the matching parser,
 * which goes through it line by line until one line passes. A table that cannot be read adds no
 * route, and only when both are unreadable is the answer a plain yes.
 */
#include "platform/net/NetworkRoute.h"

#include <cstdio>
#include <optional>

#include "platform/file/TextSplit.h"

namespace engine {

namespace {

std::vector<std::string> Fields(const std::string& line) {
    return Words(line);
}

bool AllZeros(const std::string& hex) {
    return !hex.empty() && hex.find_first_not_of('0') == std::string::npos;
}

// The checks come before stoul because it would throw on text without digits or on a value too
// large, and would accept a sign or a "0x" prefix. Eight digits at most keep the value within 32
// bits.
std::optional<unsigned long> Hex(const std::string& text) {
    if (text.empty() || text.size() > 8 ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    return std::stoul(text, nullptr, 16);
}

template <class F>
bool AnyLine(std::string_view table, F&& test) {
    for (const std::string& line : SplitPieces(table, '\n')) {
        if (test(Fields(line))) return true;
    }
    return false;
}

constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT

std::optional<std::string> ReadFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::FILE* in = std::fopen(path.c_str(), "r");
    if (!in) return std::nullopt;
    std::string text;
    char chunk[4096];
    // Files under /proc report no useful size, so the text is read in chunks until nothing more
    // comes.
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
        text.append(chunk, got);
    std::fclose(in);
    return text;
}

}  // namespace

bool Ipv4TableHasDefaultRoute(std::string_view table) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the header line has no hex
    // flags and falls out.
    return AnyLine(table, [](const std::vector<std::string>& f) {
        if (f.size() < 8 || f[0] == "lo") return false;
        const auto flags = Hex(f[3]);
        return flags && (*flags & kRouteUp) && !(*flags & kRouteReject) && AllZeros(f[1]) &&
               AllZeros(f[7]);
    });
}

bool Ipv6TableHasDefaultRoute(std::string_view table) {
    // destination, prefix length, source, source length, next hop, metric, refs, use, flags,
    // interface.
    return AnyLine(table, [](const std::vector<std::string>& f) {
        if (f.size() < 10 || f[9] == "lo") return false;
        const auto flags = Hex(f[8]);
        return flags && (*flags & kRouteUp) && !(*flags & kRouteReject) && f[0].size() == 32 &&
               AllZeros(f[0]) && AllZeros(f[1]);
    });
}

bool SystemHasNetworkRoute(const RouteTables& tables) {
    const std::optional<std::string> v4 = ReadFile(tables.ipv4);
    const std::optional<std::string> v6 = ReadFile(tables.ipv6);
    if (!v4 && !v6) return true;
    return (v4 && Ipv4TableHasDefaultRoute(*v4)) || (v6 && Ipv6TableHasDefaultRoute(*v6));
}

}  // namespace engine
