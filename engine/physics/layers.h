#pragma once
// The 32 named object layers. "Default" (0) and "Ground" (8) exist from the start; scene data
// names the others. Which layers touch is kept by Physics (ignoreLayerCollision).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;

    // The index of a named layer, or -1 when no layer has that name.
    static int named(const std::string& name);
    // The name of a layer; empty for an unnamed or out-of-range index.
    static const std::string& name(int index);
    // Names a layer; an index outside 0..31 or an empty name is ignored.
    static void define(int index, std::string name);
    // The bit mask of the named layers; unknown names add nothing.
    static uint32_t mask(std::initializer_list<std::string_view> names);

    static bool valid(int index) { return index >= 0 && index < kCount; }
    static uint32_t bit(int index) { return valid(index) ? (uint32_t{1} << index) : 0u; }
};

}  // namespace engine
