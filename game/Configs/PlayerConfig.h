#pragma once

#include "game/Configs/PlayerAttackConfig.h"
#include "game/Configs/PlayerHealthSkill.h"
#include "game/Configs/PlayerSkillConfig.h"

namespace Configs {

/// One upgrade level; its three parts are read with three separate levels of the profile.
struct PlayerConfig {
    int level = 0;
    PlayerAttackConfig attackConfig;
    PlayerHealthSkill healthConfig;
    PlayerSkillConfig skillConfig;
};

}  // namespace Configs
