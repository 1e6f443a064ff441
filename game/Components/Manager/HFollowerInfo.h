#pragma once

#include <string>

namespace Components::Manager {

/// A follower the player owns; Level 0 means not owned.
struct HFollowerInfo {
    std::string FollowerID;
    int Level = 0;
};

}  // namespace Components::Manager
