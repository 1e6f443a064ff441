#pragma once

#include <string>

namespace Components::Manager {

/// A member of the player's team.
struct HFollower {
    std::string FollowerID;
    int Level = 0;
};

}  // namespace Components::Manager
