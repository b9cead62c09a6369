/*
 * Reports the client's connection state to a probe, with an empty hostAddress while the client
 * knows no host.
 */
#include "network/udp_client_component.h"

#include <nlohmann/json.hpp>

namespace game {

void UdpClientComponent::describe(nlohmann::json& probe) const {
    probe["connected"] = client.isConnected();
    probe["localPort"] = client.localPort();
    probe["noNetwork"] = client.noNetwork();
    auto host = client.hostAddress();
    probe["hostAddress"] = host ? engine::ipv4Text(*host) : "";
}

}  // namespace game
