#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "game/Components/Manager/HFollower.h"
#include "game/Components/Manager/HFollowerInfo.h"

namespace Components::Manager {

/// The player profile. It lives in memory only and is set to its start values each time the
/// main menu opens. The lists are replaced, never emptied: a holder of an old list keeps it.
class Player : public Engine::Behaviour {
public:
    /// The kind every profile starts with.
    static constexpr const char* StartFollowerId = "db8b98352ed8454d829da116bd24ba2e";

    int Energy = 0;
    int MaxEnergy = 0;
    int Coin = 0;
    int Spirit = 0;
    int CurLevelId = 0;
    int MaxFollowers = 0;
    std::shared_ptr<std::vector<HFollower>> CurFollowers;
    std::shared_ptr<std::vector<HFollowerInfo>> AllFollowers;
    int AttackLevel = 0;
    int AttackUpgradeCost = 0;
    int HealthLevel = 0;
    int HealthUpgradeCost = 0;
    int SkillLevel = 0;
    int SkillUpgradeCost = 0;
    int MaxFollowersUpgradeCost = 0;

    /// Sets the start values: stage 1, levels and prices 1, one team slot, the starting follower.
    void UpdatePlayerInfo();
    /// Kept for a server-backed profile; completes at once and changes nothing.
    Engine::Task<> UpdateByServer();
};

}  // namespace Components::Manager
