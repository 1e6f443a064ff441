/*
 * Grows health linearly with level: 100 base and 20 extra give 100 at level 1 and 140 at level 3.
 */
#include "game/Components/Followers/FollowerStats.h"

namespace Components::Followers {

std::int64_t FollowerStats::HealthAt(const Configs::FollowerConfig& config, int level) {
    return std::int64_t{config.health} + std::int64_t{config.extraHealth} * (std::int64_t{level} - 1);
}

}  // namespace Components::Followers
