/*
 * Answers from a fixed mode or, in Auto, from the kernel's routing tables under /proc. A default
 * route in either the IPv4 or the IPv6 table is enough. The tables are read afresh on each Auto
 * call, and one that cannot be opened counts as having no route.
 */
#include "engine/platform/Reachability.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

NetworkMode currentMode = NetworkMode::Auto;

constexpr unsigned routeUp = 0x1;

// /proc/net/route: "Iface Destination Gateway Flags ..." in hexadecimal.
bool hasIpv4DefaultRoute() {
    std::ifstream table("/proc/net/route");
    std::string line;
    // The first line holds the column titles.
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway;
        unsigned flags = 0;
        // Flags are read in base 16; a line with too few fields is skipped.
        if (!(fields >> iface >> destination >> gateway >> std::hex >> flags)) continue;
        // An all-zero destination marks the default route. Flags 0003 contain the bit 0x1, so that
        // route is up.
        if (iface != "lo" && destination == "00000000" && (flags & routeUp) != 0) return true;
    }
    return false;
}

// /proc/net/ipv6_route: destination, prefix length, ..., flags, interface last.
bool hasIpv6DefaultRoute() {
    std::ifstream table("/proc/net/ipv6_route");
    std::string line;
    // This table has no title line, so reading starts with the first route.
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refs, use, flags, iface;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refs >> use >> flags >>
              iface)) {
            continue;
        }
        // The address is 128 bits written as 32 hexadecimal digits; the prefix length must be zero
        // as well, since a longer prefix on the zero address is no default route.
        const bool isDefault = destination == std::string(32, '0') && prefix == "00";
        if (isDefault && iface != "lo" && (std::strtoul(flags.c_str(), nullptr, 16) & routeUp) != 0) return true;
    }
    return false;
}

}  // namespace

void Reachability::setMode(NetworkMode mode) { currentMode = mode; }
NetworkMode Reachability::mode() { return currentMode; }

bool Reachability::isReachable() {
    switch (currentMode) {
        case NetworkMode::Online: return true;
        case NetworkMode::Offline: return false;
        case NetworkMode::Auto: break;
    }
    return systemHasRoute();
}

bool Reachability::systemHasRoute() { return hasIpv4DefaultRoute() || hasIpv6DefaultRoute(); }

}  // namespace engine
