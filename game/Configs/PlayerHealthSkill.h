#pragma once

namespace Configs {

/// The player's town at one upgrade level.
struct PlayerHealthSkill {
    int health = 0;
    float dodge = 0.0f;  ///< fraction of 1, shown in the shop only
    int coins = 0;
};

}  // namespace Configs
