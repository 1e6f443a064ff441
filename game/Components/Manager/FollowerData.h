#pragma once

#include <string>

#include "game/Configs/FollowerConfig.h"

namespace Components::Manager {

/// One follower kind of the current run (or a free-standing description of a summoned follower).
struct FollowerData {
    std::string ID;
    int Level = 0;
    int Count = 0;  ///< summons left

    /// The kind's row of the follower table, or nullptr.
    [[nodiscard]] const Configs::FollowerConfig* Config() const;
};

}  // namespace Components::Manager
