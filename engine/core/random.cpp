#include "engine/core/random.h"

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 engine(12345u);
    return engine;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(generator());
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Draw on a closed grid so that both ends can come up.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> dist(0, kSteps);
    return min + (max - min) * (static_cast<float>(dist(generator())) / kSteps);
}

}  // namespace engine
