#pragma once

#include <vector>

#include "game/Configs/PlayerConfig.h"

namespace Configs {

/// The player-level table, rows in authored order.
struct PlayerConfigs {
    std::vector<PlayerConfig> configs;

    /// The first row whose level equals `level`, or nullptr.
    [[nodiscard]] const PlayerConfig* Get(int level) const;
};

}  // namespace Configs
