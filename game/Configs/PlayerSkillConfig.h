#pragma once

namespace Configs {

/// The player's skill at one upgrade level.
struct PlayerSkillConfig {
    float damageMultiplier = 0.0f;  ///< skill damage = damageMultiplier x the turret's attack
    int range = 0;                  ///< size of the skill's area
    int cost = 0;                   ///< energy spent to cast the skill
    int coins = 0;
};

}  // namespace Configs
