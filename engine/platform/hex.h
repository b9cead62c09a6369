#pragma once
// Bytes as lower-case hexadecimal digits, two per byte, and back.

#include <string>
#include <string_view>

namespace engine {

std::string toHex(std::string_view bytes);
// False when `hex` is not an even number of hexadecimal digits.
bool fromHex(std::string_view hex, std::string& bytes);

}  // namespace engine
