#include "engine/core/Random.h"

namespace Engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(0x5eed);
    return generator;
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Computed by hand rather than with std::uniform_int_distribution so every platform draws alike.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t draw = (static_cast<std::uint64_t>(Generator()()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(draw));
}

float Random::value() { return static_cast<float>(Generator()()) / static_cast<float>(std::mt19937::max()); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

std::uint32_t Random::NextSeed() { return static_cast<std::uint32_t>(Generator()()); }

}  // namespace Engine
