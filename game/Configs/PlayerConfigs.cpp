/*
 * Finds a row by its stored level, not by its position in configs.
 */
#include "game/Configs/PlayerConfigs.h"

namespace Configs {

const PlayerConfig* PlayerConfigs::Get(int level) const {
    for (const PlayerConfig& row : configs)
        if (row.level == level) return &row;
    return nullptr;
}

}  // namespace Configs
