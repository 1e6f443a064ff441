#pragma once

#include <cstdint>

namespace Components::Manager {

/// One-shot sound effects. GetCoin and GetSpirit are valid values that nothing plays.
enum class SoundType : std::int32_t {
    StartRoad = 0,
    GetCoin = 1,
    GetSpirit = 2,
    Hit = 3,
    EnemyCallFollower = 4,
    EnemyTownDestroy = 5,
};

}  // namespace Components::Manager
