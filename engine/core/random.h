#pragma once
// Seedable random numbers shared by the whole game, so a seeded run repeats exactly.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void seed(uint32_t seed) { generator().seed(seed); }
    // Whole number in [min, max): the top is excluded.
    static int range(int min, int max);
    // Real number in [min, max]: both ends included.
    static float range(float min, float max);
    static float value() { return range(0.0f, 1.0f); }

private:
    static std::mt19937& generator();
};

}  // namespace engine
