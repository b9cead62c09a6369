#pragma once
// Reading the configuration that comes from environment variables.

#include <string>

namespace engine {

// The variable's value, or `fallback` when it is unset or empty.
std::string environmentText(const char* name, const std::string& fallback = "");
// A number of seconds (>= 0); `fallback` when unset, and a logged warning when malformed.
float environmentSeconds(const char* name, float fallback);

}  // namespace engine
