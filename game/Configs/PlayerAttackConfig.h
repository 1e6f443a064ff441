#pragma once

namespace Configs {

/// The player's turret at one upgrade level.
struct PlayerAttackConfig {
    int attack = 0;            ///< damage of a turret shot; also the base of the skill's damage
    float attackSpeed = 0.0f;  ///< shots per second
    float critical = 0.0f;     ///< fraction of 1, shown in the shop only
    int coins = 0;
};

}  // namespace Configs
