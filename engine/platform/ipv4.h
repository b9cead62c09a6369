#pragma once
// IPv4 addresses and end points as local network play uses them: strict dotted text, the
// loopback range 127.0.0.0/8, and the "last octet 255" broadcast address of a LAN address.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Host byte order throughout; 0 is "any address" when binding.
struct Ipv4Endpoint {
    uint32_t address = 0;
    uint16_t port = 0;

    std::string text() const;  // "127.0.0.1:3310"
    bool operator==(const Ipv4Endpoint&) const = default;
};

// Four decimal parts 0-255 of one to three digits, joined by "."; nothing else.
std::optional<uint32_t> parseIpv4(std::string_view dotted);
std::string ipv4Text(uint32_t address);

inline bool isLoopbackIpv4(uint32_t address) { return (address >> 24) == 127; }
// The address with its last octet replaced by 255, whatever the real netmask.
inline uint32_t lastOctetBroadcast(uint32_t address) { return address | 0xFFu; }

}  // namespace engine
