#pragma once

#include <cstdint>

#include "game/Configs/FollowerConfig.h"

namespace Components::Followers {

/// The stats of a follower kind at a level, as the battle and the cards show them.
class FollowerStats {
public:
    /// health + extraHealth × (level − 1), in 64 bits: the tables keep it inside an int, but the
    /// sum of two ints may not be one.
    [[nodiscard]] static std::int64_t HealthAt(const Configs::FollowerConfig& config, int level);
};

}  // namespace Components::Followers
