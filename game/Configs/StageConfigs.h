#pragma once

#include <vector>

#include "game/Configs/StageConfig.h"

namespace Configs {

/// The stage table, rows in authored order; its users search `configs` themselves.
struct StageConfigs {
    std::vector<StageConfig> configs;
};

}  // namespace Configs
