/*
 * Converts IPv4 addresses between dotted text and one 32-bit number whose top byte is the first
 * part.
 */
#include "engine/platform/ipv4.h"

namespace engine {

std::string Ipv4Endpoint::text() const { return ipv4Text(address) + ":" + std::to_string(port); }

std::optional<uint32_t> parseIpv4(std::string_view dotted) {
    uint32_t address = 0;
    size_t i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (i >= dotted.size() || dotted[i] != '.') return std::nullopt;
            ++i;
        }
        size_t digits = 0;
        uint32_t value = 0;
        // Stopping at three digits keeps `value` at 999 or less; a fourth digit then fails the dot
        // test or the final length test.
        while (i < dotted.size() && dotted[i] >= '0' && dotted[i] <= '9' && digits < 3) {
            value = value * 10 + static_cast<uint32_t>(dotted[i] - '0');
            ++i, ++digits;
        }
        if (digits == 0 || value > 255) return std::nullopt;
        address = (address << 8) | value;
    }
    if (i != dotted.size()) return std::nullopt;
    return address;
}

std::string ipv4Text(uint32_t address) {
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

}  // namespace engine
