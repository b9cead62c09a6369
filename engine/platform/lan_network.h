#pragma once
// This machine on the local network, for local play: one address is the single source of the
// broadcast address (its last octet replaced by 255), of the host's own address text and of the
// "no network" state. It comes from the run's configuration (--lan-address, GAME_LAN_ADDRESS),
// else from the first IPv4 interface that is up and not loopback. A loopback address (used as
// given: 127.0.0.1 broadcasts to 127.0.0.255) switches the loopback guard on.

#include "engine/runner/lan_config.h"

#include <optional>
#include <string>

namespace engine {

class LanNetwork {
public:
    // When a run starts. An empty address asks the system for one.
    static void configure(const LanConfig& config);
    // The address as given, "" for none (tests of a machine without a network).
    static void setAddress(const std::string& address);

    static const std::string& address();  // "" : no network
    static bool noNetwork() { return address().empty(); }
    static std::string broadcastAddress();  // "A.B.C.255", or "" without a network
    static int port();                      // the host's UDP port
    static std::optional<int> clientPort();  // a fixed client port, when one was given
};

// The first IPv4 address of an interface that is up and not loopback, or "".
std::string firstLanInterfaceAddress();

}  // namespace engine
