#include "engine/core/Random.h"

namespace Engine {
namespace {

// Keeps the shuffle stream from repeating the gameplay draws of the same seed.
constexpr std::uint32_t kShuffleSalt = 0x9e3779b9u;

}  // namespace

std::mt19937& Random::Generator() {
    static std::mt19937 generator(0x5eed);
    return generator;
}

std::mt19937& Random::ShuffleStream() {
    static std::mt19937 stream(0x5eed ^ kShuffleSalt);
    return stream;
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
    ShuffleStream().seed(seed ^ kShuffleSalt);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Computed by hand rather than with std::uniform_int_distribution so every platform draws alike.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t draw = (static_cast<std::uint64_t>(Generator()()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(draw));
}

float Random::value() { return static_cast<float>(Generator()()) / static_cast<float>(std::mt19937::max()); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

std::uint32_t Random::NextShuffleSeed() { return static_cast<std::uint32_t>(ShuffleStream()()); }

}  // namespace Engine
