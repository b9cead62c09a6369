/*
 * Reads settings from environment variables, falling back to the caller's value when one is empty
 * or unusable.
 */
#include "engine/platform/environment.h"

#include "engine/core/log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

std::string environmentText(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return (value && *value) ? std::string(value) : fallback;
}

float environmentSeconds(const char* name, float fallback) {
    std::string text = environmentText(name);
    if (text.empty()) return fallback;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must consume the whole text: "1.5s" yields 1.5 but stops at "s" and is refused.
    // from_chars also accepts "inf" and "nan", hence the finite test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        Log::warning(std::string(name) + " is not a number of seconds: \"" + text + "\"");
        return fallback;
    }
    return value;
}

}  // namespace engine
