#pragma once

#include <string_view>
#include <vector>

#include "game/Configs/FollowerConfig.h"

namespace Configs {

/// The follower table, rows in authored order.
struct FollowerConfigs {
    std::vector<FollowerConfig> configs;

    /// The first row whose id equals `id` exactly, or nullptr.
    [[nodiscard]] const FollowerConfig* Get(std::string_view id) const;
};

}  // namespace Configs
