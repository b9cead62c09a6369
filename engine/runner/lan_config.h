#pragma once
// The local network settings of a run (command line, else the environment).

#include <optional>
#include <string>

namespace engine {

constexpr int kDefaultLanPort = 3310;
constexpr int kFirstLanClientPort = 3001, kLastLanClientPort = 3309;

struct LanConfig {
    std::string address;            // this machine's LAN address; empty: the first interface up
    std::optional<int> port;        // the host's UDP port; empty: 3310
    std::optional<int> clientPort;  // the client's UDP port; empty: a random one from 3001 to 3309
};

}  // namespace engine
