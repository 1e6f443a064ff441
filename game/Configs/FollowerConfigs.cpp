/*
 * Finds a follower row by linear scan; the result points into configs itself.
 */
#include "game/Configs/FollowerConfigs.h"

namespace Configs {

const FollowerConfig* FollowerConfigs::Get(std::string_view id) const {
    for (const FollowerConfig& row : configs)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace Configs
