#pragma once
// The game's sounds are made, not loaded: each clip name gives its own short tone or noise
// burst (a chirp, a blip, a thud, a hiss...), and each music name a looping tune. The same name
// always gives the same samples. Mono, signed 16-bit.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

std::vector<int16_t> synthesiseClip(std::string_view name, int sampleRate);
std::vector<int16_t> synthesiseMusic(std::string_view name, int sampleRate);

}  // namespace engine
