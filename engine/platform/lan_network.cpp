/*
 * Keeps one process-wide local address with the host port and an optional client port, and derives
 * the broadcast address from it on each request. Configuring goes through setAddress(), which
 * stores the address and sets the loopback guard from the same parse, so the two change together.
 */
#include "engine/platform/lan_network.h"

#include "engine/platform/ipv4.h"
#include "engine/platform/udp_socket.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace engine {
namespace {

struct LanState {
    std::string address;
    int port = kDefaultLanPort;
    std::optional<int> clientPort;
};

LanState& state() {
    static LanState s;
    return s;
}

}  // namespace

void LanNetwork::configure(const LanConfig& config) {
    // The interfaces are searched only when no address is configured; a configured one that does
    // not parse as IPv4 is stored as empty, with no fallback to the search.
    setAddress(config.address.empty() ? firstLanInterfaceAddress() : config.address);
    state().port = config.port.value_or(kDefaultLanPort);
    state().clientPort = config.clientPort;
}

void LanNetwork::setAddress(const std::string& address) {
    auto parsed = parseIpv4(address);
    state().address = parsed ? address : "";
    LoopbackGuard::setForAddress(parsed && isLoopbackIpv4(*parsed));
}

const std::string& LanNetwork::address() { return state().address; }

std::string LanNetwork::broadcastAddress() {
    auto parsed = parseIpv4(state().address);
    return parsed ? ipv4Text(lastOctetBroadcast(*parsed)) : std::string();
}

int LanNetwork::port() { return state().port; }

std::optional<int> LanNetwork::clientPort() { return state().clientPort; }

std::string firstLanInterfaceAddress() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return "";
    std::string found;
    for (ifaddrs* entry = list; entry && found.empty(); entry = entry->ifa_next) {
        // getifaddrs can list an interface without an address, so the pointer is tested before the
        // family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        uint32_t address = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
        if (!isLoopbackIpv4(address)) found = ipv4Text(address);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace engine
