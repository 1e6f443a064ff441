#pragma once

#include <cstdint>
#include <random>

namespace Engine {

/// The engine's seedable uniform random source used by gameplay draws.
class Random {
public:
    /// Reseeds the generator and the shuffle stream; the same seed replays the same draws.
    static void InitState(std::uint32_t seed);
    /// A uniform integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    /// A uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    /// A uniform float in [0, 1].
    static float value();
    /// A fresh 32-bit seed for a per-use generator (a list shuffle), drawn from a stream of its own
    /// so that shuffles take no numbers from the gameplay draws.
    static std::uint32_t NextShuffleSeed();

private:
    static std::mt19937& Generator();
    static std::mt19937& ShuffleStream();
};

}  // namespace Engine
