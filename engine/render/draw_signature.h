#pragma once
// A running 64-bit fingerprint (FNV-1a) of what a drawing depends on: two drawings with the same
// fingerprint look the same, so a kept picture of one serves for the other.

#include "engine/core/math.h"

#include <bit>
#include <cstdint>
#include <string_view>

namespace engine {

class DrawSignature {
public:
    DrawSignature& add(uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xFFu;
            hash_ *= kPrime;
        }
        return *this;
    }
    DrawSignature& add(float value) { return add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
    DrawSignature& add(Vec2 v) { return add(v.x).add(v.y); }
    DrawSignature& add(Color c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
    DrawSignature& add(const void* pointer) { return add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer))); }
    DrawSignature& add(std::string_view text) {
        add(static_cast<uint64_t>(text.size()));
        for (char c : text) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= kPrime;
        }
        return *this;
    }
    uint64_t value() const { return hash_; }

private:
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine
