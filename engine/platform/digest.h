#pragma once
// Message digests through OpenSSL.

#include <string>
#include <string_view>

namespace engine {

// MD5 of the bytes of `data` as 32 lower-case hexadecimal digits ("" if OpenSSL offers no MD5).
std::string md5Hex(std::string_view data);

}  // namespace engine
