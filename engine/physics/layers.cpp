/*
 * Holds one program-wide table of layer names and turns names into indices and bit masks. Lookups
 * search the table in index order, so they reflect whatever define has stored so far.
 */
#include "engine/physics/layers.h"

#include "engine/core/log.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& names() {
    static std::array<std::string, Layers::kCount> table = [] {
        std::array<std::string, Layers::kCount> t;
        t[0] = "Default";
        t[8] = "Ground";
        return t;
    }();
    return table;
}

}  // namespace

int Layers::named(const std::string& name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    const auto& table = names();
    for (int i = 0; i < kCount; ++i)
        if (table[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::name(int index) {
    static const std::string none;
    return valid(index) ? names()[static_cast<size_t>(index)] : none;
}

void Layers::define(int index, std::string name) {
    if (!valid(index) || name.empty()) {
        Log::error("layer " + std::to_string(index) + " cannot be named \"" + name + "\"");
        return;
    }
    names()[static_cast<size_t>(index)] = std::move(name);
}

uint32_t Layers::mask(std::initializer_list<std::string_view> list) {
    uint32_t bits = 0;
    // An unknown name gives -1, for which bit returns 0. With the initial names, "Default" and
    // "Ground" give 1 | 256 = 257.
    for (std::string_view n : list) bits |= bit(named(std::string(n)));
    return bits;
}

}  // namespace engine
